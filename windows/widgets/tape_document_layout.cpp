// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/widgets/tape_document_layout.h"

#include <QSignalBlocker>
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
                                       std::function<qreal(const QTextBlock&)> topOf,
                                       std::function<Shown()> shown)
    : QPlainTextDocumentLayout(document),
      topOf_(std::move(topOf)),
      shown_(std::move(shown)),
      blockCount_(document->blockCount()) {
  // Whoever announces the size (this layout, Qt's layout as it lays a line out later, the tape
  // after it folds a line), the views take their scroll range from it.
  connect(this, &QAbstractTextDocumentLayout::documentSizeChanged, this,
          [this](const QSizeF& size) { announced_ = size; });
}

std::optional<qreal> TapeDocumentLayout::EndIn(const Shown& shown) const {
  // The blocks from the first shown down, as the view stacks them when it paints: at most a view's
  // height of them. The last block's rectangle holds the document's bottom margin.
  qreal y = shown.top;
  for (QTextBlock block = shown.first; block.isValid(); block = block.next()) {
    y += blockBoundingRect(block).height();
    if (y > shown.bottom) return std::nullopt;
  }
  return y;
}

void TapeDocumentLayout::NoteEnd() {
  endBefore_.reset();
  if (!shown_) return;
  const Shown shown = shown_();
  if (!shown.first.isValid()) return;
  const int firstShown = shown.first.blockNumber();
  // Most keys change one line and keep its height: the end found before the last of them stands.
  if (!seen_ || seenAt_ != changes_ || !seen_->StandsAt(shown)) {
    seen_ = EndInView{firstShown, shown.top, shown.bottom, shown.width, EndIn(shown)};
    seenAt_ = changes_;
  }
  endBefore_ = seen_;
}

void TapeDocumentLayout::documentChanged(int from, int charsRemoved, int charsAdded) {
  // A note serves the one change it announced.
  const std::optional<EndInView> before = std::exchange(endBefore_, std::nullopt);
  const bool seenStands = seen_ && seenAt_ == changes_;
  ++changes_;
  QTextDocument* doc = document();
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

  // The size counts the document's rows, which the edit has already changed when the layout hears
  // of it: measured here, before and after would be the same. What counts is what the views were
  // last told.
  const QSizeF size = documentSize();
  if (announced_ != size) emit documentSizeChanged(size);

  if (oneBlock && first.isValid() && blockBoundingRect(first).height() == heightBefore) {
    // No line moved: the end found before the change stands after it.
    if (seenStands) seenAt_ = changes_;
    emit updateBlock(first);
    return;
  }
  // A line above the view's first one moves every line shown: the top is then above the view. So
  // it is for the document's first line, whose top margin lies above its own top, and when lines
  // above the first one shown before the edit went: the view's first line is then another.
  const bool fromTheTop = !topOf_ || !first.isValid() || first == doc->firstBlock() ||
                          (before && first.blockNumber() < before->firstShown);
  const qreal top = fromTheTop ? -kFar : topOf_(first);
  // Under both the old and the new end the view shows its background alone. The ends are known
  // only while the view stands where it stood before the edit, from a line that did not move.
  qreal bottom = kFar;
  if (before && before->end && shown_ && first.isValid()) {
    const Shown now = shown_();
    if (before->StandsAt(now) && first.blockNumber() >= before->firstShown) {
      if (const std::optional<qreal> end = EndIn(now)) bottom = std::max(*before->end, *end);
    }
  }
  emit update(QRectF(0, top, kFar, std::max<qreal>(0, bottom - top)));
}

}  // namespace tarvenock
