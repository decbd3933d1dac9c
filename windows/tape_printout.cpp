// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/tape_printout.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

#include "windows/qt_text.h"

namespace tarvenock {

void PaintPrintout(QPrinter& printer, const std::vector<std::string>& lines) {
  QPainter painter;
  if (!painter.begin(&printer)) return;  // the printer reports its own failure
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setStyleHint(QFont::Monospace);
  font.setPointSize(11);
  painter.setFont(QFont(font, painter.device()));
  const QFontMetrics metrics = painter.fontMetrics();
  const QRect page = painter.viewport();
  int y = metrics.ascent();
  for (const std::string& line : lines) {
    if (y + metrics.descent() > page.height()) {
      printer.newPage();
      y = metrics.ascent();
    }
    painter.drawText(0, y, ToQString(line));
    y += metrics.lineSpacing();
  }
  painter.end();
}

}  // namespace tarvenock
