#include "windows/tape_edit.h"

#include <QTextDocument>
#include <QTextOption>

#include "tape/keys.h"
#include "windows/qt_text.h"

namespace tarvenock {

TapeEdit::TapeEdit(QWidget* parent) : QPlainTextEdit(parent) {
  QTextOption option = document()->defaultTextOption();
  option.setAlignment(Qt::AlignRight);
  document()->setDefaultTextOption(option);
  // The engine keeps its own one-step undo; a document history would only grow with the tape.
  setUndoRedoEnabled(false);
  // Every character must reach the key handlers as a key event.
  setAttribute(Qt::WA_InputMethodEnabled, false);
}

bool TapeEdit::IsEmpty() const { return document()->isEmpty(); }

int TapeEdit::LineCount() const {
  const QTextDocument* doc = document();
  const int blocks = doc->blockCount();
  return doc->lastBlock().length() <= 1 ? blocks - 1 : blocks;
}

QTextBlock TapeEdit::Resolve(int i) const {
  if (i == -1 && IsEmpty()) return document()->firstBlock();
  if (i < 0) return QTextBlock();
  return document()->findBlockByNumber(i);
}

std::string TapeEdit::GetLine(int i) const {
  if (i < 0) return std::string();
  const QTextBlock block = document()->findBlockByNumber(i);
  return block.isValid() ? ToStdString(block.text()) : std::string();
}

void TapeEdit::PlaceCaret(const QTextCursor& cursor) {
  setTextCursor(cursor);
  ensureCursorVisible();
}

void TapeEdit::PutLine(int i, std::string_view s) {
  const QTextBlock block = Resolve(i);
  if (!block.isValid()) return;
  QTextCursor cursor(block);
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  cursor.insertText(ToQString(s));
  PlaceCaret(cursor);
}

void TapeEdit::AppendLine(std::string_view s) {
  const QTextBlock last = document()->lastBlock();
  QTextCursor cursor(last);
  if (last.length() <= 1) {
    // Empty, or ending with a line break: s and a new line break go into the empty last line.
    cursor.insertText(ToQString(s));
    cursor.insertBlock();
  } else {
    cursor.movePosition(QTextCursor::EndOfBlock);
    cursor.insertBlock();
    cursor.insertText(ToQString(s));
  }
  PlaceCaret(cursor);
}

void TapeEdit::DeleteLine(int i) {
  const QTextBlock block = Resolve(i);
  if (!block.isValid()) return;
  QTextCursor cursor(block);
  if (block.next().isValid()) {
    cursor.setPosition(block.next().position(), QTextCursor::KeepAnchor);
  } else {
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);  // the last line
  }
  cursor.removeSelectedText();
  PlaceCaret(cursor);
}

void TapeEdit::Clear() { clear(); }

void TapeEdit::TypeKey(char32_t key) {
  if (key == keys::kNone || key == keys::kEscape) return;
  QTextCursor cursor = textCursor();
  if (key == keys::kBackspace) {
    if (cursor.hasSelection()) {
      cursor.removeSelectedText();
    } else {
      cursor.deletePreviousChar();
    }
  } else if (key == keys::kEnter || key == U'\n') {
    cursor.insertBlock();
  } else {
    cursor.insertText(QString::fromUcs4(&key, 1));
  }
  PlaceCaret(cursor);
}

std::string TapeEdit::Text() const { return ToStdString(toPlainText()); }

}  // namespace tarvenock
