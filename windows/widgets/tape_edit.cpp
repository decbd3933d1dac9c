// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/widgets/tape_edit.h"

#include <QAbstractTextDocumentLayout>
#include <QDragLeaveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>

#include "windows/platform/qt_text.h"
#include "windows/widgets/long_line_shaping.h"
#include "windows/widgets/tape_accessible.h"
#include "windows/widgets/tape_document_layout.h"
#include "windows/widgets/tape_scroll_bar.h"

namespace tarvenock {
namespace {

// The user state of a block whose separator is a fold; any other value is a line break's.
constexpr int kFolded = 1;
constexpr int kUnfolded = -1;

// A few thousand lines at a time: the document keeps a record of each edit's new blocks in
// proportion to their number, which for the half million lines of a long paste in one edit would
// triple the memory the lines take; pieces of this size cost no more time.
constexpr int kLinesPerInsertion = 8192;

bool Folded(const QTextBlock& block) { return block.isValid() && block.userState() == kFolded; }

TapeDocumentLayout* LayoutOf(const QTextDocument* doc) {
  return qobject_cast<TapeDocumentLayout*>(doc->documentLayout());
}

// Opens and closes an edit block of the tape's own, telling the layout where the document ends
// before the edit, so that the repaint after it reaches no lower than the old or the new end.
void OpenEdit(QTextCursor& cursor) {
  if (TapeDocumentLayout* layout = LayoutOf(cursor.document())) layout->NoteEnd();
  cursor.beginEditBlock();
}

void CloseEdit(QTextCursor& cursor) {
  const QTextDocument* doc = cursor.document();
  cursor.endEditBlock();
  if (TapeDocumentLayout* layout = LayoutOf(doc)) layout->ForgetEnd();
}

}  // namespace

TapeEdit::TapeEdit(QWidget* parent) : QPlainTextEdit(parent) {
  // First: the edits below already tell the screen reader of the tape, and the interface Qt makes
  // for it then is kept for the tape's life.
  InstallTapeAccessible();
  // A layout and a scroll bar that repaint only what an edit changed (their headers say why).
  auto* doc = new QTextDocument(this);
  // Before the views' own listeners, which ask where the lines are.
  connect(doc, &QTextDocument::contentsChange, this, &TapeEdit::NoteFolds);
  auto* layout = new TapeDocumentLayout(
      doc, [this](const QTextBlock& block) { return blockBoundingGeometry(block).top(); },
      [this] {
        const QTextBlock first = firstVisibleBlock();
        return TapeDocumentLayout::Shown{first, blockBoundingGeometry(first).top(),
                                         viewport()->height() - contentOffset().y(),
                                         viewport()->width()};
      });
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
  connect(this, &QPlainTextEdit::cursorPositionChanged, this, &TapeEdit::StepOverFold);
}

bool TapeEdit::IsEmpty() const { return document()->isEmpty(); }

bool TapeEdit::EndsInFold(const QTextBlock& block) const {
  return !folds_.Empty() && Folded(block);
}

QTextBlock TapeEdit::Resolve(int i) const {
  if (i == -1 && IsEmpty()) return document()->firstBlock();
  if (i < 0) return QTextBlock();
  return document()->findBlockByNumber(folds_.Empty() ? i : folds_.FirstBlockOf(i));
}

QTextBlock TapeEdit::LineEnd(QTextBlock block) const {
  while (EndsInFold(block) && block.next().isValid()) block = block.next();
  return block;
}

int TapeEdit::LineAt(int position) const {
  const int block = document()->findBlock(position).blockNumber();
  return folds_.Empty() ? block : folds_.LineOf(block);
}

void TapeEdit::Show(MemoryTape& model) {
  model_ = &model;
  reader_ = model.AddReader();
  ShowText(model.Text());
  model.SetCaret(PlaceOf(textCursor().position()));
  givenCaret_ = givenAnchor_ = textCursor().position();
}

void TapeEdit::GiveCaret() {
  if (model_ == nullptr) return;
  const QTextCursor cursor = textCursor();
  if (cursor.position() == givenCaret_ && cursor.anchor() == givenAnchor_) return;
  const TapePosition caret = PlaceOf(cursor.position());
  if (cursor.hasSelection()) {
    model_->Select(PlaceOf(cursor.anchor()), caret);
  } else {
    model_->SetCaret(caret);
  }
  givenCaret_ = cursor.position();
  givenAnchor_ = cursor.anchor();
}

void TapeEdit::ShowEdits() {
  if (model_ == nullptr) return;
  const std::optional<TapeEdits> edits = model_->TakeEdits(reader_);
  if (!edits) return;
  QTextCursor caret;
  const bool wholeText =
      edits->line == 0 && edits->column == 0 && edits->tailLines == 0 && edits->tailColumns == 0;
  // The whole text is new (a tape put back, emptied, or its first line typed on). A single line on
  // a short tape goes in as an edit, so that a first key on an empty tape costs no more than any
  // other. A new document costs less where an edit would first take out more than a few dozen
  // blocks (each costs the edit some tenths of a microsecond, the new document a few hundredths),
  // and before the tape's first layout (the kept tape at start, which then folds its long lines
  // once); and lines put in by an edit on an empty document leave every later key on them a
  // microsecond or so dearer than those of a new document.
  constexpr int kBlocksWorthANewDocument = 64;
  const bool rebuild = wholeText && (edits->text.find('\n') != std::string::npos ||
                                     document()->blockCount() > kBlocksWorthANewDocument ||
                                     (!isVisible() && testAttribute(Qt::WA_PendingResizeEvent)));
  if (rebuild) {
    ShowText(edits->text);
    caret = textCursor();
  } else {
    caret = PutEdits(*edits);
  }
  if (!edits->caretAtEnd) {
    caret = QTextCursor(document());
    caret.setPosition(PositionOf(model_->Caret()));
  }
  caret = OffFold(caret);
  // Most keys leave the caret where the document moved the shown one along with the edit, and
  // placing it again would cost a second pass over its line.
  if (textCursor() != caret) setTextCursor(caret);
  ensureCursorVisible();
  givenCaret_ = givenAnchor_ = textCursor().position();
}

int TapeEdit::PositionAtColumn(int line, int column) const {
  QTextBlock block = Resolve(line);
  if (!block.isValid()) return document()->characterCount() - 1;
  int left = column;
  // A place at a fold is the end of the folded block: an insertion there joins the rows before it.
  while (left > block.length() - 1 && EndsInFold(block) && block.next().isValid()) {
    left -= block.length() - 1;
    block = block.next();
  }
  return block.position() + std::min(left, block.length() - 1);
}

int TapeEdit::PositionBeforeEnd(int linesAfter, int columns) const {
  const QTextDocument* doc = document();
  const int lines = doc->blockCount() - folds_.Count();
  QTextBlock block = LineEnd(Resolve(std::max(0, lines - 1 - linesAfter)));
  if (!block.isValid()) block = doc->lastBlock();
  int left = columns;
  while (left > block.length() - 1 && EndsInFold(block.previous())) {
    left -= block.length() - 1;
    block = block.previous();
  }
  return block.position() + std::max(0, block.length() - 1 - left);
}

QTextCursor TapeEdit::PutEdits(const TapeEdits& edits) {
  QTextDocument* doc = document();
  const int from = PositionAtColumn(edits.line, edits.column);
  const int to = std::max(from, PositionBeforeEnd(edits.tailLines, edits.tailColumns));
  const QTextBlock endBlock = doc->findBlock(to);
  const int state = endBlock.userState();
  const bool breaks = edits.text.find('\n') != std::string::npos;
  // Whether the rows after the edited block move: a fold inside the stretch or after it in its
  // line, or a line break put in.
  bool rowsMoved = doc->findBlock(from) != endBlock || EndsInFold(endBlock) || breaks;
  QTextCursor cursor(doc);
  OpenEdit(cursor);
  cursor.setPosition(from);
  cursor.setPosition(to, QTextCursor::KeepAnchor);
  if (from != to) cursor.removeSelectedText();
  const int firstBlock = cursor.block().blockNumber();
  const std::string_view text(edits.text);
  std::size_t start = 0;  // each piece after the first begins with its line break
  while (start < text.size()) {
    std::size_t end = start;
    for (int n = 0; n < kLinesPerInsertion && end != std::string_view::npos; ++n) {
      end = text.find('\n', end + 1);
    }
    const std::size_t length = end == std::string_view::npos ? end : end - start;
    cursor.insertText(ToQString(text.substr(start, length)));
    if (end == std::string_view::npos) break;
    start = end;
  }
  if (breaks) {
    // The blocks put in end in line breaks, the last in what ended the stretch it replaced.
    for (QTextBlock b = doc->findBlockByNumber(firstBlock); b.isValid() && b != cursor.block();
         b = b.next()) {
      b.setUserState(kUnfolded);
    }
  }
  cursor.block().setUserState(state);
  CloseEdit(cursor);
  QTextBlock first = doc->findBlockByNumber(firstBlock);
  if (first.length() <= 1 && EndsInFold(first.previous())) {
    // The last rows of a folded line were emptied: the fold before them goes too.
    first = first.previous();
    rowsMoved = true;
  }
  Refold(QTextCursor(first), rowsMoved);
  if (breaks) {
    // The long lines among those put in, the first one's refold already asked for.
    int block = firstBlock;
    for (std::size_t begin = 0; begin <= text.size(); ++block) {
      const std::size_t end = std::min(text.find('\n', begin), text.size());
      if (block != firstBlock && end - begin + 1 >= static_cast<std::size_t>(kFoldLength)) {
        const QTextBlock put = doc->findBlockByNumber(block);
        if (put.length() > kFoldLength) Refold(QTextCursor(put), false);
      }
      begin = end + 1;
    }
    if (Folded(cursor.block())) Refold(cursor, true);
  }
  RunRefolds();
  return cursor;
}

void TapeEdit::ShowText(std::string_view text) {
  folds_.Clear();
  refolds_.clear();
  setPlainText(ToQString(text));
  blockCount_ = document()->blockCount();
  moveCursor(QTextCursor::End);
  // The long lines, found in the text: a line's characters are no more than its bytes.
  int line = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    if (end - start >= static_cast<std::size_t>(kFoldLength)) {
      const QTextBlock block = document()->findBlockByNumber(line);
      if (block.length() > kFoldLength) Refold(QTextCursor(block), false);
    }
    ++line;
    start = end + 1;
  }
  if (refolds_.empty()) return;
  if (!isVisible() && testAttribute(Qt::WA_PendingResizeEvent)) {
    // A tape put in place before its window is shown (the kept tape at start) gets its width
    // with its first resize, which folds every long line at the rows it then has: folded now,
    // a long line would be laid out twice before the window first shows.
    refolds_.clear();
    return;
  }
  QTextCursor caret = textCursor();
  RunRefolds();
  setTextCursor(caret);
  ensureCursorVisible();
}

QString TapeEdit::toPlainText() const {
  if (folds_.Empty()) return QPlainTextEdit::toPlainText();
  // As the document reads its text, folds left out.
  QString text = TextBetween(0, document()->characterCount() - 1);
  text.replace(QChar::Nbsp, QLatin1Char(' '));
  return text;
}

TapePosition TapeEdit::PlaceOf(int position) const {
  const QTextBlock block = document()->findBlock(position);
  const QTextBlock first = Resolve(LineAt(position));
  QString before;
  for (QTextBlock b = first; b.isValid() && b != block; b = b.next()) before += b.text();
  before += block.text().left(position - block.position());
  return TapePosition{LineAt(position), static_cast<int>(before.toUcs4().size())};
}

int TapeEdit::PositionOf(TapePosition place) const {
  QTextBlock block = Resolve(place.line);
  if (!block.isValid()) block = document()->lastBlock();
  int left = place.column;
  for (;;) {
    const QString text = block.text();
    int offset = 0;
    for (; left > 0 && offset < text.size(); --left) {
      offset += text.at(offset).isHighSurrogate() && offset + 1 < text.size() ? 2 : 1;
    }
    if (left == 0 || !EndsInFold(block) || !block.next().isValid()) {
      return block.position() + offset;
    }
    block = block.next();
  }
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

void TapeEdit::NoteFolds(int position, int /*removed*/, int added) {
  QTextDocument* doc = document();
  const int count = doc->blockCount();
  const int shift = count - blockCount_;
  blockCount_ = count;
  foldsLastRemoved_ = 0;
  if (folds_.Empty() && !folding_) return;  // a tape without folds gains none from an edit
  const QTextBlock first = doc->findBlock(position);
  const QTextBlock end = doc->findBlock(position + added);
  const int last = end.isValid() ? end.blockNumber() : count - 1;
  std::vector<int> found;
  QTextBlock block = first.isValid() ? first : doc->firstBlock();
  for (; block.isValid() && block.blockNumber() <= last; block = block.next()) {
    if (Folded(block) && block.next().isValid()) found.push_back(block.blockNumber());
  }
  foldsLastRemoved_ = folds_.Update(first.isValid() ? first.blockNumber() : 0, last, shift, found);
}

void TapeEdit::Refold(const QTextCursor& at, bool rowsMoved) {
  // Only a long block or a folded line needs anything: most keys ask nothing.
  const QTextBlock block = at.block();
  if (!rowsMoved && block.length() <= kFoldLength) return;
  if (rowsMoved && folds_.Empty() && block.length() <= kFoldLength) return;
  // Held by the block's start, which the edits after this one within the key move along with the
  // block's text.
  refolds_.push_back(PendingFold{QTextCursor(block), rowsMoved});
}

void TapeEdit::RunRefolds() {
  if (refolds_.empty()) return;
  std::vector<PendingFold> pending;
  pending.swap(refolds_);
  for (const PendingFold& fold : pending) FoldFrom(fold.at.block(), fold.rowsMoved);
}

void TapeEdit::FoldFrom(QTextBlock block, bool rowsMoved) {
  if (!block.isValid()) return;
  QTextDocument* doc = document();
  // The rows of a line are laid out from its start: a block begins at a row's edge only when it
  // is the line's first or follows a fold.
  QTextBlock last = LineEnd(block);
  if (!rowsMoved && block != last) {
    // Grown inside the line: its rows have moved.
    rowsMoved = true;
  }
  if (!rowsMoved && block.length() <= kFoldLength) return;
  const bool wasFolding = folding_;
  folding_ = true;
  if (block != last) {
    // The blocks to the end of the line become one again: only their folds are removed, so every
    // cursor keeps its place in the text.
    std::vector<int> folds;
    for (QTextBlock b = block; b != last; b = b.next())
      folds.push_back(b.position() + b.length() - 1);
    QTextCursor cursor(doc);
    OpenEdit(cursor);
    for (auto fold = folds.rbegin(); fold != folds.rend(); ++fold) {
      cursor.setPosition(*fold);
      cursor.deleteChar();
    }
    cursor.block().setUserState(kUnfolded);
    CloseEdit(cursor);
    block = cursor.block();
  }
  if (block.length() > kFoldLength) {
    // The block's rows as the layout made them; pieces of whole rows, each as long as kFoldLength
    // allows, the last row always in the last piece.
    QTextLayout* layout = block.layout();
    if (layout->lineCount() == 0) doc->documentLayout()->blockBoundingRect(block);
    std::vector<int> cuts;
    int pieceStart = 0;
    for (int row = 1; row < layout->lineCount(); ++row) {
      const QTextLine line = layout->lineAt(row);
      const int rowEnd = line.textStart() + line.textLength();
      if (rowEnd - pieceStart > kFoldLength || row + 1 == layout->lineCount()) {
        cuts.push_back(line.textStart());
        pieceStart = line.textStart();
      }
    }
    if (!cuts.empty()) {
      const int start = block.position();
      const int state = block.userState();
      QTextCursor cursor(doc);
      OpenEdit(cursor);  // which may lay out the lines in view
      // Every cut below changes the block before it, and Qt then walks all the rows its layout
      // still holds: with the rows of the whole line kept, a line of a million characters would
      // cost its rows times its cuts. The rows are read; the pieces are laid out afresh anyway.
      layout->clearLayout();
      for (auto cut = cuts.rbegin(); cut != cuts.rend(); ++cut) {
        cursor.setPosition(start + *cut);
        cursor.insertBlock();
        cursor.block().setUserState(cut == cuts.rbegin() ? state : kFolded);
        cursor.block().previous().setUserState(kFolded);
      }
      CloseEdit(cursor);
      // The new pieces are laid out now, so that the document counts their rows.
      QTextBlock piece = doc->findBlock(start);
      for (std::size_t k = 0; k <= cuts.size() && piece.isValid(); ++k, piece = piece.next()) {
        doc->documentLayout()->blockBoundingRect(piece);
      }
    }
  }
  folding_ = wasFolding;
  // The view takes its scroll range from the rows the pieces now have.
  if (TapeDocumentLayout* tapeLayout = LayoutOf(doc)) tapeLayout->AnnounceSize();
  if (!folds_.Empty()) TellTapeChangesAsRead();
}

void TapeEdit::RefoldAll() {
  if (folds_.Empty() && document()->characterCount() <= kFoldLength) return;
  std::vector<QTextCursor> lines;
  for (QTextBlock block = document()->firstBlock(); block.isValid();
       block = LineEnd(block).next()) {
    if (EndsInFold(block) || block.length() > kFoldLength) lines.emplace_back(block);
  }
  if (lines.empty()) return;
  const QTextCursor caret = textCursor();
  for (const QTextCursor& line : lines) FoldFrom(line.block(), true);
  setTextCursor(caret);
}

QTextCursor TapeEdit::OffFold(QTextCursor cursor) const {
  const QTextBlock block = cursor.block();
  if (EndsInFold(block) && cursor.position() == block.position() + block.length() - 1) {
    cursor.setPosition(cursor.position() + 1,
                       cursor.hasSelection() ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
  }
  return cursor;
}

void TapeEdit::StepOverFold() {
  QTextCursor cursor = textCursor();
  const int position = cursor.position();
  const QTextBlock block = cursor.block();
  if (EndsInFold(block) && position == block.position() + block.length() - 1) {
    // The end of a folded block and the start of the next are one place in the line: a step to
    // the left from there goes on to the character before; any other move rests after the fold.
    const int to = lastCaret_ == position + 1 ? position - 1 : position + 1;
    cursor.setPosition(to,
                       cursor.hasSelection() ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
    lastCaret_ = to;
    setTextCursor(cursor);
    return;
  }
  lastCaret_ = position;
}

int TapeEdit::OffsetOf(int position) const {
  if (folds_.Empty()) return position;
  return position - folds_.FoldsBefore(document()->findBlock(position).blockNumber());
}

int TapeEdit::PositionAt(int offset) const {
  if (folds_.Empty()) return offset;
  // The folds whose following character stands at offset or before.
  const QTextDocument* doc = document();
  int low = 0;
  int high = folds_.Count();
  while (low < high) {
    const int mid = low + (high - low) / 2;
    const QTextBlock fold = doc->findBlockByNumber(folds_.Fold(mid));
    if (fold.position() + fold.length() - 1 - mid <= offset) {
      low = mid + 1;
    } else {
      high = mid;
    }
  }
  return offset + low;
}

QString TapeEdit::TextBetween(int from, int to) const {
  QTextCursor cursor(document());
  cursor.setPosition(from);
  cursor.setPosition(to, QTextCursor::KeepAnchor);
  QString text = cursor.selectedText();
  if (!folds_.Empty()) {
    // The separators that are folds go; those that are line breaks become '\n'.
    QString joined;
    joined.reserve(text.size());
    QTextBlock block = document()->findBlock(std::min(from, to));
    for (const QChar c : text) {
      if (c == QChar::ParagraphSeparator) {
        const bool fold = EndsInFold(block);
        block = block.next();
        if (fold) continue;
        joined += QLatin1Char('\n');
      } else {
        joined += c;
      }
    }
    return joined;
  }
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  return text;
}

int TapeEdit::CharacterCount() const { return document()->characterCount() - 1 - folds_.Count(); }

QRect TapeEdit::CharacterRect(int position) const {
  const QTextBlock block = document()->findBlock(position);
  if (!block.isValid() || position - block.position() >= block.length() - 1) return QRect();
  QTextLayout* layout = block.layout();
  if (layout->lineCount() == 0) document()->documentLayout()->blockBoundingRect(block);
  const int inBlock = position - block.position();
  const QTextLine line = layout->lineForTextPosition(inBlock);
  if (!line.isValid()) return QRect();
  const QPointF origin =
      LineBlockGeometry(block).translated(contentOffset()).topLeft() + layout->position();
  // From the layout itself: the character's advance as it was shaped, the row's height.
  const qreal left = line.cursorToX(inBlock);
  const qreal right = line.cursorToX(inBlock + 1);
  const QRect rect(qRound(origin.x() + left), qRound(origin.y() + line.y()),
                   std::max(1, qRound(right - left)), qRound(line.height()));
  return QRect(viewport()->mapToGlobal(rect.topLeft()), rect.size());
}

QRectF TapeEdit::LineBlockGeometry(const QTextBlock& block) const {
  // The view places blocks only a few screens away from the first it shows; the rows of one line
  // stand one under the other however far they reach, as they did when the line was one block.
  if (folds_.Empty()) return blockBoundingGeometry(block);
  QTextBlock top = firstVisibleBlock();
  const int line = LineAt(block.position());
  // From the line's first block when the view shows none of the line's blocks at its top.
  if (!top.isValid() || LineAt(top.position()) != line) top = Resolve(line);
  const QAbstractTextDocumentLayout* layout = document()->documentLayout();
  QRectF rect = blockBoundingGeometry(top);
  qreal y = rect.top();
  if (block.blockNumber() >= top.blockNumber()) {
    for (QTextBlock b = top; b.isValid() && b != block; b = b.next()) {
      y += layout->blockBoundingRect(b).height();
    }
  } else {
    for (QTextBlock b = top; b.isValid() && b != block;) {
      b = b.previous();
      y -= layout->blockBoundingRect(b).height();
    }
  }
  rect = layout->blockBoundingRect(block);
  rect.moveTop(y);
  return rect;
}

void TapeEdit::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  if (viewport()->width() == foldedWidth_) return;
  foldedWidth_ = viewport()->width();
  RefoldAll();
}

void TapeEdit::changeEvent(QEvent* event) {
  // Read before the view takes the new font: whether it shows the tape's end.
  const QScrollBar* bar = verticalScrollBar();
  const bool atEnd = bar->value() == bar->maximum();
  QPlainTextEdit::changeEvent(event);
  if (event->type() != QEvent::FontChange) return;
  RefoldAll();
  // Qt's layout gives the rows their new height without a word to the view, which would keep the
  // old font's scroll range; a view that showed the tape's end goes on showing it.
  if (TapeDocumentLayout* layout = LayoutOf(document())) layout->AnnounceSize();
  if (atEnd) verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

QMimeData* TapeEdit::createMimeDataFromSelection() const {
  if (folds_.Empty()) return QPlainTextEdit::createMimeDataFromSelection();
  // The selection as it reads, folds left out, in the plain text a copy of it would have.
  const QTextCursor cursor = textCursor();
  QString text = TextBetween(cursor.selectionStart(), cursor.selectionEnd());
  text.replace(QChar::Nbsp, QLatin1Char(' '));
  text.replace(QChar::LineSeparator, QLatin1Char('\n'));
  auto* data = new QMimeData;
  data->setText(text);
  return data;
}

bool TapeEdit::event(QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride && !isReadOnly()) {
    // Asked before every key: a character with at most Shift is the tape's own and no shortcut.
    // The text control gives that answer at the end of a long way through the edit's handlers.
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers mods = key->modifiers();
    if ((mods == Qt::NoModifier || mods == Qt::ShiftModifier || mods == Qt::KeypadModifier) &&
        key->key() < Qt::Key_Escape) {
      event->accept();
      return true;
    }
  }
  return QPlainTextEdit::event(event);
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
