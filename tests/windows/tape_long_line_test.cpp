// SPDX-License-Identifier: GPL-3.0-or-later
// A line many times wider than the tape, typed key by key: it stays one line for the engine, the
// screen reader and the clipboard; on screen it wraps anywhere into rows that are full but for the
// last and all end at the same right edge, in reading order, also once the tape font has changed;
// the caret stays at its end and in view.
//
// The rows are read from the characters' rectangles that the screen reader gets, so the test holds
// whatever the tape does inside to lay the line out.

#include <QAccessible>
#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <cstdint>
#include <vector>

#include "tape/kept_tape_file.h"
#include "tape/memory_tape.h"
#include "tape/tape_export.h"
#include "tests/windows/window_fixture.h"

namespace tarvenock::testing {
namespace {

// One row of the line on screen: where it stands and how many characters it holds.
struct Row {
  int top = 0;
  int left = 0;
  int right = 0;
  int count = 0;
};

// The rows of the characters [from, from + length) of the tape's text, in reading order. Fails
// (empty) when a character is neither just right of the one before on its row nor first on a row
// below it.
std::vector<Row> RowsOnScreen(QAccessibleTextInterface* text, int length, int from = 0) {
  std::vector<Row> rows;
  for (int i = from; i < from + length; ++i) {
    const QRect r = text->characterRect(i);
    if (!rows.empty() && r.top() == rows.back().top) {
      if (std::abs(r.left() - rows.back().right) > 1) return {};
      rows.back().right = r.right() + 1;
      ++rows.back().count;
      continue;
    }
    if (!rows.empty() && r.top() <= rows.back().top) return {};
    rows.push_back({r.top(), r.left(), r.right() + 1, 1});
  }
  return rows;
}

// The tape's one line of `length` characters on screen: rows in reading order, full but for the
// last (one more digit would not fit), all ending at the same right edge, one line height apart;
// the caret at the right edge, on the row of the last digit, inside the view scrolled to the end.
void ExpectRows(TapeEdit* tape, int length, int from = 0) {
  QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(tape)->textInterface();
  const std::vector<Row> rows = RowsOnScreen(text, length, from);
  QVERIFY2(!rows.empty(), "characters out of reading order");
  const qreal digit = QFontMetricsF(tape->font()).horizontalAdvance(QLatin1Char('0'));
  const qreal room = tape->viewport()->width() - 2 * tape->document()->documentMargin();
  const int perRow = static_cast<int>(room / digit);
  const qreal lineHeight = QFontMetricsF(tape->font()).height();
  QCOMPARE(static_cast<int>(rows.size()), (length + perRow - 1) / perRow);
  for (std::size_t k = 0; k < rows.size(); ++k) {
    if (k + 1 < rows.size()) QCOMPARE(rows[k].count, perRow);
    QVERIFY2(std::abs(rows[k].right - rows.front().right) <= 1, "a row off the right edge");
    // Rows one line height apart (a fractional height rounds to either side).
    if (k > 0)
      QVERIFY2(std::abs(rows[k].top - rows[k - 1].top - lineHeight) <= 1, "a row out of step");
  }
}

void ExpectRowsAndCaret(TapeEdit* tape, int length) {
  ExpectRows(tape, length);
  if (QTest::currentTestFailed()) return;

  const QRect caret = tape->cursorRect();
  QVERIFY(tape->viewport()->rect().contains(caret));
  QTextCursor beforeLast = tape->textCursor();
  beforeLast.setPosition(tape->PositionAt(length - 1));
  QCOMPARE(caret.top(), tape->cursorRect(beforeLast).top());
  const qreal rightEdge = tape->viewport()->width() - tape->document()->documentMargin();
  QVERIFY2(std::abs(caret.left() - rightEdge) <= 2, "the caret is not after the last digit");
  QCOMPARE(tape->verticalScrollBar()->value(), tape->verticalScrollBar()->maximum());
}

QString Digits(int length) {
  QString digits;
  for (int i = 0; i < length; ++i) digits += QChar(u'0' + (i * 7 + 3) % 10);
  return digits;
}

QAccessibleTextInterface* ReadAloud(TapeEdit* tape) {
  return QAccessible::queryAccessibleInterface(tape)->textInterface();
}

// The offset in the text of a place on the tape.
int OffsetOf(const MemoryTape& tape, TapePosition place) {
  int offset = 0;
  for (int i = 0; i < place.line; ++i) offset += static_cast<int>(tape.GetLine(i).size()) + 1;
  return offset + place.column;
}

}  // namespace

class TapeLongLineTest : public QObject {
  Q_OBJECT

 private slots:
  // The program has one tape, the first of its process: it reads as the later ones of a test do, a
  // folded line as one line, and a point anywhere on a row names the place nearest to it.
  void initTestCase() {
    TapeEdit first;
    MemoryTape lines(ToStdString(Digits(3 * kFoldLength)));
    first.resize(185, 351);
    first.Show(lines);
    first.show();
    QVERIFY(QTest::qWaitForWindowExposed(&first));
    QVERIFY(first.HasFolds());
    QAccessibleTextInterface* text = ReadAloud(&first);
    QCOMPARE(text->characterCount(), 3 * kFoldLength);
    QCOMPARE(text->text(0, text->characterCount()), Digits(3 * kFoldLength));
    // Left of the last row's digits, in the view's margin: the row's first place.
    const QRect last = text->characterRect(3 * kFoldLength - 1);
    const QPoint margin(first.viewport()->mapToGlobal(QPoint(1, 0)).x(), last.center().y());
    const int offset = text->offsetAtPoint(margin);
    QVERIFY2(offset > 2 * kFoldLength && offset < 3 * kFoldLength,
             qPrintable(QString::number(offset)));
  }

  void init() { f = std::make_unique<WindowFixture>(); }
  void cleanup() { f.reset(); }

  void longLineWrapsIntoFullRowsWithTheCaretAtItsEnd_data() {
    QTest::addColumn<int>("length");
    QTest::newRow("a few rows") << 60;
    QTest::newRow("many screens") << 1500;
  }

  void longLineWrapsIntoFullRowsWithTheCaretAtItsEnd() {
    QFETCH(int, length);
    f->Open();
    TapeEdit* tape = f->Tape();
    tape->setFocus();
    // Typed key by key, with one backspace on the way: the line is edited as well as lengthened.
    QString digits;
    for (int i = 0; i < length; ++i) digits += QChar(u'0' + (i * 7 + 3) % 10);
    TypeText(tape, digits.left(length / 2) + QLatin1Char('9'));
    QTest::keyClick(tape, Qt::Key_Backspace);
    TypeText(tape, digits.mid(length / 2));
    QCoreApplication::processEvents();

    // One line, the same for the engine, the widget and the screen reader.
    QCOMPARE(f->window->tapeLines().LineCount(), 1);
    QCOMPARE(QString::fromStdString(f->window->tapeLines().GetLine(0)), digits);
    QCOMPARE(tape->toPlainText(), digits);
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(tape)->textInterface();
    QVERIFY(text != nullptr);
    QCOMPARE(text->characterCount(), length);
    QCOMPARE(text->text(0, length), digits);
    QCOMPARE(text->cursorPosition(), length);

    ExpectRowsAndCaret(tape, length);
    if (QTest::currentTestFailed()) return;

    // A larger tape font lays the line out again, as the next key shows it.
    QFont larger = tape->font();
    if (larger.pixelSize() > 0) {
      larger.setPixelSize(larger.pixelSize() * 3 / 2);
    } else {
      larger.setPointSizeF(larger.pointSizeF() * 1.5);
    }
    f->window->SetTapeFont(larger, tape->palette().color(QPalette::Text));
    TypeText(tape, QStringLiteral("4"));
    digits += QLatin1Char('4');
    QCOMPARE(text->text(0, length + 1), digits);
    ExpectRowsAndCaret(tape, length + 1);
    if (QTest::currentTestFailed()) return;

    // Copied whole, it is the digits alone.
    tape->selectAll();
    tape->copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), digits);
  }

  // A Backspace with the caret at the start of any row (a fold among them) removes the digit
  // before it, and the rows stay full; the line still reads as one.
  void backspaceAtTheStartOfARowRemovesTheDigitBeforeIt() {
    f->Open();
    TapeEdit* tape = f->Tape();
    tape->setFocus();
    QString digits = Digits(700);
    TypeText(tape, digits);
    QAccessibleTextInterface* text = ReadAloud(tape);
    int rowStart = 1;
    for (int rows = 0; rows < 12 && rowStart < digits.size(); ++rowStart) {
      if (text->characterRect(rowStart).top() == text->characterRect(rowStart - 1).top()) continue;
      ++rows;
      text->setCursorPosition(rowStart);
      QTest::keyClick(tape, Qt::Key_Backspace);
      digits.remove(rowStart - 1, 1);
      QCOMPARE(QString::fromStdString(f->window->tapeLines().GetLine(0)), digits);
      QCOMPARE(text->text(0, text->characterCount()), digits);
      QCOMPARE(text->cursorPosition(), rowStart - 1);
      ExpectRows(tape, static_cast<int>(digits.size()));
      if (QTest::currentTestFailed()) return;
    }
    // Emptied from the end back over many rows, it is one line all along.
    tape->moveCursor(QTextCursor::End);
    for (int k = 0; k < 200; ++k) QTest::keyClick(tape, Qt::Key_Backspace);
    digits.chop(200);
    QCOMPARE(QString::fromStdString(f->window->tapeLines().GetLine(0)), digits);
    QCOMPARE(f->window->tapeLines().LineCount(), 1);
    ExpectRowsAndCaret(tape, static_cast<int>(digits.size()));
  }

  // The caret walks the line one character a step both ways, never resting twice at one place,
  // and a part copied across rows is that part alone.
  void theCaretStepsOneCharacterAtATimeAndAPartCopiesAsItReads() {
    f->Open();
    TapeEdit* tape = f->Tape();
    tape->setFocus();
    const QString digits = Digits(400);
    TypeText(tape, digits);
    QAccessibleTextInterface* text = ReadAloud(tape);
    for (int k = 1; k <= 400; ++k) {
      QTest::keyClick(tape, Qt::Key_Left);
      QCOMPARE(text->cursorPosition(), 400 - k);
    }
    for (int k = 1; k <= 400; ++k) {
      QTest::keyClick(tape, Qt::Key_Right, Qt::ShiftModifier);
      QCOMPARE(text->cursorPosition(), k);
    }
    int start = 0;
    int end = 0;
    text->selection(0, &start, &end);
    QCOMPARE(end - start, 400);

    text->setSelection(0, 95, 333);
    tape->copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), digits.mid(95, 333 - 95));
  }

  // A wider tape lays the line out in longer rows, still full but for the last.
  void aResizedTapeKeepsItsRowsFull() {
    f->Open();
    TapeEdit* tape = f->Tape();
    tape->setFocus();
    const QString digits = Digits(900);
    TypeText(tape, digits);
    for (const int more : {53, -71}) {
      tape->resize(tape->width() + more, tape->height());
      QCoreApplication::processEvents();
      QCOMPARE(ReadAloud(tape)->text(0, 900), digits);
      ExpectRows(tape, 900);
      if (QTest::currentTestFailed()) return;
    }
    TypeText(tape, QStringLiteral("1"));
    ExpectRowsAndCaret(tape, 901);
  }

  // Kept between runs and saved, the line is one line.
  void aLongLineIsKeptAndSavedAsOneLine() {
    const std::string kept = f->dir.File("Quorvane.tape");
    f->virtualPadDefault = false;
    f->Open();
    f->window->KeepTapeIn(kept);
    TapeEdit* tape = f->Tape();
    tape->setFocus();
    const QString digits = Digits(500);
    TypeText(tape, digits);
    QTest::keyClick(tape, Qt::Key_Return);
    QCOMPARE(CountedLines(f->window->tapeLines()).front(), digits.toStdString());
    f->window->close();
    f->window.reset();
    const KeptTapeStart start = ReadKeptTape(kept);
    QVERIFY(start.state.has_value());
    QCOMPARE(QString::fromStdString(start.state->text).split(QLatin1Char('\n')).front(), digits);
  }

  // A subtotal far wider than the screen is shown and described cut in its middle, while the
  // engine computes with all of it.
  void aHugeSubtotalIsShownCutAndComputedWhole() {
    f->virtualPadDefault = false;
    f->Open();
    TapeEdit* tape = f->Tape();
    tape->setFocus();
    f->window->tapeLines().SetText(std::string(3000, '1'));
    QTest::keyClick(tape, '+');
    const QString shown = f->LabelText("sousTotal");
    const int screen = QGuiApplication::primaryScreen()->availableGeometry().width();
    QVERIFY2(f->Control<QLabel>("sousTotal")->fontMetrics().horizontalAdvance(shown) <= screen,
             qPrintable(QStringLiteral("%1 characters").arg(shown.size())));
    QVERIFY(shown.startsWith(QStringLiteral("1111")));
    QCOMPARE(shown.count(QChar(0x2026)), 1);
    QCOMPARE(f->Control<QLabel>("sousTotal")->accessibleDescription(), shown);
    QCOMPARE(f->window->Subtotal().size(), std::size_t{3000 + 3});

    QTest::keyClick(tape, '1');
    QTest::keyClick(tape, Qt::Key_Return);
    QVERIFY(f->dialogs.shown().empty());
    QCOMPARE(f->TapeLines().last(), QString("1,11111111111111E2999"));
  }

  // The engine's operations, long lines and short ones mixed, at the caret wherever it is: the
  // tape reads the same as its copy in memory after each of them, and every line stands in full
  // rows at the end.
  void theTapeReadsAsItsCopyInMemoryWhateverTheEngineDoes() {
    f->Open();
    TapeEdit* tape = f->Tape();
    MemoryTape& model = f->window->tapeLines();
    MemoryTape copy;
    QAccessibleTextInterface* text = ReadAloud(tape);
    std::uint32_t seed = 12345;
    const auto next = [&seed](std::uint32_t below) {
      seed = seed * 1103515245U + 12345U;
      return static_cast<int>((seed >> 8) % below);
    };
    const auto digits = [&next](int length) {
      std::string s;
      for (int k = 0; k < length; ++k) s += static_cast<char>('0' + next(10));
      return s;
    };
    for (int step = 0; step < 400; ++step) {
      const int lines = copy.LineCount();
      const int op = next(20);
      std::string what;
      if (op < 8) {
        const char32_t key = op < 5   ? static_cast<char32_t>(U'0' + next(10))
                             : op < 7 ? U'\b'
                                      : U'\n';
        what = "key " + std::to_string(static_cast<int>(key));
        tape->GiveCaret();
        model.TypeKey(key);
        copy.TypeKey(key);
      } else if (op < 11) {
        const int line = lines == 0 ? -1 : next(static_cast<std::uint32_t>(lines + 1));
        const std::string s = digits(next(2) == 0 ? next(20) : 150 + next(500));
        what = "put " + std::to_string(line) + " of " + std::to_string(s.size());
        model.PutLine(line, s);
        copy.PutLine(line, s);
      } else if (op < 13) {
        const std::string s = digits(next(2) == 0 ? next(20) : 150 + next(500));
        what = "append of " + std::to_string(s.size());
        model.AppendLine(s);
        copy.AppendLine(s);
      } else if (op < 14) {
        const int line = lines == 0 ? -1 : next(static_cast<std::uint32_t>(lines));
        what = "delete " + std::to_string(line);
        model.DeleteLine(line);
        copy.DeleteLine(line);
      } else if (op < 15) {
        // As a paste types, key after key.
        const std::string s = digits(150 + next(300));
        what = "typed " + std::to_string(s.size());
        tape->GiveCaret();
        for (const char c : s + "\n" + digits(5)) {
          model.TypeKey(static_cast<char32_t>(c));
          copy.TypeKey(static_cast<char32_t>(c));
        }
      } else {
        // The caret somewhere, as a click or the screen reader puts it.
        const int line = next(static_cast<std::uint32_t>(lines + 1));
        const int column = next(static_cast<std::uint32_t>(copy.GetLine(line).size() + 1));
        what = "caret " + std::to_string(line) + ":" + std::to_string(column);
        copy.SetCaret({line, column});
        text->setCursorPosition(OffsetOf(copy, copy.Caret()));
      }
      QCoreApplication::processEvents();
      const QByteArray at = QByteArray::fromStdString("step " + std::to_string(step) + ", " + what);
      QVERIFY2(ToStdString(tape->toPlainText()) == copy.Text(), at.constData());
      QVERIFY2(f->window->tapeLines().LineCount() == copy.LineCount(), at.constData());
      for (int i = 0; i < copy.LineCount(); ++i) {
        QVERIFY2(f->window->tapeLines().GetLine(i) == copy.GetLine(i), at.constData());
      }
      QVERIFY2(text->characterCount() == static_cast<int>(copy.Text().size()), at.constData());
      QVERIFY2(text->cursorPosition() == OffsetOf(copy, copy.Caret()), at.constData());
    }
    int from = 0;
    for (int i = 0; i < copy.LineCount(); ++i) {
      const int length = static_cast<int>(copy.GetLine(i).size());
      if (length > 0) ExpectRows(tape, length, from);
      if (QTest::currentTestFailed()) return;
      from += length + 1;
    }
  }

 private:
  std::unique_ptr<WindowFixture> f;
};

}  // namespace tarvenock::testing

QTEST_MAIN(tarvenock::testing::TapeLongLineTest)
#include "tape_long_line_test.moc"
