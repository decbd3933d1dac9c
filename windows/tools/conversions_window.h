// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The conversions window FormConv: one value between hours and minutes and decimal hours (7h30
// and 7,50), taken from the tape's last line each time the window becomes active. It never writes
// to the tape or to the settings file.

#include "hours/conversion.h"
#include "windows/tools/tool_window.h"

class QLineEdit;

namespace tarvenock {

class GlyphButton;

class TFormConv : public ToolWindow {
  Q_OBJECT
 public:
  static constexpr QSize kClientSize{157, 115};
  static constexpr QPoint kOffset{188, 43};              // from the main window's corner
  static constexpr DialogOffset kMessageOffset{15, 15};  // the empty-input message
  static constexpr std::string_view kNothingToConvert = tarvenock::kNothingToConvert;

  explicit TFormConv(const WindowContext& context);

  // The main window's Conversions command: a new window, filled from the tape, beside the main
  // window, shown; the main window's focus goes back to the tape.
  static TFormConv* BitBtn4Click(const WindowContext& context);

  KeyOutcome ToConvertKeyPress(char32_t key);
  void bitConvClick();
  void bitClearClick();
  void bitFermerClick();

 protected:
  void FormActivate() override;

 private:
  // The tape's last line as the input, the button to launch it made ready.
  void FillFromTape(const std::string& lastLine);
  void MakeConvDefault();

  QLineEdit* toConvert_;
  QLineEdit* converti_;
  GlyphButton* bitFermer_;
  GlyphButton* bitConv_;
  GlyphButton* bitClear_;
};

}  // namespace tarvenock
