// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tape Donnees: a right-aligned QPlainTextEdit that shows the tape's lines (MemoryTape), which
// the engine edits. After each key or command the view takes the stretch the edits changed and puts
// it in place of the same stretch of its document, so that a key costs the view the few characters
// it changed however long the tape. Lines are the document's blocks, so a line is found in the
// block map instead of by scanning the text. A line of kFoldLength characters or more is folded:
// held as several blocks, each ending at one of its rows' edges (fold_index.h), so that a key on it
// lays out only its last few rows. What reads the view (the clipboard, a drag, the screen reader)
// sees it as one line; the caret never stops twice at a fold, and a key never removes one as a
// character.
//
// Text never enters the tape except through the keys: a paste (Ctrl+V, Shift+Insert, the middle
// click) or a drop is handed to the window as textArrived, which types it key by key.

#include <QPlainTextEdit>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <string>
#include <vector>

#include "tape/memory_tape.h"
#include "windows/widgets/fold_index.h"

class QLabel;

namespace tarvenock {

// A block that reaches this many characters is folded at its rows' edges.
inline constexpr int kFoldLength = 128;

class TapeEdit : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit TapeEdit(QWidget* parent = nullptr);

  // Shows the model's lines as they stand, and from now on the edits made to them at every
  // ShowEdits. The model must outlive the view.
  void Show(MemoryTape& model);
  // Takes the stretch the model's edits changed since the view last took it and places the caret
  // where the edits left the model's; nothing when there were no edits.
  void ShowEdits();
  // Puts the caret and the selection shown on the model, where the next key types.
  void GiveCaret();

  // A label that lies over the tape, painted by the tape in the label's place with the label's
  // text, font, colours and alignment; the label itself goes under the tape, where it keeps what
  // a screen reader reads of it. A widget over the viewport would make every scroll repaint the
  // whole tape instead of moving its pixels. UpdateMark repaints the mark after the label's text
  // or look changed.
  void PaintOver(QLabel* label);
  void UpdateMark();

  // The text as it reads, folds left out (QPlainTextEdit's own would show them as line breaks).
  QString toPlainText() const;

  // The line of a document position.
  int LineAt(int position) const;

  // Offsets in the tape's text as it reads (folds left out) and document positions.
  int OffsetOf(int position) const;
  int PositionAt(int offset) const;
  // The tape's text between two document positions, folds left out, line breaks as '\n'.
  QString TextBetween(int from, int to) const;
  // The number of characters of the tape's text.
  int CharacterCount() const;
  // The rectangle on screen of the character at a document position; empty when there is none.
  QRect CharacterRect(int position) const;
  // True while the tape moves its folds: the text reads the same before and after.
  bool Folding() const { return folding_; }
  bool HasFolds() const { return !folds_.Empty(); }
  // How many folds the last change of the document removed.
  int FoldsLastRemoved() const { return foldsLastRemoved_; }

 signals:
  // Text pasted, middle-clicked or dropped on the tape, for the window to type (a drop's once the
  // drop event is over).
  void textArrived(const QString& text);

 protected:
  bool event(QEvent* event) override;
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
  void dropEvent(QDropEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  QMimeData* createMimeDataFromSelection() const override;

 private:
  bool IsEmpty() const;
  void KeepShapesOfShownLines();
  // The first block of line i, or an invalid block: -1 is the single line of an empty tape.
  QTextBlock Resolve(int i) const;
  // The last block of the line whose block this is (the block itself unless it ends in a fold).
  QTextBlock LineEnd(QTextBlock block) const;
  bool EndsInFold(const QTextBlock& block) const;
  // Replaces the whole document with text, its long lines folded, the caret at its end.
  void ShowText(std::string_view text);
  // Puts edits in place of the stretch of the document they replace, folds kept; returns where
  // their text ends.
  QTextCursor PutEdits(const TapeEdits& edits);
  // The document position of a column of a line, in UTF-16 units, and of the place that many
  // units before the end of the line that many lines before the last.
  int PositionAtColumn(int line, int column) const;
  int PositionBeforeEnd(int linesAfter, int columns) const;

  // Keeps the fold index in step with the document's blocks; runs before any other listener.
  void NoteFolds(int position, int removed, int added);
  // Asks for the line of the block at cursor to be folded again once the edit ends: from that block
  // on when rows moves (an edit inside the line, or a fold removed), otherwise only when that
  // block has grown long.
  void Refold(const QTextCursor& at, bool rowsMoved);
  // Folds what Refold asked for, as edits of their own.
  void RunRefolds();
  // Joins the blocks from block to the end of its line into one and folds it at its rows' edges.
  void FoldFrom(QTextBlock block, bool rowsMoved);
  // Where a block stands in the view's coordinates, also a block of the line shown far from the
  // view.
  QRectF LineBlockGeometry(const QTextBlock& block) const;
  // Folds every long line again, as the rows have a new width or font.
  void RefoldAll();
  // The same place in the text, after the fold when the cursor stands at the end of a folded block.
  QTextCursor OffFold(QTextCursor cursor) const;
  // Moves the caret off the end of a folded block (the same place as the next block's start).
  void StepOverFold();
  // The engine's place of a document position, and the document position of the engine's place.
  TapePosition PlaceOf(int position) const;
  int PositionOf(TapePosition place) const;
  // The mark's place in the viewport, or an empty rectangle.
  QRect MarkPlace() const;

  MemoryTape* model_ = nullptr;
  int reader_ = -1;
  // The caret and anchor the view last placed or gave the model: while they still stand, the
  // model's caret is the one shown.
  int givenCaret_ = -1;
  int givenAnchor_ = -1;
  QPointer<QLabel> mark_;
  // The numbers of the lines whose layouts keep their glyphs.
  int shapesKeptFrom_ = 0;
  int shapesKeptTo_ = -1;

  FoldIndex folds_;
  int blockCount_ = 1;
  int foldsLastRemoved_ = 0;
  bool folding_ = false;
  struct PendingFold {
    QTextCursor at;
    bool rowsMoved;
  };
  std::vector<PendingFold> refolds_;
  int lastCaret_ = 0;
  int foldedWidth_ = -1;
};

}  // namespace tarvenock
