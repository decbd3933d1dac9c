// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The input field of a tool window: a line edit whose text changes only through its window's key
// handler. Text that would come in by another way (a paste with Ctrl+V or Shift+Insert, a middle
// click, a drop) is handed to the window as textArrived, for it to type key by key; a cut copies
// the selection and then sends the Backspace key to the focused control, which removes the
// selection if the window's handler lets it through.
// Undo and redo would bring back text without its keys and do nothing. Copy and select all are
// the line edit's own.

#include <QLineEdit>

namespace tarvenock {

class FilteredField : public QLineEdit {
  Q_OBJECT
 public:
  explicit FilteredField(QWidget* parent = nullptr);

 signals:
  // The keys to type into the window's focused control: pasted, middle-clicked or dropped text (a
  // drop's once the drop event is over, the field focused and its caret
  // at the drop point).
  void textArrived(const QString& text);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void dropEvent(QDropEvent* event) override;
};

}  // namespace tarvenock
