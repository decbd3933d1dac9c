// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tape Donnees: a right-aligned QPlainTextEdit that the engine addresses through TapeLines.
// Lines are the document's blocks, so every operation finds its line in the block map instead of
// scanning the text. A line of kFoldLength characters or more is folded: held as several blocks,
// each ending at one of its rows' edges (fold_index.h), so that a key on it lays out only its last
// few rows. Everything that reads the tape (the engine, the kept tape, the clipboard, a drag, the
// screen reader) sees it as one line; the caret never stops twice at a fold, and a key never
// removes one as a character.
//
// Text never enters the tape except through the keys: a paste (Ctrl+V, Shift+Insert, the middle
// click) or a drop is handed to the window as textArrived, which types it key by key.

#include <QPlainTextEdit>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tape/memory_tape.h"
#include "tape/tape_lines.h"
#include "windows/widgets/fold_index.h"

class QLabel;

namespace tarvenock {

// A block that reaches this many characters is folded at its rows' edges.
inline constexpr int kFoldLength = 128;

class TapeEdit : public QPlainTextEdit, public TapeLines {
  Q_OBJECT
 public:
  explicit TapeEdit(QWidget* parent = nullptr);

  int LineCount() const override;
  std::string GetLine(int i) const override;
  void PutLine(int i, std::string_view s) override;
  void AppendLine(std::string_view s) override;
  void DeleteLine(int i) override;
  void Clear() override;
  void SetText(std::string_view text) override;
  void TypeKey(char32_t key) override;
  std::string Text() const override;

  // While one exists, the tape's edits are one document edit (one layout pass, one contents
  // signal) and the caret is placed once, when the outermost KeyEdit ends, also when an error
  // unwinds it. The window holds one for each key.
  class KeyEdit {
   public:
    explicit KeyEdit(TapeEdit& tape) : tape_(tape) { ++tape_.keyEdits_; }
    ~KeyEdit() {
      if (--tape_.keyEdits_ == 0) tape_.CloseKeyEdit();
    }
    KeyEdit(const KeyEdit&) = delete;
    KeyEdit& operator=(const KeyEdit&) = delete;

   private:
    TapeEdit& tape_;
  };

  // While one exists, the tape's lines are a copy in memory, which the engine edits at no cost of
  // layout however long its lines grow; the document takes what changed, a few thousand lines per
  // edit, at every SettleKeyEdit and when the Buffered ends. A paste types into one, with room for
  // as many more lines as it has keys.
  class Buffered {
   public:
    explicit Buffered(TapeEdit& tape, int moreLines);
    ~Buffered();
    Buffered(const Buffered&) = delete;
    Buffered& operator=(const Buffered&) = delete;

   private:
    TapeEdit& tape_;
  };

  // Ends the open edit now, puts what the copy in memory holds on the document, and places the
  // caret, so that a dialog about to be shown (or a repaint) sees the tape as it stands; a later
  // edit of the same key opens a new one.
  void SettleKeyEdit();

  // A label that lies over the tape, painted by the tape in the label's place with the label's
  // text, font, colours and alignment; the label itself goes under the tape, where it keeps what
  // a screen reader reads of it. A widget over the viewport would make every scroll repaint the
  // whole tape instead of moving its pixels. UpdateMark repaints the mark after the label's text
  // or look changed.
  void PaintOver(QLabel* label);
  void UpdateMark();

  // The text as it reads, folds left out (QPlainTextEdit's own would show them as line breaks).
  QString toPlainText() const;

  // The line of a document position, and the text of the lines from line `first` to the last
  // joined by '\n' (an empty last line included; nothing when there is no line `first`).
  int LineAt(int position) const;
  std::string TextFrom(int first) const;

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
  // The text of the line starting with block first.
  QString LineText(const QTextBlock& first) const;
  bool EndsInFold(const QTextBlock& block) const;
  // The text of the line starting with block first, in UTF-8. A folded line's is kept until the
  // next edit: the engine, the kept tape and the tape's description each read it after a key.
  std::string LineString(const QTextBlock& first) const;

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
  // Makes the cursor the caret and keeps it in view; within a KeyEdit, when it ends.
  void PlaceCaret(const QTextCursor& cursor);
  // Where a key types: the caret the key's edits left, or the caret shown.
  QTextCursor Caret() const;
  // Called before every edit: within a KeyEdit, opens its document edit.
  void BeginEdit();
  // Ends the open document edit and places the caret the key's edits left.
  void CloseKeyEdit();
  // Replaces the document's lines from the first one the copy in memory has changed.
  void FlushBuffer();
  // The engine's place of a document position, and the document position of the engine's place.
  TapePosition PlaceOf(int position) const;
  int PositionOf(TapePosition place) const;
  // The mark's place in the viewport, or an empty rectangle.
  QRect MarkPlace() const;

  int keyEdits_ = 0;
  QTextCursor editBlock_;
  bool editOpen_ = false;
  std::optional<QTextCursor> caret_;
  std::unique_ptr<MemoryTape> buffer_;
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
  // Counts the edits, so that a kept line text knows when it is out of date.
  std::uint64_t edits_ = 0;
  mutable std::uint64_t keptLineEdits_ = 0;
  mutable int keptLineBlock_ = -1;
  mutable std::string keptLine_;
  int foldedWidth_ = -1;
};

}  // namespace tarvenock
