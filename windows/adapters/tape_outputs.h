// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the tape goes out of the window: the save dialog that asks for a file and its form, and
// the print preview. Behind a narrow interface so that tests can script both.

#include <functional>
#include <optional>
#include <string>

#include "tape/tape_export.h"

class QPrinter;

namespace tarvenock {

struct TapeSaveChoice {
  std::string path;
  TapeFormat format;
};

class TapeOutputs {
 public:
  virtual ~TapeOutputs() = default;
  // The file chosen (replacing an existing one already confirmed), or nothing when cancelled.
  virtual std::optional<TapeSaveChoice> AskSavePath() = 0;
  // Shows what paint draws on a printer, and prints it when the user asks to.
  virtual void PrintPreview(const std::function<void(QPrinter&)>& paint) = 0;
};

}  // namespace tarvenock
