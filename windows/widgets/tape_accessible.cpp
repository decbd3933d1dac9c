// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/widgets/tape_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include "windows/widgets/tape_edit.h"

namespace tarvenock {
namespace {

// Lets assistive tools read a tape, and set its caret and selection, in offsets that leave the
// folds out, whereas document positions count each fold as a character. TapeInterface hands Qt an
// adapter whose methods turn offsets into positions on the way in and positions into offsets on
// the way out, asking the tape anew at each call. Events take a second path: TellAsRead rewrites
// those of a tape with folds, and Pass sends them to the handler kept in Next or, when there is
// none, to Qt's own delivery. InstallTapeAccessible opens the first path, TellTapeChangesAsRead
// the second.
class TapeAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit TapeAccessible(TapeEdit* tape) : QAccessibleWidget(tape, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    // The cast is needed: the text interface is the second base, so its address within the object
    // is not that of this, and a void* carries no type to correct it by.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.selectableText = true;
    state.multiLine = true;
    if (Tape()->isReadOnly()) {
      state.readOnly = true;
    } else {
      state.editable = true;
    }
    return state;
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return text(0, characterCount());
    return QAccessibleWidget::text(t);
  }

  // QAccessibleTextInterface: offsets in the tape's text as it reads.
  void selection(int index, int* start, int* end) const override {
    *start = 0;
    *end = 0;
    const QTextCursor cursor = Tape()->textCursor();
    // With no selection, or an index other than 0, both ends stay 0.
    if (index != 0 || !cursor.hasSelection()) return;
    *start = Tape()->OffsetOf(cursor.selectionStart());
    *end = Tape()->OffsetOf(cursor.selectionEnd());
  }
  int selectionCount() const override { return Tape()->textCursor().hasSelection() ? 1 : 0; }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int index) override {
    if (index != 0) return;
    QTextCursor cursor = Tape()->textCursor();
    cursor.clearSelection();
    Tape()->setTextCursor(cursor);
  }
  // The anchor goes to start and the caret to end, so a start greater than end selects backwards.
  // textCursor() gives a copy: nothing changes in the view until setTextCursor.
  void setSelection(int index, int start, int end) override {
    if (index != 0) return;
    QTextCursor cursor = Tape()->textCursor();
    cursor.setPosition(Position(start));
    cursor.setPosition(Position(end), QTextCursor::KeepAnchor);
    Tape()->setTextCursor(cursor);
  }
  int cursorPosition() const override { return Tape()->OffsetOf(Tape()->textCursor().position()); }
  void setCursorPosition(int offset) override {
    QTextCursor cursor = Tape()->textCursor();
    cursor.setPosition(Position(offset));
    Tape()->setTextCursor(cursor);
  }
  QString text(int start, int end) const override {
    return Tape()->TextBetween(Position(start), Position(end));
  }
  int characterCount() const override { return Tape()->CharacterCount(); }
  QRect characterRect(int offset) const override { return Tape()->CharacterRect(Position(offset)); }
  // The point comes in screen coordinates; outside the viewport the answer is -1, not the nearest
  // character.
  int offsetAtPoint(const QPoint& point) const override {
    const QPoint inView = Tape()->viewport()->mapFromGlobal(point);
    if (!Tape()->viewport()->rect().contains(inView)) return -1;
    return Tape()->OffsetOf(Tape()->cursorForPosition(inView).position());
  }
  void scrollToSubstring(int start, int /*end*/) override {
    // Brings the start into view without moving the caret.
    const QTextBlock block = Tape()->document()->findBlock(Position(start));
    if (!block.isValid()) return;
    // The view's scroll bar counts rows, as the document's own row numbers do.
    Tape()->verticalScrollBar()->setValue(block.firstLineNumber());
  }
  QString attributes(int offset, int* start, int* end) const override {
    *start = offset;
    *end = offset;
    return QString();
  }

 private:
  TapeEdit* Tape() const { return static_cast<TapeEdit*>(widget()); }
  // Clamps first, the end of the text being a valid place. With "abc", a fold and "de", offset 2
  // is position 2, but offset 3 is position 4, the "d" after the fold.
  int Position(int offset) const {
    const int clamped = std::clamp(offset, 0, characterCount());
    return Tape()->PositionAt(clamped);
  }
};

QAccessibleInterface* TapeInterface(const QString& className, QObject* object) {
  if (className == QLatin1String(TapeEdit::staticMetaObject.className())) {
    if (auto* tape = qobject_cast<TapeEdit*>(object)) return new TapeAccessible(tape);
  }
  // Null lets Qt go on to its other factories and the names of the base classes.
  return nullptr;
}

QAccessible::UpdateHandler& Next() {
  static QAccessible::UpdateHandler next = nullptr;
  return next;
}

void Pass(QAccessibleEvent* event);

// Tells an event of a tape with folds in the offsets of its text as it reads.
void TellAsRead(QAccessibleEvent* event) {
  QObject* object = event->object();
  auto* tape = qobject_cast<TapeEdit*>(object);
  // Without folds, offsets equal positions and the event is right as it is. Folding is asked too,
  // as a tape may have no folds at some moment while they are being moved.
  if (tape == nullptr || (!tape->HasFolds() && !tape->Folding())) return Pass(event);
  switch (event->type()) {
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
      if (tape->Folding()) return;  // the text reads as before
      break;
    default:
      return Pass(event);
  }
  // The removed text counts each fold that went with it, so its length is cut by that number: 10
  // characters with 2 folds are told as 8 spaces. Only the length is kept.
  const int folds = tape->FoldsLastRemoved();
  const auto spaces = [](const QString& text, int less) {
    return QString(std::max(0, static_cast<int>(text.size()) - less), QLatin1Char(' '));
  };
  switch (event->type()) {
    case QAccessible::TextInserted: {
      auto* e = static_cast<QAccessibleTextInsertEvent*>(event);
      QAccessibleTextInsertEvent told(object, tape->OffsetOf(e->changePosition()),
                                      e->textInserted());
      return Pass(&told);
    }
    case QAccessible::TextRemoved: {
      auto* e = static_cast<QAccessibleTextRemoveEvent*>(event);
      QAccessibleTextRemoveEvent told(object, tape->OffsetOf(e->changePosition()),
                                      spaces(e->textRemoved(), folds));
      return Pass(&told);
    }
    case QAccessible::TextUpdated: {
      auto* e = static_cast<QAccessibleTextUpdateEvent*>(event);
      QAccessibleTextUpdateEvent told(object, tape->OffsetOf(e->changePosition()),
                                      spaces(e->textRemoved(), folds), e->textInserted());
      return Pass(&told);
    }
    case QAccessible::TextCaretMoved: {
      auto* e = static_cast<QAccessibleTextCursorEvent*>(event);
      QAccessibleTextCursorEvent told(object, tape->OffsetOf(e->cursorPosition()));
      return Pass(&told);
    }
    // Only TextSelectionChanged gets here, as the first switch has dealt with the other types.
    default: {
      auto* e = static_cast<QAccessibleTextSelectionEvent*>(event);
      QAccessibleTextSelectionEvent told(object, tape->OffsetOf(e->selectionStart()),
                                         tape->OffsetOf(e->selectionEnd()));
      // The constructor puts the caret at the selection's end; one made backwards has it at the
      // start.
      told.setCursorPosition(tape->OffsetOf(e->cursorPosition()));
      return Pass(&told);
    }
  }
}

// On to the handler that was there before, or to the platform's bridge.
void Pass(QAccessibleEvent* event) {
  if (Next() != nullptr) return Next()(event);
  // updateAccessibility calls the installed handler, so with TellAsRead still in place it would
  // come back here without end. It is taken out for this one call and put back afterwards.
  QAccessible::installUpdateHandler(nullptr);
  QAccessible::updateAccessibility(event);
  QAccessible::installUpdateHandler(&TellAsRead);
}

}  // namespace

void InstallTapeAccessible() {
  // Each tape's constructor calls this; the static's initializer runs once, so the factory is
  // installed once.
  static const bool installed = [] {
    QAccessible::installFactory(&TapeInterface);
    return true;
  }();
  (void)installed;
}

void TellTapeChangesAsRead() {
  // Again at every call: a handler installed since then (a test's) comes after this one.
  const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler(&TellAsRead);
  // Were TellAsRead kept as its own successor, Pass would call it forever.
  if (before != &TellAsRead) Next() = before;
}

}  // namespace tarvenock
