// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/widgets/tape_edit.h"

#include <QDragLeaveEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>

#include "tape/keys.h"
#include "windows/platform/qt_text.h"
#include "windows/widgets/long_line_shaping.h"
#include "windows/widgets/tape_document_layout.h"
#include "windows/widgets/tape_scroll_bar.h"

namespace tarvenock {

TapeEdit::TapeEdit(QWidget* parent) : QPlainTextEdit(parent) {
  // A layout and a scroll bar that repaint only what an edit changed (their headers say why).
  auto* doc = new QTextDocument(this);
  auto* layout = new TapeDocumentLayout(
      doc, [this](const QTextBlock& block) { return blockBoundingGeometry(block).top(); });
  layout->setPaintDevice(viewport());
  doc->setDocumentLayout(layout);
  doc->setDefaultFont(font());
  setDocument(doc);
  setVerticalScrollBar(new TapeScrollBar(this));
  QTextOption option = document()->defaultTextOption();
  option.setAlignment(Qt::AlignRight);
  // Hours and numbers read left to right: the layout need not scan each line for its direction.
  option.setTextDirection(Qt::LeftToRight);
  document()->setDefaultTextOption(option);
  // A long operand has no word boundary: looking for one would scan the rest of the line for
  // every wrapped row, making each key cost the square of its line's length. Breaking anywhere
  // wraps such a line the same way at a cost in proportion to it.
  setWordWrapMode(QTextOption::WrapAnywhere);
  // The engine keeps its own one-step undo; a document history would only grow with the tape.
  setUndoRedoEnabled(false);
  // Every character must reach the key handlers as a key event.
  setAttribute(Qt::WA_InputMethodEnabled, false);
  // A long line is shaped once per edit instead of again at every caret placement and repaint.
  KeepLongLinesShaped(*document());
}

bool TapeEdit::IsEmpty() const { return document()->isEmpty(); }

int TapeEdit::LineCount() const {
  if (buffer_) return buffer_->LineCount();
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
  if (buffer_) return buffer_->GetLine(i);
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
  if (buffer_) FlushBuffer();
  CloseKeyEdit();
}

void TapeEdit::CloseKeyEdit() {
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
  if (buffer_) return buffer_->PutLine(i, s);
  const QTextBlock block = Resolve(i);
  if (!block.isValid()) return;
  BeginEdit();
  QTextCursor cursor(block);
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  cursor.insertText(ToQString(s));
  PlaceCaret(cursor);
}

void TapeEdit::AppendLine(std::string_view s) {
  if (buffer_) return buffer_->AppendLine(s);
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
  if (buffer_) return buffer_->DeleteLine(i);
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
  if (buffer_) return buffer_->Clear();
  // Emptying replaces the whole document, which an open edit must not span.
  SettleKeyEdit();
  clear();
}

void TapeEdit::SetText(std::string_view text) {
  if (buffer_) return buffer_->SetText(text);
  SettleKeyEdit();  // a whole new document, as for Clear
  setPlainText(ToQString(text));
  moveCursor(QTextCursor::End);
}

void TapeEdit::TypeKey(char32_t key) {
  if (buffer_) return buffer_->TypeKey(key);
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

std::string TapeEdit::Text() const {
  if (buffer_) return buffer_->Text();
  return ToStdString(toPlainText());
}

TapePosition TapeEdit::PlaceOf(int position) const {
  const QTextBlock block = document()->findBlock(position);
  const QString before = block.text().left(position - block.position());
  return TapePosition{block.blockNumber(), static_cast<int>(before.toUcs4().size())};
}

int TapeEdit::PositionOf(TapePosition place) const {
  const QTextBlock block = document()->findBlockByNumber(place.line);
  const QString text = block.text();
  int offset = 0;
  for (int k = 0; k < place.column && offset < text.size(); ++k) {
    offset += text.at(offset).isHighSurrogate() && offset + 1 < text.size() ? 2 : 1;
  }
  return block.position() + offset;
}

TapeEdit::Buffered::Buffered(TapeEdit& tape, int moreLines) : tape_(tape) {
  tape_.SettleKeyEdit();
  // The blocks' own text: the document's plain text would turn some characters into others.
  QString text;
  for (QTextBlock block = tape_.document()->firstBlock(); block.isValid(); block = block.next()) {
    if (block != tape_.document()->firstBlock()) text += QLatin1Char('\n');
    text += block.text();
  }
  auto buffer = std::make_unique<MemoryTape>(ToStdString(text));
  const QTextCursor cursor = tape_.textCursor();
  const TapePosition caret = tape_.PlaceOf(cursor.position());
  if (cursor.hasSelection()) {
    buffer->Select(tape_.PlaceOf(cursor.anchor()), caret);
  } else {
    buffer->SetCaret(caret);
  }
  buffer->ForgetEdits();
  buffer->Reserve(moreLines);
  tape_.buffer_ = std::move(buffer);
}

TapeEdit::Buffered::~Buffered() {
  tape_.SettleKeyEdit();
  tape_.buffer_.reset();
}

void TapeEdit::FlushBuffer() {
  const std::optional<int> edited = buffer_->FirstEditedLine();
  if (!edited) return;
  buffer_->ForgetEdits();
  QTextDocument* doc = document();
  const QTextBlock from = doc->findBlockByNumber(std::min(*edited, doc->blockCount() - 1));
  const std::string text = buffer_->TextFrom(from.blockNumber());
  QTextCursor cursor(doc);
  cursor.setPosition(from.position());
  cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  // A few thousand lines at a time: the document keeps a record of each edit's new blocks in
  // proportion to their number, which for the half million lines of a long paste in one edit would
  // triple the memory the lines take; pieces of this size cost no more time.
  constexpr int kLinesPerInsertion = 8192;
  const std::string_view rest(text);
  std::size_t start = 0;  // each piece after the first begins with its line break
  do {
    std::size_t end = start;
    for (int n = 0; n < kLinesPerInsertion && end != std::string_view::npos; ++n) {
      end = rest.find('\n', end + 1);
    }
    const std::size_t length = end == std::string_view::npos ? end : end - start;
    cursor.insertText(ToQString(rest.substr(start, length)));  // the first replaces the old lines
    start = end;
  } while (start != std::string_view::npos);
  QTextCursor caret(doc);
  caret.setPosition(PositionOf(buffer_->Caret()));
  setTextCursor(caret);
  ensureCursorVisible();
}

void TapeEdit::PaintOver(QLabel* label) {
  if (!mark_) {
    // However the view scrolls (the scroll bar, the caret kept in view), it says so here, after
    // moving the pixels: the mark moved with them, from its place to the place dy away.
    connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect&, int dy) {
      const QRect place = MarkPlace();
      if (dy != 0 && !place.isEmpty()) viewport()->update(QRegion(place) | place.translated(0, dy));
    });
  }
  mark_ = label;
  label->stackUnder(this);
  UpdateMark();
}

QRect TapeEdit::MarkPlace() const {
  if (!mark_ || mark_->parentWidget() != parentWidget()) return QRect();
  return QRect(viewport()->mapFrom(parentWidget(), mark_->pos()), mark_->size());
}

void TapeEdit::UpdateMark() { viewport()->update(MarkPlace()); }

void TapeEdit::paintEvent(QPaintEvent* event) {
  // A paint of part of the view (a key on one line) shows no line the last full one did not.
  if (event->rect().height() >= viewport()->height()) KeepShapesOfShownLines();
  QPlainTextEdit::paintEvent(event);
  const QRect place = MarkPlace();
  if (place.isEmpty() || !event->rect().intersects(place)) return;
  // As the label paints itself: its background, then its text in its contents rectangle.
  QPainter painter(viewport());
  const QPalette& palette = mark_->palette();
  if (mark_->autoFillBackground()) painter.fillRect(place, palette.brush(QPalette::Window));
  painter.setFont(mark_->font());
  const QRect contents = mark_->contentsRect().translated(place.topLeft());
  style()->drawItemText(&painter, contents, static_cast<int>(mark_->alignment()), palette,
                        mark_->isEnabled(), mark_->text(), mark_->foregroundRole());
}

void TapeEdit::KeepShapesOfShownLines() {
  // Qt's layout drops a short line's shaped glyphs once it is laid out and shapes the line again at
  // every paint; the lines in view keep theirs, so that the repaint after a key (which scrolls the
  // view or changes a few of its lines) draws them without shaping them again. A line that leaves
  // the view stops keeping them: Qt frees them the next time it lays the line out or paints it.
  // Long lines keep theirs in any case (KeepLongLinesShaped). The lines of the last paint are
  // known by their numbers: a block of a line deleted since then would be no block at all.
  const int bottom = viewport()->height();
  const QPointF offset = contentOffset();
  QTextBlock block = firstVisibleBlock();
  const int first = block.blockNumber();
  int last = first - 1;
  for (; block.isValid(); block = block.next()) {
    if (blockBoundingGeometry(block).translated(offset).top() > bottom) break;
    block.layout()->setCacheEnabled(true);
    ++last;
  }
  QTextDocument* doc = document();
  const int blocks = doc->blockCount();
  for (int n = shapesKeptFrom_; n <= shapesKeptTo_ && n < blocks; ++n) {
    if (n >= first && n <= last) continue;
    const QTextBlock gone = doc->findBlockByNumber(n);
    if (gone.isValid() && gone.length() <= kShapedLineLength) gone.layout()->setCacheEnabled(false);
  }
  shapesKeptFrom_ = first;
  shapesKeptTo_ = last;
}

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
