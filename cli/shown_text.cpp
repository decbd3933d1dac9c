// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/shown_text.h"

namespace tarvenock::cli {

// Copies the message byte by byte, folding each "\r\n" into one "\n"; a lone "\r" or "\n" passes
// through unchanged.
std::string ShownText(std::string_view message) {
  std::string text;
  for (std::size_t pos = 0; pos < message.size(); ++pos) {
    if (message.compare(pos, 2, "\r\n") == 0) {
      text += '\n';
      ++pos;
    } else {
      text += message[pos];
    }
  }
  return text;
}

}  // namespace tarvenock::cli
