// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window's gap box: the gap display, the gap switch and its On/Off label, the base-time
// box with its caption, and their handlers. The base-time rules are BaseTimes', the switch's are
// EcartON_OFFClick's and Label3Click's; the box shows the gap of the engine's state it is given.
// The keys typed in its controls pass the window's key preview first: the window filters their
// events and hands the base-time box's own back here (BaseTimeBoxEvent).

#include <QFrame>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base_times/base_times.h"
#include "common/message_dialog.h"
#include "settings/settings.h"
#include "tape/engine_state.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace tarvenock {

class BaseTimeCombo;
class ClickableLabel;
class FocusLeaveWatch;

class GapBox : public QFrame {
  Q_OBJECT
 public:
  // The dialogs show the handlers' messages beside the window's corner, as corner() gives it; the
  // dialogs and settings must outlive the box.
  GapBox(QWidget* parent, MessageDialogs& dialogs, const Settings& settings,
         std::function<WindowCorner()> corner);
  ~GapBox() override;

  BaseTimes& baseTimes() { return *baseTimes_; }
  BaseTimeCombo& baseTimeBox() { return *heureRef_; }
  QCheckBox& gapSwitch() { return *ecartOnOff_; }
  // The base-time box's text, and whether the gap switch is on.
  std::string BaseTime() const;
  bool GapsOn() const;
  // As the settings file restores them; a change of the switch runs EcartON_OFFClick.
  void Restore(bool gapsOn, std::string_view baseTime);

  // Shows the state's gap, text and colour, where they differ from what it last showed (every
  // part when all).
  void Show(const EngineState& state, bool all = false);
  // The gap display's own font, given once.
  void GiveGapItsFont();
  // The tools panels' colour, which the box and the switch's label wear.
  void SetGroundColor(const QColor& color);

  // The base-time box's own events, after the window's: key-down and the mouse wheel. Returns true
  // when the event is handled, with consumed saying whether it is used up.
  bool BaseTimeBoxEvent(QEvent* event, bool* consumed);
  // The window's controls lose the focus while QWidget's destructor runs, when the window's side
  // of the handlers (corner()) is gone: the window ends the base-time box's exit first.
  void EndFocusWatch();

  // Handlers named after their control and event.
  void EcartON_OFFClick();
  void Label3Click();
  void HeureRefChange();
  void HeureRefExit();
  // Returns true when the key is consumed.
  bool HeureRefKeyDown(int keyCode);

 private:
  // The gap switch's label, kept as the core names it and shown in the user's language.
  void ShowGapLabel(std::string_view label);
  // The gap display's description: its text and what its colour means.
  void DescribeGap(const EngineState& state);

  MessageDialogs& dialogs_;
  const Settings& settings_;
  std::function<WindowCorner()> corner_;

  // Controls, named as in the window's design.
  QLabel* label9_ = nullptr;
  QCheckBox* ecartOnOff_ = nullptr;
  ClickableLabel* label3_ = nullptr;
  std::string gapLabel_;  // the gap switch's label as the core names it; shown translated
  BaseTimeCombo* heureRef_ = nullptr;
  QLabel* label1_ = nullptr;
  QLabel* label2_ = nullptr;
  QLineEdit* ecart_ = nullptr;
  // Runs HeureRefExit when the focus leaves the base-time box for another control of the window.
  FocusLeaveWatch* heureRefLeave_ = nullptr;
  std::unique_ptr<BaseTimes> baseTimes_;

  // What the gap display was last given.
  std::string shownText_;
  std::uint32_t shownColor_ = kColorBlack;
};

}  // namespace tarvenock
