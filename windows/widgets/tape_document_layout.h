// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tape's document layout. Qt's plain text layout asks its views for a repaint of everything
// whenever an edit adds or removes a line or spans lines, and announces the document's size at
// every new line count even when the view's size is unchanged; on the tape that is nearly every
// Enter and operator. This one repaints from the first changed line down (the lines above it
// cannot move), a line alone when it keeps its height, and announces the size only when it changes.

#include <QPlainTextDocumentLayout>
#include <functional>

namespace tarvenock {

class TapeDocumentLayout : public QPlainTextDocumentLayout {
  Q_OBJECT
 public:
  // topOf: where a block's top lies in the coordinates of the layout's update requests (a plain
  // text view's own: they start at its first visible block). Without it, every change repaints
  // the whole view as Qt's layout does.
  explicit TapeDocumentLayout(QTextDocument* document,
                              std::function<qreal(const QTextBlock&)> topOf = {});

  void documentChanged(int from, int charsRemoved, int charsAdded) override;

 private:
  std::function<qreal(const QTextBlock&)> topOf_;
  int blockCount_;
};

}  // namespace tarvenock
