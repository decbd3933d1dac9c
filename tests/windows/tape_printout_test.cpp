// SPDX-License-Identifier: GPL-3.0-or-later
// The printout's pages as painted: a device that records every text drawn and on which page, so
// that the layout is read back as text (the title, the tape at the right, the closing lines, the
// page numbers) without a printer.

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>
#include <map>
#include <string>
#include <vector>

#include "tape/tape_export.h"
#include "tape/tape_lines.h"
#include "windows/platform/qt_text.h"
#include "windows/printing/tape_printout.h"

namespace tarvenock::testing {
namespace {

struct DrawnText {
  int page;
  QString text;
  QPointF at;  // the start of its baseline
};

class RecordingEngine : public QPaintEngine {
 public:
  RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState&) override {}
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawTextItem(const QPointF& p, const QTextItem& item) override {
    drawn.push_back({page, item.text(), p});
  }
  Type type() const override { return QPaintEngine::User; }

  int page = 0;
  std::vector<DrawnText> drawn;
};

// An A4 page at 96 dots per inch.
class RecordingPage : public QPaintDevice {
 public:
  static constexpr int kWidth = 794;
  static constexpr int kHeight = 1123;
  QPaintEngine* paintEngine() const override { return &engine; }
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth:
        return kWidth;
      case PdmHeight:
        return kHeight;
      case PdmWidthMM:
        return 210;
      case PdmHeightMM:
        return 297;
      case PdmNumColors:
        return 256;
      case PdmDepth:
        return 32;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return 96;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
    }
    return 0;
  }
  mutable RecordingEngine engine;
};

std::vector<DrawnText> Paint(const std::vector<PrintoutLine>& lines, int* pages) {
  RecordingPage device;
  QPainter painter(&device);
  PaintPrintoutPages(painter, lines, [&device] { ++device.engine.page; });
  painter.end();
  *pages = device.engine.page + 1;
  return device.engine.drawn;
}

const QRegularExpression kPageNumber(QStringLiteral("^Page (\\d+) of (\\d+)$"));

class TapePrintoutTest : public QObject {
  Q_OBJECT
 private slots:
  void aShortTapeIsOnePageWithItsTitleTheTapeAtTheRightAndTheGap() {
    const std::vector<std::string> tape = {"7h30", "+1h45", std::string(kRuleLine), "9h15"};
    int pages = 0;
    const std::vector<DrawnText> drawn = Paint(
        PrintoutLines("December 22, 2026", tape, "", TapeGap{"35h00", "-25h45", false}), &pages);
    QCOMPARE(pages, 1);
    QStringList texts;
    for (const DrawnText& d : drawn) texts << d.text;
    QCOMPARE(texts,
             (QStringList{"Timesheet, December 22, 2026", "7h30", "+1h45", ToQString(kRuleLine),
                          "9h15", "Base time: 35h00", "Gap: -25h45 (short)"}));
    // Top to bottom; the title at the left, the tape's lines in the right half of the page.
    for (std::size_t i = 1; i < drawn.size(); ++i) QVERIFY(drawn[i].at.y() > drawn[i - 1].at.y());
    QCOMPARE(drawn[0].at.x(), 0.0);
    for (std::size_t i = 1; i <= tape.size(); ++i) {
      QVERIFY2(drawn[i].at.x() > RecordingPage::kWidth / 2, qPrintable(drawn[i].text));
    }
    QCOMPARE(drawn.back().at.x(), 0.0);
  }

  // A tape longer than a page goes on over the next pages, each numbered, every line once.
  void aLongTapeRunsOverNumberedPagesWithEveryLineOnce() {
    std::vector<std::string> tape;
    for (int i = 1; i <= 150; ++i) tape.push_back('+' + std::to_string(i) + "h00");
    tape.push_back("+" + std::string(300, '7'));  // broken at the page's width
    int pages = 0;
    const std::vector<DrawnText> drawn =
        Paint(PrintoutLines("d", tape, "11325h00", TapeGap{"35h00", "11290h00", true}), &pages);
    QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));

    std::map<QString, int> seen;
    std::map<int, QString> numbers;  // page, its number
    QString broken;
    for (const DrawnText& d : drawn) {
      QVERIFY(d.at.y() <= RecordingPage::kHeight);
      const auto match = kPageNumber.match(d.text);
      if (match.hasMatch()) {
        QVERIFY(!numbers.contains(d.page));
        numbers[d.page] = d.text;
        QCOMPARE(match.captured(2).toInt(), pages);
        QCOMPARE(match.captured(1).toInt(), d.page + 1);
        continue;
      }
      if (d.text.startsWith(QStringLiteral("+777")) || d.text.startsWith(u'\u2026')) {
        broken += d.text.startsWith(u'\u2026') ? d.text.mid(1) : d.text;
        continue;
      }
      ++seen[d.text];
    }
    QCOMPARE(static_cast<int>(numbers.size()), pages);
    QCOMPARE(broken, ToQString("+" + std::string(300, '7')));
    for (const std::string& line : tape) {
      if (line.size() > 100) continue;
      QCOMPARE(seen[ToQString(line)], 1);
    }
    QCOMPARE(seen[QStringLiteral("Timesheet, d")], 1);
    QCOMPARE(seen[QStringLiteral("Subtotal: 11325h00")], 1);
    QCOMPARE(seen[QStringLiteral("Base time: 35h00")], 1);
    QCOMPARE(seen[QStringLiteral("Gap: 11290h00 (reached)")], 1);
    // The title on the first page, the closing lines on the last.
    QCOMPARE(drawn.front().page, 0);
    QCOMPARE(drawn.front().text, QStringLiteral("Timesheet, d"));
  }
};

}  // namespace
}  // namespace tarvenock::testing

QTEST_MAIN(tarvenock::testing::TapePrintoutTest)
#include "tape_printout_test.moc"
