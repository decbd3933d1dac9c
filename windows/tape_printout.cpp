// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/tape_printout.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include "windows/qt_text.h"

namespace tarvenock {

bool PaintPrintout(QPrinter& printer, const std::vector<PrintoutLine>& lines) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;  // the printer reports its own failure
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setStyleHint(QFont::Monospace);
  font.setPointSize(11);
  painter.setFont(QFont(font, painter.device()));
  // Breaking, alignment and page filling all measure with these metrics, so they must come from
  // the font the painter draws with.
  const QFontMetricsF metrics(painter.font(), painter.device());
  const QRectF page = painter.viewport();
  const std::vector<PrintoutLine> printed = PrintedLines(
      lines, page.width(),
      [&metrics](std::string_view text) { return metrics.horizontalAdvance(ToQString(text)); });
  qreal y = metrics.ascent();
  for (const PrintoutLine& line : printed) {
    // y is a baseline, and the descent must still fit below it. With ascent 15, descent 5, spacing
    // 20 and height 100, the fifth baseline, 95, just fits; the sixth, 115, opens a new page.
    if (y + metrics.descent() > page.height()) {
      printer.newPage();
      y = metrics.ascent();
    }
    const QString text = ToQString(line.text);
    const qreal x = line.alignRight ? page.width() - metrics.horizontalAdvance(text) : 0;
    painter.drawText(QPointF(x, y), text);
    y += metrics.lineSpacing();
  }
  return painter.end();
}

}  // namespace tarvenock
