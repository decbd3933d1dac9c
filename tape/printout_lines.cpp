// SPDX-License-Identifier: GPL-3.0-or-later
#include "tape/printout_lines.h"

#include <cstddef>

#include "common/utf8.h"

namespace tarvenock {
namespace {

// The byte offsets where the code points of text end, in order.
std::vector<std::size_t> CodePointEnds(std::string_view text) {
  std::vector<std::size_t> ends;
  for (std::size_t at = 0; at < text.size();) {
    at += utf8::DecodeStep(text, at).length;
    ends.push_back(at);
  }
  return ends;
}

}  // namespace

std::vector<PrintoutLine> PrintedLines(const std::vector<PrintoutLine>& lines, double width,
                                       const TextWidth& measure) {
  std::vector<PrintoutLine> out;
  for (const PrintoutLine& line : lines) {
    if (measure(line.text) <= width) {
      out.push_back(line);
      continue;
    }
    const std::string_view text = line.text;
    const std::vector<std::size_t> ends = CodePointEnds(text);
    std::size_t start = 0;  // the byte where the next printed line's part of the text begins
    std::size_t next = 0;   // the index in ends of its first code point
    while (next < ends.size()) {
      const std::string mark = start == 0 ? std::string() : std::string(kContinuationMark);
      const auto piece = [&](std::size_t count) {
        return mark + std::string(text.substr(start, ends[next + count - 1] - start));
      };
      // The most code points that fit, at least one: doubling finds a count that does not fit,
      // then halving finds the last that does, so that long lines cost few measures.
      const std::size_t left = ends.size() - next;
      std::size_t fits = 1;
      std::size_t over = fits;
      while (over < left && measure(piece(std::min(over * 2, left))) <= width) over *= 2;
      if (over >= left && measure(piece(left)) <= width) {
        fits = left;
      } else {
        fits = over;
        std::size_t high = std::min(over * 2, left);  // does not fit
        while (high - fits > 1) {
          const std::size_t middle = fits + (high - fits) / 2;
          (measure(piece(middle)) <= width ? fits : high) = middle;
        }
      }
      out.push_back({piece(fits), line.alignRight, line.title});
      next += fits;
      start = ends[next - 1];
    }
  }
  return out;
}

std::vector<std::size_t> PageStarts(const std::vector<double>& heights, double pageHeight) {
  std::vector<std::size_t> starts;
  double used = 0;
  for (std::size_t i = 0; i < heights.size(); ++i) {
    if (starts.empty() || used + heights[i] > pageHeight) {
      starts.push_back(i);
      used = 0;
    }
    used += heights[i];
  }
  return starts;
}

}  // namespace tarvenock
