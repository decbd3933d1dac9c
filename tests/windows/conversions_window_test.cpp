// SPDX-License-Identifier: GPL-3.0-or-later
// The conversions window driven with real key and mouse events: its design, its states, its
// default button and messages, and what it takes from the tape.

#include <QPointer>
#include <QToolTip>

#include "tests/windows/tool_window_fixture.h"
#include "windows/tools/conversions_window.h"

namespace tarvenock::testing {
namespace {

// What the window shows: its two fields, its buttons' states and the focus.
struct ConvState {
  QString toConvert;
  QString converti;
  bool convEnabled;
  bool convDefault;
  bool clearEnabled;
  QString focus;
};

ConvState Read(TFormConv* w) {
  auto* conv = Part<QPushButton>(w, "bitConv");
  return {FieldText(w, "ToConvert"),
          FieldText(w, "Converti"),
          conv->isEnabled(),
          w->buttons().IsDefault(conv),
          Part<QPushButton>(w, "bitClear")->isEnabled(),
          FocusName()};
}

#define QCOMPARE_STATE(actual, expected)      \
  do {                                        \
    const ConvState a = (actual);             \
    const ConvState e = (expected);           \
    QCOMPARE(a.toConvert, e.toConvert);       \
    QCOMPARE(a.converti, e.converti);         \
    QCOMPARE(a.convEnabled, e.convEnabled);   \
    QCOMPARE(a.convDefault, e.convDefault);   \
    QCOMPARE(a.clearEnabled, e.clearEnabled); \
    QCOMPARE(a.focus, e.focus);               \
  } while (false)

const QString kRefusedPlus =
    QStringLiteral("The character '+' can't be used\r\nto enter valid hours or numbers.");

}  // namespace

class ConversionsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { f = std::make_unique<WindowFixture>(); }
  void cleanup() { f.reset(); }

  void designPlaceAndTabOrder() {
    f->Open();
    TFormConv* w = OpenByButton<TFormConv>(*f, "BitBtnConv");
    QCOMPARE(w->windowTitle(), QString("Conversions"));
    QCOMPARE(w->size(), QSize(157, 115));
    QCOMPARE(w->pos(), f->window->pos() + QPoint(188, 43));
    QCOMPARE(w->parentWidget(), f->window.get());  // owned: kept in front of the main window
    QVERIFY(!(w->windowFlags() & Qt::WindowStaysOnTopHint));
    QVERIFY(!w->isModal());
    CompareGlyphButtons(w, {
                               {"bitFermer", QRect(116, 83, 35, 25), "Close the dialog"},
                               {"bitConv", QRect(116, 3, 35, 25), "Launch conversion"},
                               {"bitClear", QRect(116, 29, 35, 25), "Clear all"},
                           });
    for (const char* name : {"bitFermer", "bitConv", "bitClear"}) {
      QVERIFY(!Part<QPushButton>(w, name)->autoDefault());
    }
    QCOMPARE(Part<QLineEdit>(w, "ToConvert")->geometry(), QRect(14, 29, 85, 21));
    QCOMPARE(Part<QLineEdit>(w, "Converti")->geometry(), QRect(14, 77, 85, 21));
    QVERIFY(Part<QLineEdit>(w, "Converti")->isReadOnly());
    QCOMPARE(Part<QLabel>(w, "Label1")->text(), QString("Convert :"));
    QCOMPARE(Part<QLabel>(w, "Label2")->text(), QString("Result :"));
    const QColor tips = QToolTip::palette().color(QPalette::ToolTipBase);
    QCOMPARE(Part<QLineEdit>(w, "ToConvert")->palette().color(QPalette::Base), tips);
    QCOMPARE(Part<QLineEdit>(w, "Converti")->palette().color(QPalette::Base), tips);

    // The tab stops: ToConvert, bitFermer, bitClear once it is enabled; Converti and bitConv never.
    Part<QPushButton>(w, "bitClear")->setEnabled(true);
    QStringList chain;
    for (int i = 0; i < 4; ++i) {
      chain << FocusName();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(chain, QStringList({"ToConvert", "bitFermer", "bitClear", "ToConvert"}));
  }

  // The window's state table, step by step, on an empty tape.
  void statesOnAnEmptyTape() {
    f->Open();
    TFormConv* w = OpenByButton<TFormConv>(*f, "BitBtnConv");
    QLineEdit* input = Part<QLineEdit>(w, "ToConvert");
    QCOMPARE_STATE(Read(w), (ConvState{"", "", false, false, false, "ToConvert"}));

    // Enter with nothing to convert: the message, the input keeps the focus.
    QTest::keyClick(input, Qt::Key_Return);
    QCOMPARE(f->dialogs.shown().size(), std::size_t{1});
    QCOMPARE(Text(f->dialogs.shown()[0]), QString("First you have to tape a data to convert !"));
    QCOMPARE(AskedPosition(f->dialogs.shown()[0]), w->pos() + QPoint(15, 15));
    QCOMPARE_STATE(Read(w), (ConvState{"", "", false, false, false, "ToConvert"}));

    // A refused character: the filter's message at the window's corner, and still the launch.
    QTest::keyClick(input, '+');
    QCOMPARE(f->dialogs.shown().size(), std::size_t{2});
    QCOMPARE(Text(f->dialogs.shown()[1]), kRefusedPlus);
    QCOMPARE(AskedPosition(f->dialogs.shown()[1]), w->pos());
    QCOMPARE_STATE(Read(w), (ConvState{"", "", true, true, false, "ToConvert"}));

    // "." is the decimal separator; the letters of the numpad are digits.
    QTest::keyClicks(input, "7.5");
    QCOMPARE_STATE(Read(w), (ConvState{"7,5", "", true, true, false, "ToConvert"}));
    QTest::keyClick(input, '=');  // launches like Enter, and is never typed
    QCOMPARE_STATE(Read(w), (ConvState{"7,5", "7h30", false, false, true, "bitFermer"}));

    Part<QPushButton>(w, "bitClear")->click();
    QCOMPARE_STATE(Read(w), (ConvState{"", "", false, false, false, "ToConvert"}));
    QTest::keyClicks(input, "uh");  // u is 4 on the numpad
    QCOMPARE_STATE(Read(w), (ConvState{"4h", "", true, true, false, "ToConvert"}));
    QTest::keyClick(input, Qt::Key_Return);
    QCOMPARE_STATE(Read(w), (ConvState{"4h", "4,00", false, false, true, "bitFermer"}));

    // Escape does nothing; Enter on the focused close button releases the window.
    QPointer<TFormConv> guard(w);
    QTest::keyClick(Part<QPushButton>(w, "bitFermer"), Qt::Key_Escape);
    QVERIFY(w->isVisible());
    QTest::keyClick(Part<QPushButton>(w, "bitFermer"), Qt::Key_Return);
    QTRY_VERIFY(guard.isNull());
  }

  // The window has no cancel button: Escape is a character for the filter, like Ctrl+Enter's line
  // feed; neither converts.
  void escapeAndCtrlEnterAreRefusedCharacters() {
    f->Open();
    QTest::keyClicks(f->Tape(), "7h30");
    TFormConv* w = OpenByButton<TFormConv>(*f, "BitBtnConv");
    QLineEdit* input = Part<QLineEdit>(w, "ToConvert");
    QTest::keyClick(input, Qt::Key_Escape);
    QTest::keyClick(input, Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(f->dialogs.shown().size(), std::size_t{2});
    QCOMPARE(Text(f->dialogs.shown()[0]),
             QString("The character '\x1b' can't be used\r\nto enter valid hours or numbers."));
    QCOMPARE(Text(f->dialogs.shown()[1]),
             QString("The character '\n' can't be used\r\nto enter valid hours or numbers."));
    QCOMPARE_STATE(Read(w), (ConvState{"7h30", "", true, true, false, "ToConvert"}));
    QTest::keyClick(input, Qt::Key_Return, Qt::ShiftModifier);  // Shift+Enter is Enter
    QCOMPARE(FieldText(w, "Converti"), QString("7,50"));
  }

  void theTapesLastLineIsTheInputAtEveryActivation() {
    f->Open();
    QTest::keyClicks(f->Tape(), "7h30+1h45");
    QTest::keyClick(f->Tape(), Qt::Key_Return);
    TFormConv* w = OpenByButton<TFormConv>(*f, "BitBtnConv");
    QCOMPARE_STATE(Read(w), (ConvState{"9h15", "", true, true, false, "ToConvert"}));
    QTest::keyClick(Part<QLineEdit>(w, "ToConvert"), Qt::Key_Return);
    QCOMPARE_STATE(Read(w), (ConvState{"9h15", "9,25", false, false, true, "bitFermer"}));

    // Back from the main window: what was typed and the result are gone.
    QTest::keyClicks(f->Tape(), "+");  // the tape now ends with a line break after 9h15
    Reactivate(*f, w);
    QCOMPARE_STATE(Read(w), (ConvState{"9h15", "", true, true, true, "bitFermer"}));
    QTest::keyClicks(Part<QLineEdit>(w, "ToConvert"), "1");
    Reactivate(*f, w);
    QCOMPARE(FieldText(w, "ToConvert"), QString("9h15"));

    // An empty tape empties the window.
    f->Control<QPushButton>("BitBtnClear")->click();
    Reactivate(*f, w);
    QCOMPARE_STATE(Read(w), (ConvState{"", "", true, true, false, "ToConvert"}));
  }

  void anInputThatCannotBeReadLeavesTheWindowAsItWas() {
    f->Open();
    TFormConv* w = OpenByButton<TFormConv>(*f, "BitBtnConv");
    QTest::keyClicks(Part<QLineEdit>(w, "ToConvert"), "1h2h3");
    QTest::keyClick(Part<QLineEdit>(w, "ToConvert"), Qt::Key_Return);
    QCOMPARE(f->dialogs.shown().size(), std::size_t{1});
    QCOMPARE(f->dialogs.shown()[0].kind, DialogKind::Error);
    QCOMPARE(Text(f->dialogs.shown()[0]),
             QString("'2h3' n'est pas une valeur enti\u00e8re correcte."));
    QCOMPARE_STATE(Read(w), (ConvState{"1h2h3", "", true, true, false, "ToConvert"}));
  }

  void twoWindowsAtOnceAndTheCloseBoxReleasesOne() {
    f->Open();
    QTest::keyClicks(f->Tape(), "7h30");
    TFormConv* first = OpenByButton<TFormConv>(*f, "BitBtnConv");
    TFormConv* second = OpenByButton<TFormConv>(*f, "BitBtnConv");
    QVERIFY(first != second);
    QCOMPARE(second->pos(), first->pos());
    QCOMPARE(FieldText(second, "ToConvert"), QString("7h30"));
    QCOMPARE(FocusName(), QString("ToConvert"));
    QCOMPARE(f->Tape(), f->window->focusWidget());  // the main window's focus went back to the tape

    QPointer<TFormConv> closed(second);
    second->close();
    QTRY_VERIFY(closed.isNull());
    QVERIFY(first->isVisible());
  }

 private:
  std::unique_ptr<WindowFixture> f;
};

}  // namespace tarvenock::testing

QTEST_MAIN(tarvenock::testing::ConversionsWindowTest)
#include "conversions_window_test.moc"
