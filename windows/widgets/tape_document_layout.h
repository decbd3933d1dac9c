// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tape's document layout. Qt's plain text layout asks its views for a repaint of everything
// whenever an edit adds or removes a line or spans lines; on the tape that is nearly every Enter
// and operator. This one repaints from the first changed line down (the lines above it cannot
// move), a line alone when it keeps its height. It announces the document's size (its widest row
// and its number of rows, which the views take their scroll range from) whenever that differs from
// the size last announced, whoever announced it.
//
// Below the document's end the view shows only its background. When the view said where the end
// stood just before the edit (NoteEnd), the repaint stops at the lower of the old and the new end
// instead of the view's bottom: on a tape shorter than its view, Enter repaints a few rows instead
// of the whole empty area under the text. Whatever is not certain (an edit not announced, the
// view's first line or offset moved, the end out of the view) repaints down to the bottom.

#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <functional>
#include <optional>

namespace tarvenock {

class TapeDocumentLayout : public QPlainTextDocumentLayout {
  Q_OBJECT
 public:
  // Where the view stands, in the coordinates of the layout's update requests (a plain text
  // view's own: they start at its first visible block).
  struct Shown {
    QTextBlock first;  // the first block shown
    qreal top = 0;     // that block's top
    qreal bottom = 0;  // the view's bottom edge
    int width = 0;     // the view's width, which the rows wrap at
  };

  // topOf: where a block's top lies in those coordinates; shown: where the view stands. Without
  // them, every change repaints the whole view as Qt's layout does.
  explicit TapeDocumentLayout(QTextDocument* document,
                              std::function<qreal(const QTextBlock&)> topOf = {},
                              std::function<Shown()> shown = {});

  void documentChanged(int from, int charsRemoved, int charsAdded) override;

  // Called by the view just before it edits the document: where the document ends in the view as
  // it stands, for the next change to repaint no further down than needed. ForgetEnd once the edit
  // is over, so that a later change nobody announced repaints down to the bottom.
  void NoteEnd();
  void ForgetEnd() { endBefore_.reset(); }

  // Tells the views the document's size as it stands, for their scroll range: after a change
  // Qt's layout keeps to itself (rows laid out in a new font, a line folded anew).
  void AnnounceSize() { emit documentSizeChanged(documentSize()); }

 private:
  // Where the document ends in the view's coordinates, or nothing when it lies below the view.
  std::optional<qreal> EndIn(const Shown& shown) const;

  std::function<qreal(const QTextBlock&)> topOf_;
  std::function<Shown()> shown_;
  int blockCount_;
  // The document's size as last announced to the views; nothing before the first announcement.
  std::optional<QSizeF> announced_;
  // Where the view stood and where the document ended in it (nothing: below the view).
  struct EndInView {
    int firstShown;
    qreal top;
    qreal bottom;
    int width;
    std::optional<qreal> end;
    bool StandsAt(const Shown& shown) const {
      return shown.first.isValid() && shown.first.blockNumber() == firstShown && shown.top == top &&
             shown.bottom == bottom && shown.width == width;
    }
  };
  // What NoteEnd saw, for the one change it announces.
  std::optional<EndInView> endBefore_;
  // The end as the last walk down the view found it, kept while no change moved a line (counted
  // by changes_: seenAt_ is the count it holds for), the view stands where it stood and the rows
  // keep their width.
  std::optional<EndInView> seen_;
  int seenAt_ = 0;
  int changes_ = 0;
};

}  // namespace tarvenock
