// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/widgets/filtered_field.h"

#include <QApplication>
#include <QClipboard>
#include <QDragLeaveEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

#include "tape/keys.h"
#include "windows/widgets/keystrokes.h"

namespace tarvenock {

FilteredField::FilteredField(QWidget* parent) : QLineEdit(parent) {}

void FilteredField::keyPressEvent(QKeyEvent* event) {
  if (isReadOnly()) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  switch (EditShortcutOf(*event)) {
    case EditShortcut::Paste: {
      // As the line edit would: on X, Ctrl+Shift+Insert pastes the mouse selection.
      const bool selection = event->key() == Qt::Key_Insert &&
                             event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                             QGuiApplication::clipboard()->supportsSelection();
      const QString text = QGuiApplication::clipboard()->text(selection ? QClipboard::Selection
                                                                        : QClipboard::Clipboard);
      if (!text.isEmpty()) emit textArrived(text);
      break;
    }
    case EditShortcut::Cut:
      if (hasSelectedText()) {
        copy();
        // Typed as the Backspace key, through the same filters: a pasted backspace is refused.
        QKeyEvent backspace = KeyEventFor(keys::kBackspace, Qt::NoModifier);
        QWidget* focused = QApplication::focusWidget();
        QCoreApplication::sendEvent(focused != nullptr ? focused : this, &backspace);
      }
      break;
    case EditShortcut::Undo:
    case EditShortcut::Redo:
      break;
    case EditShortcut::Copy:
    case EditShortcut::SelectAll:
    case EditShortcut::None:
      QLineEdit::keyPressEvent(event);
      return;
  }
  event->accept();
}

void FilteredField::mouseReleaseEvent(QMouseEvent* event) {
  // The press has put the caret under the pointer, as for any button.
  if (event->button() == Qt::MiddleButton && !isReadOnly() &&
      QGuiApplication::clipboard()->supportsSelection()) {
    deselect();
    const QString text = QGuiApplication::clipboard()->text(QClipboard::Selection);
    if (!text.isEmpty()) emit textArrived(text);
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void FilteredField::dropEvent(QDropEvent* event) {
  const QMimeData* data = event->mimeData();
  if (isReadOnly() || data == nullptr || !data->hasText()) {
    event->ignore();
    return;
  }
  // The base class would insert the text itself; here it is typed at the drop point, as if the
  // field had been clicked there. The drag-leave hides the drop caret shown while dragging.
  QDragLeaveEvent leave;
  QLineEdit::dragLeaveEvent(&leave);
  const int position = cursorPositionAt(event->position().toPoint());
  event->setDropAction(Qt::CopyAction);
  event->accept();
  // Typed once the drop is over: a message of the keys must not hold the drag's source waiting.
  QMetaObject::invokeMethod(
      this,
      [this, position, text = data->text()] {
        setFocus(Qt::MouseFocusReason);
        setCursorPosition(position);
        emit textArrived(text);
      },
      Qt::QueuedConnection);
}

}  // namespace tarvenock
