// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The colour of a text on a background the program paints itself. A desktop's colours come in
// pairs that read together (WindowText on Window, Text on Base); a text that kept the desktop's
// colour on a background of the program's (or of the user's choice) would be white on pale yellow
// under a dark desktop. Such a text takes its own colour, one that reads on that background by
// the usual measure of contrast: the ratio of the relative luminances, plus 0.05, of the lighter
// colour to the darker one, at least 4.5 (WCAG 2 for ordinary text).

#include <QColor>
#include <algorithm>
#include <cmath>

namespace tarvenock {

inline constexpr double kReadableContrast = 4.5;

// Relative luminance, 0 (black) to 1 (white), of an sRGB colour.
inline double RelativeLuminance(const QColor& color) {
  const auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(color.red()) + 0.7152 * linear(color.green()) +
         0.0722 * linear(color.blue());
}

// 1 (the same luminance) to 21 (black on white).
inline double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = RelativeLuminance(a);
  const double lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Black or white, whichever stands out more; one of them always reads (at least 4.58:1).
inline QColor ReadableInk(const QColor& background) {
  const QColor black(0, 0, 0);
  const QColor white(255, 255, 255);
  return ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
}

// The colour a text wants (the sign's yellow, the warning's red) where it reads on background;
// elsewhere the least darker or lighter shade of it that does, so that it keeps its hue.
inline QColor ReadableShade(const QColor& background, const QColor& wanted) {
  if (ContrastRatio(wanted, background) >= kReadableContrast) return wanted;
  const QColor ink = ReadableInk(background);
  constexpr int kSteps = 32;
  for (int step = 1; step < kSteps; ++step) {
    const double t = static_cast<double>(step) / kSteps;
    const auto mix = [t](int from, int to) {
      return static_cast<int>(std::lround(from + (to - from) * t));
    };
    const QColor shade(mix(wanted.red(), ink.red()), mix(wanted.green(), ink.green()),
                       mix(wanted.blue(), ink.blue()));
    if (ContrastRatio(shade, background) >= kReadableContrast) return shade;
  }
  return ink;
}

}  // namespace tarvenock
