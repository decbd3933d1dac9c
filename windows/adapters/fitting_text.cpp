// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/adapters/fitting_text.h"

#include <QFontMetrics>
#include <algorithm>

namespace tarvenock {
namespace {

constexpr QChar kEllipsis(0x2026);

// Where a cut at or near index falls between two characters, never inside a surrogate pair.
qsizetype CharacterBoundary(const QString& text, qsizetype index) {
  if (index > 0 && index < text.size() && text.at(index).isLowSurrogate()) return index - 1;
  return index;
}

// The word cut to maxWidth. A visible character is at least a pixel wide, so that no more than
// maxWidth characters of either end can be shown: those are all the measuring ever sees, whatever
// the length of the word.
QString ElideWord(const QString& word, const QFontMetrics& metrics, int maxWidth) {
  const qsizetype keep = std::max(1, maxWidth);
  QString shortened = word;
  if (word.size() > 2 * keep + 1) {
    const qsizetype head = CharacterBoundary(word, keep);
    const qsizetype tail = CharacterBoundary(word, word.size() - keep);
    shortened = word.left(head) + kEllipsis + word.mid(tail);
  }
  if (metrics.horizontalAdvance(shortened) <= maxWidth) return shortened;
  return metrics.elidedText(shortened, Qt::ElideMiddle, maxWidth);
}

}  // namespace

QString ElideLongWords(const QString& text, const QFontMetrics& metrics, int maxWidth) {
  QString fitted;
  qsizetype start = 0;
  while (start < text.size()) {
    qsizetype end = start;
    const bool space = text.at(start).isSpace();
    while (end < text.size() && text.at(end).isSpace() == space) ++end;
    const QString run = text.mid(start, end - start);
    // Its first 2 x maxWidth + 2 characters tell: a longer word is wider than they are alone.
    const bool tooWide =
        !space && metrics.horizontalAdvance(run.left(2 * qsizetype{maxWidth} + 2)) > maxWidth;
    fitted += tooWide ? ElideWord(run, metrics, maxWidth) : run;
    start = end;
  }
  return fitted;
}

}  // namespace tarvenock
