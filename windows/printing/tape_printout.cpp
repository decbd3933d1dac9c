// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/printing/tape_printout.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include "windows/platform/qt_text.h"

namespace tarvenock {
namespace {

// Sizes in points: a tape that reads at arm's length, a title above it.
constexpr int kTextPoints = 12;
constexpr int kTitlePoints = 16;

// The device passed to QFont's constructor ties the font to that device's resolution, so the same
// point size covers more pixels on a finer printer and keeps its size on paper.
QFont PrintoutFont(const QPaintDevice* device, int points, bool bold) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setStyleHint(QFont::Monospace);
  font.setPointSize(points);
  font.setBold(bold);
  return QFont(font, device);
}

}  // namespace

bool PaintPrintout(QPrinter& printer, const std::vector<PrintoutLine>& lines) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;  // the printer reports its own failure
  // The callback holds the printer by reference and is used only during this call; the painter
  // stays active across page changes.
  PaintPrintoutPages(painter, lines, [&printer] { printer.newPage(); });
  return painter.end();
}

void PaintPrintoutPages(QPainter& painter, const std::vector<PrintoutLine>& lines,
                        const std::function<void()>& newPage) {
  const QFont textFont = PrintoutFont(painter.device(), kTextPoints, false);
  const QFont titleFont = PrintoutFont(painter.device(), kTitlePoints, true);
  const QFontMetricsF text(textFont, painter.device());
  const QFontMetricsF title(titleFont, painter.device());
  // Only the width and height are used and text is placed from (0, 0), so the painter must come
  // without a coordinate transformation of its own.
  const QRectF page = painter.viewport();

  // Each line broken for the page with its own font's widths.
  std::vector<PrintoutLine> printed;
  for (const PrintoutLine& line : lines) {
    const QFontMetricsF& metrics = line.title ? title : text;
    for (PrintoutLine& part : PrintedLines({line}, page.width(), [&metrics](std::string_view t) {
           return metrics.horizontalAdvance(ToQString(t));
         })) {
      printed.push_back(std::move(part));
    }
  }
  std::vector<double> heights;
  // heights[i] belongs to printed[i]. The spacing must be the one that advances y below, or the
  // page breaks would not match what is drawn.
  for (const PrintoutLine& line : printed) {
    heights.push_back((line.title ? title : text).lineSpacing());
  }
  // Page numbers only when the printout runs over a page, in a footer of their own.
  const double footer = 2 * text.lineSpacing();
  std::vector<std::size_t> starts = PageStarts(heights, page.height());
  // The first pass tests whether everything fits without a footer. With a page 1000 high and a
  // spacing of 20, 51 text lines need 1020, so the second pass fills pages only to 960.
  if (starts.size() > 1) starts = PageStarts(heights, page.height() - footer);

  for (std::size_t p = 0; p < starts.size(); ++p) {
    if (p > 0) newPage();
    // Starts of 0 and 48 with 51 lines give the ranges 0 to 47 and 48 to 50; the last page has no
    // next start and ends at the line count.
    const std::size_t end = p + 1 < starts.size() ? starts[p + 1] : printed.size();
    qreal y = 0;
    for (std::size_t i = starts[p]; i < end; ++i) {
      const PrintoutLine& line = printed[i];
      const QFontMetricsF& metrics = line.title ? title : text;
      painter.setFont(line.title ? titleFont : textFont);
      const QString shown = ToQString(line.text);
      const qreal x = line.alignRight ? page.width() - metrics.horizontalAdvance(shown) : 0;
      // y is the top of the line, but drawText takes the baseline, hence the ascent.
      painter.drawText(QPointF(x, y + metrics.ascent()), shown);
      y += metrics.lineSpacing();
    }
    if (starts.size() > 1) {
      // The last line drawn may have been a title, while the centring below measures with the text
      // font.
      painter.setFont(textFont);
      const QString number =
          QCoreApplication::translate("tarvenock::PaintPrintout", "Page %1 of %2")
              .arg(p + 1)
              .arg(starts.size());
      painter.drawText(QPointF((page.width() - text.horizontalAdvance(number)) / 2,
                               page.height() - text.descent()),
                       number);
    }
  }
}

}  // namespace tarvenock
