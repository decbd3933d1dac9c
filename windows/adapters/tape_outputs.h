// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the tape goes out of the window: the save dialog that asks for a file and its form, and
// the print preview. Behind a narrow interface so that tests can script both.

#include <functional>
#include <optional>
#include <string>

#include "tape/tape_export.h"
#include "windows/printing/printout_target.h"

namespace tarvenock {

struct TapeSaveChoice {
  std::string path;
  TapeFormat format;
};

// The message when the print preview cannot be shown because printing is not available.
inline constexpr const char* kPrintingUnavailable =
    "Can't print the tape :\r\nthe printing module is missing\r\nor can't be loaded.";

class TapeOutputs {
 public:
  virtual ~TapeOutputs() = default;
  // The file chosen (replacing an existing one already confirmed), or nothing when cancelled.
  virtual std::optional<TapeSaveChoice> AskSavePath() = 0;
  // Shows what paint draws, and prints it when the user asks to. False when printing is not
  // available (its module is missing or does not load): then nothing is shown.
  virtual bool PrintPreview(const std::function<void(PrintoutTarget&)>& paint) = 0;
};

}  // namespace tarvenock
