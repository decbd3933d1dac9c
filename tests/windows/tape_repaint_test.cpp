// SPDX-License-Identifier: GPL-3.0-or-later
// The window as it stands on the screen after each key against a fresh rendering of it: the tape,
// its scroll bar and the sign repaint only what a key changed, and nothing they leave alone may
// keep a stale pixel. On the offscreen platform the screen's picture of a window is its backing
// store, which holds what the partial repaints put there; QWidget::grab paints everything anew.

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>

#include "tests/windows/window_fixture.h"
#include "windows/widgets/tape_edit.h"
#include "windows/widgets/tape_scroll_bar.h"

namespace tarvenock::testing {
namespace {

// Where the tape is scrolled to before a key.
enum class Scrolled { Top, Middle, End };

const char* Name(Scrolled place) {
  switch (place) {
    case Scrolled::Top:
      return "top";
    case Scrolled::Middle:
      return "middle";
    case Scrolled::End:
      return "end";
  }
  return "?";
}

void ScrollTo(QScrollBar& bar, Scrolled place) {
  switch (place) {
    case Scrolled::Top:
      bar.setValue(bar.minimum());
      break;
    case Scrolled::Middle:
      bar.setValue((bar.minimum() + bar.maximum()) / 2);
      break;
    case Scrolled::End:
      bar.setValue(bar.maximum());
      break;
  }
}

// Where the two pictures differ (the first pixel and the rectangle around all), or an empty string.
QString Differences(const QImage& shown, const QImage& fresh) {
  if (shown.size() != fresh.size()) {
    return QStringLiteral("sizes %1x%2 and %3x%4")
        .arg(shown.width())
        .arg(shown.height())
        .arg(fresh.width())
        .arg(fresh.height());
  }
  QRect around;
  QString first;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      if (shown.pixel(x, y) == fresh.pixel(x, y)) continue;
      around |= QRect(x, y, 1, 1);
      if (first.isEmpty()) {
        first = QStringLiteral("pixel (%1, %2): shown %3, fresh %4")
                    .arg(x)
                    .arg(y)
                    .arg(shown.pixel(x, y), 8, 16, QLatin1Char('0'))
                    .arg(fresh.pixel(x, y), 8, 16, QLatin1Char('0'));
      }
    }
  }
  if (first.isEmpty()) return first;
  return QStringLiteral("%1, all within (%2, %3) %4x%5")
      .arg(first)
      .arg(around.x())
      .arg(around.y())
      .arg(around.width())
      .arg(around.height());
}

}  // namespace

class TapeRepaintTest : public QObject {
  Q_OBJECT

 private slots:
  // A steady caret: a blink between the paint and the fresh rendering would differ from both.
  void initTestCase() { QApplication::setCursorFlashTime(0); }

  void screenMatchesAFreshPaintAfterEveryKey_data() {
    QTest::addColumn<int>("lines");
    for (const int lines : {0, 10, 1000, 100000}) {
      QTest::addRow("%d lines", lines) << lines;
    }
  }

  // A script of digits, operators, Enter, a correction and results that colour the gap, then the
  // commands that move the tape's end up and down again: the last calculation cleared, the whole
  // tape cleared, each taken back, a long folded line typed and cleared, the tape's font grown.
  // Before each step the tape is scrolled to its top, its middle or its end.
  void screenMatchesAFreshPaintAfterEveryKey() {
    QFETCH(int, lines);
    WindowFixture f;
    TCalculette& window = f.Open();
    window.KeepTapeIn(f.dir.File("Quorvane.tape"));
    TapeEdit& tape = *f.Tape();
    QString text;
    for (int i = 0; i < lines; ++i) text += QStringLiteral("1h00\n");
    tape.setPlainText(text);
    tape.moveCursor(QTextCursor::End);
    f.BaseTimeBox()->SetText("9h00");
    Settle();
    Compare(window, "the start");
    CompareScroll(tape, "the start");

    // Besides the keys typed: L clears the last entry, C the whole tape, Z takes the last change
    // back, W types a line long enough to fold whose last row holds one digit (the Backspace
    // after it takes the row away), F grows the tape's font.
    const QString script =
        QStringLiteral("7h30+1h4\b5\r-0h15+2h00\r+9h00\r-1h\r\bZL2h\rW\b\rLZLF3h+1h\r\bLCZC1\r");
    const Scrolled places[] = {Scrolled::Top, Scrolled::Middle, Scrolled::End};
    int k = 0;
    for (const QChar key : script) {
      const Scrolled place = places[k++ % 3];
      ScrollTo(*tape.verticalScrollBar(), place);
      Settle();
      const QString scrolled =
          QStringLiteral("scrolled to the %1 before step %2").arg(Name(place)).arg(k);
      Compare(window, scrolled);
      switch (key.toLatin1()) {
        case '\r':
          QTest::keyClick(&tape, Qt::Key_Return);
          break;
        case '\b':
          QTest::keyClick(&tape, Qt::Key_Backspace);
          break;
        case 'L':
          window.BitBtn2Click();
          break;
        case 'C':
          window.BitBtn3Click();
          break;
        case 'Z':
          QTest::keyClick(&tape, Qt::Key_Z, Qt::ControlModifier);
          break;
        case 'W':
          TypeLongLine(tape);
          break;
        case 'F': {
          QFont font = window.ShownTapeFont();
          font.setPointSize(font.pointSize() + 5);
          window.SetTapeFont(font, window.ShownTapeColor());
          break;
        }
        default:
          QTest::keyClick(&tape, key.toLatin1());
          break;
      }
      Settle();
      const QString step = QStringLiteral("step %1 (%2), %3").arg(k).arg(key).arg(scrolled);
      Compare(window, step);
      CompareScroll(tape, step);
      if (QTest::currentTestFailed()) return;  // the first step that fails tells it
    }
    QVERIFY(f.dialogs.shown().empty());
  }

  // A new font gives every row a new height: the view's range follows, and a view that showed the
  // tape's end shows it still.
  void aNewFontKeepsTheEndInView_data() {
    QTest::addColumn<int>("grow");
    QTest::addRow("larger") << 6;
    QTest::addRow("smaller") << -3;
  }

  void aNewFontKeepsTheEndInView() {
    QFETCH(int, grow);
    WindowFixture f;
    TCalculette& window = f.Open();
    TapeEdit& tape = *f.Tape();
    // The widest line out of the view: no row laid out in the new font is a new widest one. (It
    // fits on one row in both fonts: a row count is Qt's estimate until a line is laid out.)
    QString text = QStringLiteral("1234567890\n");
    for (int i = 0; i < 100; ++i) text += QStringLiteral("%1h00\n").arg(i);
    window.tapeLines().SetText(ToStdString(text));
    Settle();
    QFont font = window.ShownTapeFont();
    font.setPointSize(font.pointSize() + grow);
    window.SetTapeFont(font, window.ShownTapeColor());
    Settle();
    CompareScroll(tape, "the new font");
    QCOMPARE(tape.verticalScrollBar()->value(), tape.verticalScrollBar()->maximum());
  }

  // A click in the groove pages the tape as Qt's own bar does, each page repainted in full.
  void grooveClicksPageTheTape() {
    WindowFixture f;
    TCalculette& window = f.Open();
    TapeEdit& tape = *f.Tape();
    QString text;
    for (int i = 0; i < 1000; ++i) text += QStringLiteral("%1h00\n").arg(i);
    tape.setPlainText(text);
    tape.moveCursor(QTextCursor::Start);
    Settle();
    QScrollBar& bar = *tape.verticalScrollBar();
    QCOMPARE(bar.value(), 0);
    const QPoint belowHandle(bar.width() / 2, bar.height() * 3 / 4);
    for (int page = 1; page <= 3; ++page) {
      const int before = bar.value();
      QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, belowHandle);
      Settle();
      QCOMPARE(bar.value(), before + bar.pageStep());
      // The first line shown is the bar's value.
      QCOMPARE(tape.cursorForPosition(QPoint(1, 1)).blockNumber(), bar.value());
      Compare(window, QStringLiteral("page %1 down").arg(page));
    }
    const QPoint aboveHandle(bar.width() / 2, bar.width() + 2);
    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, aboveHandle);
    Settle();
    QCOMPARE(bar.value(), 2 * bar.pageStep());
    Compare(window, QStringLiteral("a page up"));
  }

  // The tape's bar paints in short bands; on the screen and in a rendering it must look exactly as
  // Qt's own bar at the same size, range and value: a tall groove, a tall handle, no handle.
  void bandedBarLooksLikeQtsOwn_data() {
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addRow("no range") << 0 << 0;
    QTest::addRow("tall handle at the top") << 2 << 0;
    QTest::addRow("tall handle in the middle") << 2 << 1;
    QTest::addRow("tall handle at the end") << 2 << 2;
    QTest::addRow("short handle in the middle") << 1000 << 500;
  }

  void bandedBarLooksLikeQtsOwn() {
    QFETCH(int, maximum);
    QFETCH(int, value);
    TapeScrollBar banded;
    QScrollBar plain(Qt::Vertical);
    for (QScrollBar* bar : {static_cast<QScrollBar*>(&banded), &plain}) {
      bar->setRange(0, maximum);
      bar->setPageStep(3);
      bar->setValue(value);
      bar->setFixedSize(14, 349);
      bar->show();
      QVERIFY(QTest::qWaitForWindowExposed(bar));
    }
    Settle();
    const auto onScreen = [](QWidget& bar) {
      return bar.screen()->grabWindow(bar.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    };
    const auto rendered = [](QWidget& bar) {
      return bar.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    QString difference = Differences(onScreen(banded), onScreen(plain));
    QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("on the screen: ") + difference));
    difference = Differences(rendered(banded), rendered(plain));
    QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("rendered: ") + difference));
  }

 private:
  static void Settle() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
  }

  // Digits until the line is long enough to fold and has just wrapped onto a row of its own.
  static void TypeLongLine(TapeEdit& tape) {
    const auto rows = [&tape] {
      return tape.document()->documentLayout()->documentSize().height();
    };
    qreal before = rows();
    for (int typed = 1; typed < 10 * kFoldLength; ++typed) {
      QTest::keyClick(&tape, static_cast<char>('1' + typed % 9));
      const qreal now = rows();
      if (typed > kFoldLength && now > before) return;
      before = now;
    }
    QFAIL("the line never wrapped");
  }

  // The picture alone cannot tell a view that stopped following its document: the tape's scroll
  // bar must have the range and the page of a fresh tape of the same size, font and text, a value
  // within that range, and the caret, which every step here leaves at the tape's end, in view.
  static void CompareScroll(TapeEdit& tape, const QString& when) {
    TapeEdit fresh;
    fresh.setVerticalScrollBarPolicy(tape.verticalScrollBarPolicy());
    fresh.setHorizontalScrollBarPolicy(tape.horizontalScrollBarPolicy());
    fresh.setFont(tape.font());
    fresh.setFixedSize(tape.size());
    MemoryTape lines(ToStdString(tape.toPlainText()));
    fresh.Show(lines);
    fresh.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fresh));
    const QScrollBar& bar = *tape.verticalScrollBar();
    QScrollBar& freshBar = *fresh.verticalScrollBar();
    const auto range = [](const QScrollBar& b) {
      return QStringLiteral("%1..%2, page %3").arg(b.minimum()).arg(b.maximum()).arg(b.pageStep());
    };
    QVERIFY2(range(bar) == range(freshBar),
             qPrintable(QStringLiteral("after %1: the range is %2, a fresh tape's %3")
                            .arg(when, range(bar), range(freshBar))));
    QVERIFY2(
        tape.viewport()->rect().contains(tape.cursorRect()),
        qPrintable(QStringLiteral("after %1: the caret (%2, %3) is out of the view (height %4)")
                       .arg(when)
                       .arg(tape.cursorRect().x())
                       .arg(tape.cursorRect().y())
                       .arg(tape.viewport()->height())));
  }

  static void Compare(QWidget& window, const QString& when) {
    const QImage shown =
        window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage fresh = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString difference = Differences(shown, fresh);
    if (difference.isEmpty()) return;
    // Named after the platform and the process, so that the offscreen and the X runs, which CTest
    // may run side by side, keep their pictures apart.
    const QString stem =
        QDir::temp().filePath(QStringLiteral("tape_repaint_%1_%2_")
                                  .arg(QGuiApplication::platformName(),
                                       QString::number(QCoreApplication::applicationPid())));
    shown.save(stem + QStringLiteral("shown.png"));
    fresh.save(stem + QStringLiteral("fresh.png"));
    QFAIL(qPrintable(
        QStringLiteral("after %1: %2 (pictures in %3*.png)").arg(when, difference, stem)));
  }
};

}  // namespace tarvenock::testing

QTEST_MAIN(tarvenock::testing::TapeRepaintTest)
#include "tape_repaint_test.moc"
