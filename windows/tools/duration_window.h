// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The duration window FormDuree: the length of a piece of work from its start and end clock times
// and the days between the start day and the end day, sent to the tape as the operand being typed.
// The fields are filled in order, each enabled by a keystroke in the one before.

#include "windows/tools/tool_window.h"

class QLineEdit;

namespace tarvenock {

class GlyphButton;

class TFormDuree : public ToolWindow {
  Q_OBJECT
 public:
  static constexpr QSize kClientSize{173, 129};
  static constexpr QPoint kOffset{188, 99};              // from the main window's corner
  static constexpr DialogOffset kMessageOffset{30, 20};  // the clock-time message

  explicit TFormDuree(const WindowContext& context);

  // The main window's Durations command: a new window beside the main window, the start field
  // focused, shown; the main window's focus goes back to the tape.
  static TFormDuree* bitBDureeClick(const WindowContext& context);

  KeyOutcome editDebutKeyPress(char32_t key);
  KeyOutcome editFinKeyPress(char32_t key);
  KeyOutcome spinJourKeyPress(char32_t key);
  void editDebutExit();
  void editFinExit();
  void bitCalculerClick();
  void bitEnvoyerClick();
  void bitEffacerClick();
  void bitFermerClick();

 protected:
  void FormActivate() override;
  void FormClose() override;

 private:
  // The start and end fields' shared steps: next is the field that a keystroke enables and that
  // Enter moves to.
  KeyOutcome ClockFieldKeyPress(char32_t key, QWidget* next);
  void ClockFieldExit(QLineEdit* field);
  void SetFieldText(QLineEdit* field, const QString& text);
  void MakeCalculerDefault(bool isDefault);

  QLineEdit* editDebut_;
  QLineEdit* editFin_;
  QLineEdit* spinJour_;
  QLineEdit* editDuree_;
  GlyphButton* bitCalculer_;
  GlyphButton* bitEnvoyer_;
  GlyphButton* bitEffacer_;
  GlyphButton* bitFermer_;
};

}  // namespace tarvenock
