// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/tape_edit.h"

#include <QDragLeaveEvent>
#include <QDropEvent>
#include <QMimeData>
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

void TapeEdit::BeginEdit() {
  if (keyEdits_ == 0 || editOpen_) return;
  editBlock_ = QTextCursor(document());
  editBlock_.beginEditBlock();
  editOpen_ = true;
}

void TapeEdit::PlaceCaret(const QTextCursor& cursor) {
  if (keyEdits_ > 0) {
    caret_ = cursor;  // the document moves it along with the key's later edits
    return;
  }
  setTextCursor(cursor);
  ensureCursorVisible();
}

QTextCursor TapeEdit::Caret() const { return caret_ ? *caret_ : textCursor(); }

void TapeEdit::SettleKeyEdit() {
  if (editOpen_) {
    editOpen_ = false;
    editBlock_.endEditBlock();  // lays out and signals the change, once
    editBlock_ = QTextCursor();
  }
  if (caret_) {
    const QTextCursor caret = *caret_;
    caret_.reset();
    // The document has moved the shown caret along with the edits; most keys leave it where the
    // last edit did, and placing it again would cost a second pass over its line.
    if (textCursor() != caret) setTextCursor(caret);
    ensureCursorVisible();
  }
}

void TapeEdit::PutLine(int i, std::string_view s) {
  const QTextBlock block = Resolve(i);
  if (!block.isValid()) return;
  BeginEdit();
  QTextCursor cursor(block);
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  cursor.insertText(ToQString(s));
  PlaceCaret(cursor);
}

void TapeEdit::AppendLine(std::string_view s) {
  BeginEdit();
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
  BeginEdit();
  QTextCursor cursor(block);
  if (block.next().isValid()) {
    cursor.setPosition(block.next().position(), QTextCursor::KeepAnchor);
  } else {
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);  // the last line
  }
  cursor.removeSelectedText();
  PlaceCaret(cursor);
}

void TapeEdit::Clear() {
  // Emptying replaces the whole document, which an open edit must not span.
  SettleKeyEdit();
  clear();
}

void TapeEdit::TypeKey(char32_t key) {
  if (key == keys::kNone || key == keys::kEscape) return;
  BeginEdit();
  QTextCursor cursor = Caret();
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

bool TapeEdit::canInsertFromMimeData(const QMimeData* source) const { return source->hasText(); }

void TapeEdit::insertFromMimeData(const QMimeData* source) {
  if (source->hasText()) emit textArrived(source->text());
}

void TapeEdit::dropEvent(QDropEvent* event) {
  const QMimeData* data = event->mimeData();
  if (data == nullptr || !data->hasText()) {
    event->ignore();
    return;
  }
  // The base class would insert the text itself, inside an edit of its own, and remove the source
  // of a drag from the tape; here the text is typed at the drop point and the source stays. The
  // drag-leave clears the drop caret that the base class shows while dragging.
  QDragLeaveEvent leave;
  QPlainTextEdit::dragLeaveEvent(&leave);
  setTextCursor(cursorForPosition(event->position().toPoint()));
  event->setDropAction(Qt::CopyAction);
  event->accept();
  // Typed once the drop is over: a message of the keys must not hold the drag's source waiting.
  QMetaObject::invokeMethod(
      this, [this, text = data->text()] { emit textArrived(text); }, Qt::QueuedConnection);
}

}  // namespace tarvenock
