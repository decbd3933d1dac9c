// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/widgets/keystrokes.h"

#include <QKeySequence>
#include <QString>

#include "tape/keys.h"

namespace tarvenock {

std::optional<char32_t> KeystrokeOf(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return keys::kEnter;
    case Qt::Key_Escape:
      return keys::kEscape;
    case Qt::Key_Backspace:
      return keys::kBackspace;
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return std::nullopt;
    default:
      break;
  }
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  if ((modifiers & Qt::AltModifier) && !(modifiers & Qt::ControlModifier)) return std::nullopt;
  const QList<uint> text = event.text().toUcs4();
  if (text.isEmpty()) return std::nullopt;
  return static_cast<char32_t>(text.front());
}

bool TypesText(Qt::KeyboardModifiers modifiers) {
  return modifiers != Qt::ControlModifier && modifiers != (Qt::ControlModifier | Qt::ShiftModifier);
}

QKeyEvent KeyEventFor(char32_t key, Qt::KeyboardModifiers modifiers) {
  int code = Qt::Key_unknown;
  switch (key) {
    case keys::kEnter:
      code = Qt::Key_Return;
      break;
    case keys::kEscape:
      code = Qt::Key_Escape;
      break;
    case keys::kBackspace:
      code = Qt::Key_Backspace;
      break;
    default:
      if (key >= 0x20 && key < 0x7F) {
        code = (key >= U'a' && key <= U'z') ? static_cast<int>(key - U'a' + U'A')
                                            : static_cast<int>(key);
      }
      break;
  }
  return QKeyEvent(QEvent::KeyPress, code, modifiers, QString::fromUcs4(&key, 1));
}

EditShortcut EditShortcutOf(const QKeyEvent& event) {
  static constexpr struct {
    QKeySequence::StandardKey key;
    EditShortcut shortcut;
  } kShortcuts[] = {
      {QKeySequence::Copy, EditShortcut::Copy},
      {QKeySequence::Cut, EditShortcut::Cut},
      {QKeySequence::Paste, EditShortcut::Paste},
      {QKeySequence::SelectAll, EditShortcut::SelectAll},
      {QKeySequence::Undo, EditShortcut::Undo},
      {QKeySequence::Redo, EditShortcut::Redo},
  };
  // Every binding of these commands holds Ctrl, Alt or Meta, or a key that types no character
  // (Insert, Delete, Backspace, a function key, a Copy or Paste key): a character typed with at
  // most Shift is none of them. Asking the platform's binding tables costs more than the key's
  // own edit, so a digit or an operator skips them.
  constexpr Qt::KeyboardModifiers kCommandModifiers =
      Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
  if ((event.modifiers() & kCommandModifiers) == Qt::NoModifier && event.key() >= Qt::Key_Space &&
      event.key() < Qt::Key_Escape) {
    return EditShortcut::None;
  }
  for (const auto& entry : kShortcuts) {
    if (event.matches(entry.key)) return entry.shortcut;
  }
  return EditShortcut::None;
}

}  // namespace tarvenock
