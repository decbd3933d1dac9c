// SPDX-License-Identifier: GPL-3.0-or-later
// The duration window driven with real key and mouse events: its design, its state table, the
// field-exit rule, the default and cancel buttons, and sending to the three kinds of tape.

#include <QPointer>
#include <QToolTip>

#include "tests/windows/modal_box.h"
#include "tests/windows/tool_window_fixture.h"
#include "windows/adapters/message_boxes.h"
#include "windows/tools/duration_window.h"

namespace tarvenock::testing {
namespace {

const QString kClockMessage = QStringLiteral("You must enter an hour\r\nbetween 0h00 and 23h59 !!");

// What the window shows, as one line: the texts of the four fields with "-" for a disabled one,
// then the enabled buttons (C calculate, S send, E clear), the default ones (c, f close), and the
// focused control.
QString Read(TFormDuree* w) {
  QStringList parts;
  for (const char* name : {"editDebut", "editFin", "spinJour", "editDuree"}) {
    auto* field = Part<QLineEdit>(w, name);
    parts << (field->isEnabled() ? "[" + field->text() + "]" : "-" + field->text());
  }
  QString enabled;
  if (Part<QPushButton>(w, "bitCalculer")->isEnabled()) enabled += "C";
  if (Part<QPushButton>(w, "bitEnvoyer")->isEnabled()) enabled += "S";
  if (Part<QPushButton>(w, "bitEffacer")->isEnabled()) enabled += "E";
  parts << (enabled.isEmpty() ? "." : enabled);
  QString defaults;
  if (w->buttons().IsDefault(Part<QPushButton>(w, "bitCalculer"))) defaults += "c";
  if (w->buttons().IsDefault(Part<QPushButton>(w, "bitFermer"))) defaults += "f";
  parts << (defaults.isEmpty() ? "." : defaults);
  parts << FocusName();
  return parts.join(' ');
}

// Types keys into the focused control; "\r" is Enter, "\x1b" Escape, "\t" Tab, "\b" backspace.
void Type(const QString& keys) {
  for (const QChar c : keys) {
    QWidget* focus = QApplication::focusWidget();
    if (c == '\r') {
      QTest::keyClick(focus, Qt::Key_Return);
    } else if (c == '\x1b') {
      QTest::keyClick(focus, Qt::Key_Escape);
    } else if (c == '\t') {
      QTest::keyClick(focus, Qt::Key_Tab);
    } else if (c == '\b') {
      QTest::keyClick(focus, Qt::Key_Backspace);
    } else {
      QTest::keyClick(focus, c.toLatin1());
    }
  }
}

const QString kCleared = "[] - -0 - . . editDebut";

}  // namespace

class DurationWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { f = std::make_unique<WindowFixture>(); }
  void cleanup() { f.reset(); }

  void designAndPlace() {
    f->Open();
    TFormDuree* w = OpenByButton<TFormDuree>(*f, "bitBDuree");
    QCOMPARE(w->windowTitle(), QString("Duration of a work"));
    QCOMPARE(w->size(), QSize(173, 129));
    QCOMPARE(w->pos(), f->window->pos() + QPoint(188, 99));
    QCOMPARE(w->parentWidget(), f->window.get());
    QVERIFY(!(w->windowFlags() & Qt::WindowStaysOnTopHint));
    const struct {
      const char* name;
      QRect place;
      int maxLength;
    } fields[] = {
        {"editDebut", QRect(13, 24, 40, 21), 5},
        {"editFin", QRect(73, 24, 40, 21), 5},
        {"spinJour", QRect(88, 54, 25, 21), 3},
        {"editDuree", QRect(58, 88, 55, 21), 32767},
    };
    const QColor tips = QToolTip::palette().color(QPalette::ToolTipBase);
    for (const auto& field : fields) {
      auto* edit = Part<QLineEdit>(w, field.name);
      QCOMPARE(edit->geometry(), field.place);
      QCOMPARE(edit->maxLength(), field.maxLength);
      QCOMPARE(edit->palette().color(QPalette::Base), tips);
    }
    QVERIFY(Part<QLineEdit>(w, "editDuree")->isReadOnly());
    QCOMPARE(Part<QLineEdit>(w, "editDebut")->toolTip(),
             QString("Enter a '24-hours' format hours and minutes"));
    CompareGlyphButtons(w,
                        {
                            {"bitCalculer", QRect(132, 4, 35, 25),
                             "Calculate the duration between 'Sart' and 'End' hours"},
                            {"bitEnvoyer", QRect(132, 30, 35, 25), "Send the result to calculator"},
                            {"bitEffacer", QRect(132, 56, 35, 25), "Clear all"},
                            {"bitFermer", QRect(132, 95, 35, 25), "Close the dialog"},
                        });
    for (const auto& [name, text] : {std::pair{"Label1", "Start : "},
                                     {"Label2", "End :"},
                                     {"Label4", "Ending day :"},
                                     {"Label5", "D+"},
                                     {"Label3", "Duration :"}}) {
      QCOMPARE(Part<QLabel>(w, name)->text(), QString(text));
    }
    QCOMPARE(Read(w), kCleared);
    QCOMPARE(f->window->focusWidget(), f->Tape());
  }

  // The state table, one step per row: the keys typed into the focused control, then what the
  // window shows.
  void stateTable() {
    const struct {
      const char* keys;
      const char* state;
    } steps[] = {
        {"", "[] - -0 - . . editDebut"},
        {"2", "[2] [] -0 - . . editDebut"},
        {"2h\r", "[22h00] [] -0 - . . editFin"},  // leaving normalises the time
        {"6h", "[22h00] [6h] [0] - . . editFin"},
        {"\r", "[22h00] [6h00] [0] - . . spinJour"},
        {"1", "[22h00] [6h00] [1] [] C c spinJour"},  // the 0 was selected: typing replaces it
        {"\r", "[22h00] [6h00] [1] [8h00] SE f bitFermer"},
        {"\x1b", "[] - -0 - . . editDebut"},  // Escape clicks the enabled Clear
        {"\x1b", "[] - -0 - . . editDebut"},  // and does nothing while it is disabled
        {"8h\r17h30\r=", "[8h00] [17h30] [0] [9h30] SE f bitFermer"},  // "=" calculates
        {"\x1b"
         "22h\r6h\r",
         "[22h00] [6h00] [0] - . . spinJour"},
        {"=", "[22h00] [6h00] [0] [-16h00] SE f bitFermer"},
    };
    f->Open();
    TFormDuree* w = OpenByButton<TFormDuree>(*f, "bitBDuree");
    for (const auto& step : steps) {
      Type(QString::fromUtf8(step.keys));
      QCOMPARE(Read(w), QString::fromUtf8(step.state));
    }
    QVERIFY(f->dialogs.shown().empty());
  }

  void defaultButtonsAfterACalculation() {
    f->Open();
    TFormDuree* w = OpenByButton<TFormDuree>(*f, "bitBDuree");
    Type("8h\r17h\r=");
    QCOMPARE(Read(w), QString("[8h00] [17h00] [0] [9h00] SE f bitFermer"));
    // A character in the day offset makes Calculate the default again, before Close.
    Part<QLineEdit>(w, "spinJour")->setFocus();
    Type("1");
    QCOMPARE(Read(w), QString("[8h00] [17h00] [01] [9h00] CSE cf spinJour"));
    Type("\x1b");  // Clear keeps Calculate enabled and default
    QCOMPARE(Read(w), QString("[] - -0 - C c editDebut"));
    Type("\r");  // so Enter in the empty start field calculates: two empty times fail
    QCOMPARE(f->dialogs.shown().size(), std::size_t{1});
    QCOMPARE(f->dialogs.shown()[0].kind, DialogKind::Error);
    QCOMPARE(Text(f->dialogs.shown()[0]), QString("'' n'est pas une valeur flottante correcte."));
    QCOMPARE(Read(w), QString("[] - -0 - C c editDebut"));

    // With Close the only default button, Enter in a field releases the window.
    w = OpenByButton<TFormDuree>(*f, "bitBDuree");
    Type("8h\r9h\r=");
    QCOMPARE(Read(w), QString("[8h00] [9h00] [0] [1h00] SE f bitFermer"));
    Part<QLineEdit>(w, "editDebut")->setFocus();
    QPointer<TFormDuree> guard(w);
    Type("\r");
    QTRY_VERIFY(guard.isNull());
  }

  void fieldExitRuleAndRefusals() {
    f->Open();
    TFormDuree* w = OpenByButton<TFormDuree>(*f, "bitBDuree");
    const QPoint place = w->pos() + QPoint(30, 20);
    Type("8\t");  // not a clock time: the message, the field emptied and focused again
    QCOMPARE(f->dialogs.shown().size(), std::size_t{1});
    QCOMPARE(Text(f->dialogs.shown()[0]), kClockMessage);
    QCOMPARE(AskedPosition(f->dialogs.shown()[0]), place);
    QCOMPARE(Read(w), QString("[] [] -0 - . . editDebut"));

    // A text set by the program is not checked: leaving the emptied field says nothing.
    Type("\t");
    QCOMPARE(f->dialogs.shown().size(), std::size_t{1});
    QCOMPARE(FocusName(), QString("editFin"));
    Type("7h75\t");  // the end field, the same rule
    QCOMPARE(f->dialogs.shown().size(), std::size_t{2});
    QCOMPARE(Text(f->dialogs.shown()[1]), kClockMessage);
    QCOMPARE(FocusName(), QString("editFin"));

    // A refused character shows the filter's message; the day offset drops . h H silently.
    Type("+");
    QCOMPARE(f->dialogs.shown().size(), std::size_t{3});
    QCOMPARE(Text(f->dialogs.shown()[2]),
             QString("The character '+' can't be used\r\nto enter valid hours or numbers."));
    QCOMPARE(AskedPosition(f->dialogs.shown()[2]), w->pos());
    Part<QLineEdit>(w, "spinJour")->setFocus();
    Type(".hH");
    QCOMPARE(f->dialogs.shown().size(), std::size_t{3});
    QCOMPARE(Read(w), QString("[] [] [0] [] . . spinJour"));

    // An empty day offset fails the calculation and leaves the window as it was.
    Type("\b");
    const QString before = Read(w);
    Type("\r");
    QCOMPARE(f->dialogs.shown().size(), std::size_t{4});
    QCOMPARE(Text(f->dialogs.shown()[3]), QString("'' n'est pas une valeur flottante correcte."));
    QCOMPARE(Read(w), before);
  }

  void sendOnTheThreeKindsOfTape() {
    const struct {
      const char* tape;
      QStringList after;
    } cases[] = {
        {"", {"8h00"}},
        {"7h30+", {"7h30", "8h00"}},
        {"7h30", {"7h30"}},  // the last line holds text: the tape does not change
    };
    for (const auto& c : cases) {
      WindowFixture fixture;
      fixture.Open();
      QTest::keyClicks(fixture.Tape(), c.tape);
      TFormDuree* w = OpenByButton<TFormDuree>(fixture, "bitBDuree");
      Type("22h\r6h\r1\r");
      QTest::mouseClick(Part<QPushButton>(w, "bitEnvoyer"), Qt::LeftButton);
      QCOMPARE(fixture.TapeLines(), c.after);
      QCOMPARE(fixture.window->engine().Keys(), std::string("C"));
      QVERIFY(!Part<QPushButton>(w, "bitEnvoyer")->isEnabled());
      WaitUntilActive(fixture.window.get());
      QCOMPARE(FocusName(), QString("Donnees"));
      QCOMPARE(fixture.LabelText("Keys"), QString("C"));
      QVERIFY(w->isVisible());
      // Coming back clears the window.
      w->activateWindow();
      WaitUntilActive(w);
      QCOMPARE(Read(w), kCleared);
    }
  }

  void tabOrder() {
    f->Open();
    TFormDuree* w = OpenByButton<TFormDuree>(*f, "bitBDuree");
    Type("8h\r9h\r=");  // every control enabled but Calculate
    Part<QPushButton>(w, "bitCalculer")->setEnabled(true);
    Part<QLineEdit>(w, "editDebut")->setFocus();
    QStringList chain;
    for (int i = 0; i < 9; ++i) {
      chain << FocusName();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(chain, QStringList({"editDebut", "editFin", "spinJour", "editDuree", "bitCalculer",
                                 "bitEnvoyer", "bitEffacer", "bitFermer", "editDebut"}));
  }

  // Neither the window's own message boxes nor another program taking the focus for a while make
  // the window active again: what the user typed stays.
  void comingBackFromItsOwnBoxOrAnotherProgramKeepsTheInput() {
    f->Open();
    QtMessageDialogs real(f->window.get());
    WindowContext context = f->window->toolContext();
    context.dialogs = &real;
    TFormDuree* w = TFormDuree::bitBDureeClick(context);
    WaitUntilActive(w);
    Type("22h\r7h75");
    QString answered;
    OnNextModalBox([&](QMessageBox& box) {
      answered = box.text();
      box.button(QMessageBox::Ok)->click();
    });
    Type("\t");  // leaving the end field: the clock-time message in a real box
    QCOMPARE(answered, QString("You must enter an hour\nbetween 0h00 and 23h59 !!"));
    w->activateWindow();
    WaitUntilActive(w);
    QCOMPARE(Read(w), QString("[22h00] [] [0] - . . editFin"));

    Type("6h");
    emit qGuiApp->focusWindowChanged(nullptr);  // another program has the focus
    emit qGuiApp->focusWindowChanged(w->windowHandle());
    QCOMPARE(Read(w), QString("[22h00] [6h] [0] - . . editFin"));
  }

  void closeBoxReleasesTheWindowAndTwoStayApart() {
    f->Open();
    TFormDuree* first = OpenByButton<TFormDuree>(*f, "bitBDuree");
    TFormDuree* second = OpenByButton<TFormDuree>(*f, "bitBDuree");
    QCOMPARE(second->pos(), first->pos());
    Type("8h");
    QCOMPARE(FieldText(second, "editDebut"), QString("8h"));
    QCOMPARE(FieldText(first, "editDebut"), QString());
    QPointer<TFormDuree> closed(second);
    second->close();
    QTRY_VERIFY(closed.isNull());
    QVERIFY(first->isVisible());
    QVERIFY(f->dialogs.shown().empty());  // closing is not leaving the field
  }

 private:
  std::unique_ptr<WindowFixture> f;
};

}  // namespace tarvenock::testing

QTEST_MAIN(tarvenock::testing::DurationWindowTest)
#include "duration_window_test.moc"
