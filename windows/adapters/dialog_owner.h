// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Which window a modal box or chooser belongs to, and the keyboard given back to it when the box
// closes. A box stands in front of the window it speaks for; once it is gone, that window has the
// keyboard again on the control that had it. Without a window manager nobody else does that: X
// gives the input focus to the root window, and the keys go to whatever lies under the pointer.

#include <QPointer>
#include <QWidget>

class QDialog;

namespace tarvenock {

// While one lives, the boxes and choosers shown belong to its window (a tool window's handlers run
// inside one). Scopes nest; the innermost one counts.
class SpeakingFor {
 public:
  explicit SpeakingFor(QWidget* window);
  ~SpeakingFor();
  SpeakingFor(const SpeakingFor&) = delete;
  SpeakingFor& operator=(const SpeakingFor&) = delete;

  // The window that a box shown now belongs to: the innermost scope's when it is shown, else the
  // program's active window, else fallback.
  static QWidget* Window(QWidget* fallback);

 private:
  QPointer<QWidget> previous_;
};

// Runs the dialog modally and returns its result; when it closes, the window of its parent gets
// the keyboard back, if it is shown.
int RunModal(QDialog& dialog);

// Gives the keyboard to window when it is shown. Qt asks X for the input focus itself
// (XSetInputFocus, or the window manager's _NET_ACTIVE_WINDOW when there is one): without a window
// manager X would otherwise leave it on the root window. The window then focuses the control it
// last focused.
void HandKeyboardTo(QWidget* window);

}  // namespace tarvenock
