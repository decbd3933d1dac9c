// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The lines of a printout as they go on the page: each tape line stands at the right margin on its
// own, and a line wider than the page goes on in the next printed lines, each of them starting
// with kContinuationMark, so that no character is ever cut off. Widths come from the caller's
// measure (the printer's font metrics), so that the breaking needs no toolkit.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvenock {

struct PrintoutLine {
  std::string text;
  bool alignRight = false;  // the tape's lines; the title, the subtotal and the gap stand at left
  bool title = false;       // the printout's title, printed larger

  bool operator==(const PrintoutLine&) const = default;
};

// Marks a printed line that goes on with the line above it.
inline constexpr std::string_view kContinuationMark = "\u2026";  // …

// The width of a text on the page, in the page's units; never smaller for a longer text.
using TextWidth = std::function<double(std::string_view)>;

// Each line, broken into printed lines no wider than width (between code points): the first
// printed line holds as much of its start as fits, each next one kContinuationMark and what
// follows. A printed line always holds at least one character of the line, so that a page too
// narrow for even that still shows every character. An empty line stays one empty line.
std::vector<PrintoutLine> PrintedLines(const std::vector<PrintoutLine>& lines, double width,
                                       const TextWidth& measure);

// Where each page begins, as indexes into printed lines of the given heights: a page takes the
// lines that fit in pageHeight one after the other, and at least one, so that every line is
// printed once. Empty for no lines.
std::vector<std::size_t> PageStarts(const std::vector<double>& heights, double pageHeight);

}  // namespace tarvenock
