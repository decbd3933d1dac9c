// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/widgets/tape_document_layout.h"

#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <utility>

namespace tarvenock {
namespace {

// As far down and across as Qt's own full update reaches.
constexpr qreal kFar = 1e9;

}  // namespace

TapeDocumentLayout::TapeDocumentLayout(QTextDocument* document,
                                       std::function<qreal(const QTextBlock&)> topOf)
    : QPlainTextDocumentLayout(document),
      topOf_(std::move(topOf)),
      blockCount_(document->blockCount()) {}

void TapeDocumentLayout::documentChanged(int from, int charsRemoved, int charsAdded) {
  QTextDocument* doc = document();
  const QSizeF sizeBefore = documentSize();
  const QTextBlock first = doc->findBlock(from);
  const QTextBlock last = doc->findBlock(std::max(0, from + charsRemoved + charsAdded - 1));
  const bool oneBlock = first == last && doc->blockCount() == blockCount_;
  // The changed line's height before the change: its old layout is still there.
  const qreal heightBefore = oneBlock && first.isValid() && first.layout()->lineCount() > 0
                                 ? blockBoundingRect(first).height()
                                 : -1;
  {
    // Qt's layout lays the lines out and keeps its own counts; what it asks of the views is
    // decided here.
    const QSignalBlocker quiet(this);
    QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
  }
  blockCount_ = doc->blockCount();

  const QSizeF sizeAfter = documentSize();
  if (sizeAfter != sizeBefore) emit documentSizeChanged(sizeAfter);

  if (oneBlock && first.isValid() && blockBoundingRect(first).height() == heightBefore) {
    emit updateBlock(first);
    return;
  }
  // A line above the view's first one moves every line shown: the top is then above the view.
  const qreal top = topOf_ && first.isValid() ? topOf_(first) : -kFar;
  emit update(QRectF(0, top, kFar, 2 * kFar));
}

}  // namespace tarvenock
