// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The settings window FormPrefs: the main window's colours and the tape's font (chosen, or back
// to their defaults), the number display, the completion of thirds and the virtual numpad. A new
// window at every use of the command, not modal; earlier ones stay open.
//
// The six boxes of the first and last pages are action boxes: a user's click toggles the mark and
// runs the box's action whichever way the mark goes. The four option controls follow every change
// of state, the program's and the user's alike, through OptionBoxes.

#include <array>

#include "settings/option_boxes.h"
#include "windows/tools/tool_window.h"

class QCheckBox;
class QTabWidget;

namespace tarvenock {

class PairedRadioButton;

class TFormPrefs : public ToolWindow {
  Q_OBJECT
 public:
  static constexpr QSize kClientSize{293, 180};
  static constexpr QPoint kOffset{10, 44};  // from the main window's corner

  // Builds the controls and runs FormCreate.
  explicit TFormPrefs(const WindowContext& context);

  // The main window's Settings command: a new settings window, placed and shown.
  static TFormPrefs* Prfrences1Click(const WindowContext& context);

  // The actions of the six action boxes.
  void ChooseCalcAreaColor();
  void ChooseToolsPanelsColor();
  void ChooseTapeFont();
  void ResetCalcAreaColors();
  void ResetToolsPanelsColors();
  void ResetTapeFont();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FormCreate();
  void FormShow();
  QCheckBox* AddActionBox(QWidget* page, const char* name, const QString& text, QRect place,
                          void (TFormPrefs::*action)());
  // A change of an option control's state, from its widget.
  void OptionChanged(OptionBox box, bool state);
  // The widgets show the option controls' states.
  void ShowOptions();
  DialogPosition DialogPlace() const;

  OptionBoxes options_;
  QTabWidget* pageControl1_;
  std::array<QCheckBox*, 6> actionBoxes_{};
  PairedRadioButton* radioStandard_ = nullptr;
  PairedRadioButton* radioDecimales_ = nullptr;
  QCheckBox* forcerTiers_ = nullptr;
  QCheckBox* checkPad_ = nullptr;
  bool shownOnce_ = false;
};

}  // namespace tarvenock
