// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/widgets/glyph_button.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace tarvenock {
namespace {

// Glyphs are drawn in a 16 × 16 box centred on the button; the pen widths are in the same units.
constexpr qreal kBox = 16;

// The two points must differ, as the direction is divided by their distance. The tip reaches one
// unit past the end of the line: from (2, 5) to (13, 5) with head 3, its corners are (14, 5), (10,
// 7.4) and (10, 2.6).
void DrawArrow(QPainter& p, QPointF from, QPointF to, qreal head) {
  p.drawLine(from, to);
  const QPointF direction = (to - from) / QLineF(from, to).length();
  const QPointF normal(-direction.y(), direction.x());
  QPainterPath tip;
  tip.moveTo(to + direction * 1.0);
  tip.lineTo(to - direction * head + normal * head * 0.8);
  tip.lineTo(to - direction * head - normal * head * 0.8);
  tip.closeSubpath();
  p.fillPath(tip, p.pen().color());
}

// The painter keeps its own copy of the pen, so each change of colour or width needs another
// setPen before it shows.
void DrawGlyph(QPainter& p, Glyph glyph, const QColor& ink, const QColor& accent) {
  QPen pen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(pen);
  switch (glyph) {
    case Glyph::Convert:
      DrawArrow(p, QPointF(2, 5), QPointF(13, 5), 3);
      pen.setColor(accent);
      p.setPen(pen);
      DrawArrow(p, QPointF(14, 11), QPointF(3, 11), 3);
      break;
    case Glyph::Clear: {
      // An eraser lying at a slant, its rubber end coloured, over a line on the paper.
      p.save();
      // With the origin moved here, the body lies centred on it and turns about its own middle;
      // the negative angle lifts the right end and lowers the coloured one.
      p.translate(8, 7.5);
      p.rotate(-35);
      const QRectF body(-6.5, -3, 13, 6);
      p.setBrush(Qt::NoBrush);
      p.drawRoundedRect(body, 1, 1);
      // The inset of 0.8 is half the pen's width, which keeps the colour inside the outline.
      p.fillRect(QRectF(-6.5, -3, 5, 6).adjusted(0.8, 0.8, 0, -0.8), accent);
      p.restore();
      p.drawLine(QPointF(2, 14.5), QPointF(14, 14.5));
      break;
    }
    case Glyph::Close:
      pen.setWidthF(2.0);
      p.setPen(pen);
      p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
      p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
      break;
    case Glyph::Calculate:
      pen.setWidthF(2.0);
      p.setPen(pen);
      p.drawLine(QPointF(3, 5.5), QPointF(13, 5.5));
      p.drawLine(QPointF(3, 10.5), QPointF(13, 10.5));
      break;
    case Glyph::Send:
      // Lines of the tape at the left, an arrow coming into them from the right.
      p.drawLine(QPointF(2, 3), QPointF(6, 3));
      p.drawLine(QPointF(2, 8), QPointF(6, 8));
      p.drawLine(QPointF(2, 13), QPointF(6, 13));
      pen.setColor(accent);
      p.setPen(pen);
      DrawArrow(p, QPointF(15, 8), QPointF(9, 8), 3);
      break;
  }
}

}  // namespace

GlyphButton::GlyphButton(QWidget* parent, const char* name, Glyph glyph, const QString& hint,
                         QPoint place)
    : QPushButton(parent), glyph_(glyph) {
  setObjectName(QString::fromLatin1(name));
  setToolTip(hint);
  setAccessibleName(hint);
  setGeometry(place.x(), place.y(), kWidth, kHeight);
  // In a dialog, an auto-default button would become the default just by taking the focus.
  setAutoDefault(false);
}

void GlyphButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  // Without text and icon the style draws only the button itself, leaving the middle free for the
  // glyph.
  option.text.clear();
  option.icon = QIcon();
  painter.drawControl(QStyle::CE_PushButton, option);

  // An enabled button uses the active colours even in an inactive window, so its glyph does not
  // change when the window loses the focus.
  const bool enabled = isEnabled();
  const QColor ink =
      palette().color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
  const QColor accent = enabled ? QColor(0x1F, 0x6F, 0xC5) : ink;
  painter.setRenderHint(QPainter::Antialiasing);
  const QRect content = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
  // The top left corner of the glyph's box: a content area of 35 × 25 at (0, 0) has its centre at
  // (17.5, 12.5), which gives (9.5, 4.5).
  QPointF origin = QRectF(content).center() - QPointF(kBox / 2, kBox / 2);
  if (isDown()) origin += QPointF(1, 1);
  painter.translate(origin);
  DrawGlyph(painter, glyph_, ink, accent);
}

}  // namespace tarvenock
