// SPDX-License-Identifier: GPL-3.0-or-later
// The main window driven with real key events into the tape, read back from its controls.

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include "tests/windows/window_fixture.h"

namespace tarvenock::testing {

// Types into the tape of an open window, presses its buttons and menu items, and compares the
// tape, labels, status bar, gap and dialogs with what a user should see. Later slots check the
// layout, tab order, captions, menus and accessible names that those calculations rely on. Each
// slot works on a fixture made by init and must call Open before it touches a control; a settings
// file or another keyboard default has to be set before that. Within a slot the calculation
// carries on from one step to the next, so the order of the typed keys matters.
class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { f = std::make_unique<WindowFixture>(); }
  void cleanup() { f.reset(); }

  void typicalCalculation() {
    f->Open();
    QTest::keyClicks(f->Tape(), "7h30");
    QCOMPARE(f->TapeLines(), QStringList({"7h30"}));
    QCOMPARE(f->Status(), QString(" Ready..."));
    // The operator closes the number: 7h30 becomes the subtotal, the sign shows the pending
    // operation and the status names it.
    QTest::keyClicks(f->Tape(), "+");
    QCOMPARE(f->LabelText("Signe"), QString("+"));
    QCOMPARE(f->LabelText("sousTotal"), QString("7h30"));
    QCOMPARE(f->Status(), QString(" Adding..."));
    QTest::keyClicks(f->Tape(), "1h45");
    QTest::keyClick(f->Tape(), Qt::Key_Return);

    QCOMPARE(f->TapeLines(), QStringList({"7h30", "+1h45", "= –––––––", "9h15"}));
    // The cursor must end after the last character, because the next key is typed there.
    QCOMPARE(f->Tape()->textCursor().position(), f->Tape()->toPlainText().size());
    // Enter finishes the operation, so neither a subtotal nor a sign is pending any more.
    QCOMPARE(f->LabelText("sousTotal"), QString());
    QCOMPARE(f->LabelText("Signe"), QString());
    // 7h30 + 1h45 = 9h15, and 9h15 - 35h00 = -25h45 against the default base time.
    QCOMPARE(f->Gap(), QString(" -25h45"));
    // The engine's colour holds red in its lowest byte, so 255 is pure red, and the palette must
    // show the same colour.
    QCOMPARE(f->window->GapColor(), std::uint32_t{255});
    QCOMPARE(f->PaletteColor("Ecart", QPalette::Text), QColor(255, 0, 0));
    QCOMPARE(f->Status(), QString(" Result..."));
    // The description says "short" in words, since a screen reader does not convey the red.
    QCOMPARE(f->Control<QLineEdit>("Ecart")->accessibleDescription(), QString("-25h45, short"));
    QCOMPARE(f->Tape()->accessibleDescription(), QString("4 lines, last 9h15"));
    QVERIFY(f->dialogs.shown().empty());

    // The next operator takes the result as its first operand; the base time decides the gap.
    f->BaseTimeBox()->SetText("9h00");
    // The changed base time takes effect at this key: the result 9h15 becomes the subtotal and
    // 9h15 - 9h00 leaves 0h15.
    QTest::keyClicks(f->Tape(), "-");
    // The minus is not on the tape yet, only a new empty line; the operator is written in front of
    // its operand once that is complete.
    QCOMPARE(f->TapeLines(), QStringList({"7h30", "+1h45", "= –––––––", "9h15", ""}));
    QCOMPARE(f->LabelText("sousTotal"), QString("9h15"));
    QCOMPARE(f->Status(), QString(" Subtracting..."));
    QCOMPARE(f->Gap(), QString(" 0h15"));
    // 65280 is 0x00FF00, pure green, for a gap that is not negative.
    QCOMPARE(f->window->GapColor(), std::uint32_t{65280});
    QCOMPARE(f->PaletteColor("Ecart", QPalette::Text), QColor(0, 255, 0));
  }

  void typedKeysReplaceTheSelection() {
    f->Open();
    QTest::keyClicks(f->Tape(), "12");
    f->Tape()->selectAll();
    // The selected "12" is replaced, not added to; otherwise the tape would read "123".
    QTest::keyClicks(f->Tape(), "3");
    QCOMPARE(f->TapeLines(), QStringList({"3"}));
    QTest::keyClick(f->Tape(), Qt::Key_Backspace);
    QCOMPARE(f->TapeLines(), QStringList({""}));
  }

  void virtualNumpadOnByDefault() {
    f->Open();
    // j + k Enter: 1 + 2, shown with two decimals.
    QTest::keyClicks(f->Tape(), "jmk");
    QTest::keyClick(f->Tape(), Qt::Key_Return);
    QCOMPARE(f->TapeLines(), QStringList({"1,00", "+2,00", "= –––––––", "3,00"}));
    // ":" gives the decimal separator, è 7, u 4.
    QTest::keyClick(f->Tape(), Qt::Key_Escape);
    QTest::keyClick(f->Tape(), Qt::Key_Escape);
    QTest::keyClick(f->Tape(), Qt::Key_Escape);
    QTest::keyClick(f->Tape(), Qt::Key_Escape);
    QCOMPARE(f->Status(), QString(" Start again !..."));
    // The ":" must come out as a comma, so the three keys give 7,4.
    TypeText(f->Tape(), QString::fromUtf8("è:u"));
    QCOMPARE(f->TapeLines(), QStringList({"7,4"}));
    QVERIFY(f->dialogs.shown().empty());
  }

  // Without a stored key the numpad is the keyboard's: off on a US keyboard, where "1,5" is typed
  // as it stands, on on a French one, where "," is the numpad's 0. A stored key decides on either
  // keyboard.
  void virtualNumpadFollowsTheKeyboard_data() {
    // Qt Test calls this function first, then runs the slot of the same name once for each row,
    // with a fresh fixture every time.
    QTest::addColumn<QString>("ini");
    QTest::addColumn<bool>("azerty");
    QTest::addColumn<QStringList>("tape");
    // The same keys "1,5+2" give two tapes. Taken as typed, 1,5 + 2 = 3,50.
    const QStringList asTyped = {"1,50", "+2,00", "= –––––––", "3,50"};
    // With the numpad on, the comma becomes a 0, so "1,5" reads 105 and 105 + 2 = 107,00.
    const QStringList padded = {"105,00", "+2,00", "= –––––––", "107,00"};
    QTest::newRow("no key, us") << QString() << false << asTyped;
    QTest::newRow("no key, fr") << QString() << true << padded;
    // A [Formats] section that lacks PadVirtuel counts as no stored choice, so the keyboard still
    // decides.
    QTest::newRow("other keys, us") << QString("[Formats]\nTiers=1\n") << false << asTyped;
    // The last two rows set the stored value against the keyboard's default, so a pass can only
    // come from the stored key winning.
    QTest::newRow("stored on, us") << QString("[Formats]\nPadVirtuel=1\n") << false << padded;
    QTest::newRow("stored off, fr") << QString("[Formats]\nPadVirtuel=0\n") << true << asTyped;
  }
  void virtualNumpadFollowsTheKeyboard() {
    QFETCH(QString, ini);
    QFETCH(bool, azerty);
    QFETCH(QStringList, tape);
    // An empty text means no file at all, which is a different case from a file without the key.
    if (!ini.isEmpty()) f->WriteIni(ini.toStdString());
    // Stands in for the keyboard's own default and must be set before Open.
    f->virtualPadDefault = azerty;
    f->Open();
    QTest::keyClicks(f->Tape(), "1,5+2");
    QTest::keyClick(f->Tape(), Qt::Key_Return);
    QCOMPARE(f->TapeLines(), tape);
    QVERIFY(f->dialogs.shown().empty());
    // A choice taken from the keyboard is not written to the file, so it can differ on the next
    // start; a stored one stays as it was.
    QCOMPARE(f->Key("Formats", "PadVirtuel"), ini.contains("PadVirtuel")
                                                  ? std::string(ini.contains("=1") ? "1" : "0")
                                                  : std::string("<missing>"));
  }

  void virtualNumpadOffRefusesLetters() {
    f->WriteIni("[Formats]\nPadVirtuel=0\n");
    f->Open();
    // The 5 is accepted and stays. The u, which would be 4 with the numpad on, is refused with a
    // message and leaves no trace on the tape.
    QTest::keyClicks(f->Tape(), "5u");
    QCOMPARE(f->TapeLines(), QStringList({"5"}));
    QCOMPARE(f->dialogs.shown().size(), std::size_t{1});
    const ShownDialog& refusal = f->dialogs.shown()[0];
    QCOMPARE(Text(refusal),
             QString("The character 'u' can't be used\r\nto enter valid hours or numbers."));
    QCOMPARE(refusal.kind, DialogKind::Custom);
    // This box opens exactly at the window's corner, without the offset that other messages have.
    QCOMPARE(AskedPosition(refusal), f->window->pos());
  }

  void refusedCombinationIsUndoneAndReported() {
    f->Open();
    f->window->move(120, 90);
    // Hours and a plain number cannot be added. Enter takes the 2 off again but keeps 7h30 and its
    // plus, so a valid operand can follow at once.
    QTest::keyClicks(f->Tape(), "7h30+2");
    QTest::keyClick(f->Tape(), Qt::Key_Return);
    QCOMPARE(f->TapeLines(), QStringList({"7h30", ""}));
    QCOMPARE(f->LabelText("sousTotal"), QString("7h30"));
    QCOMPARE(f->LabelText("Signe"), QString("+"));
    QCOMPARE(f->dialogs.shown().size(), std::size_t{1});
    QCOMPARE(Text(f->dialogs.shown()[0]), QString("Invalid data for that operation..."));
    // Offsets of 45 and 85 from the corner; moving the window first shows that the box follows it.
    QCOMPARE(AskedPosition(f->dialogs.shown()[0]), QPoint(120 + 45, 90 + 85));
  }

  void errorsGetTheErrorBoxAndTheWindowGoesOn() {
    f->Open();
    QTest::keyClicks(f->Tape(), "5/0");
    QTest::keyClick(f->Tape(), Qt::Key_Return);
    QCOMPARE(f->dialogs.shown().size(), std::size_t{1});
    QCOMPARE(f->dialogs.shown()[0].kind, DialogKind::Error);
    QCOMPARE(Text(f->dialogs.shown()[0]), QString::fromUtf8("Division flottante par zéro."));
    // A default position means that the caller asks for no particular place.
    QCOMPARE(f->dialogs.shown()[0].position, DialogPosition{});
    // The key was not typed; Escape undoes the echoed operand and typing goes on.
    QCOMPARE(f->TapeLines(), QStringList({"5,00", "÷0,00", ""}));
    QTest::keyClick(f->Tape(), Qt::Key_Escape);
    QTest::keyClicks(f->Tape(), "2");
    QTest::keyClick(f->Tape(), Qt::Key_Return);
    // After the Escape the first operand and the division are still pending: 5 / 2 = 2,50.
    QCOMPARE(f->TapeLines(), QStringList({"5,00", "÷2,00", "= –––––––", "2,50"}));
  }

  void clearCommandsFromEveryPlace() {
    f->Open();
    QTest::keyClicks(f->Tape(), "7h30+1h45");
    QTest::keyClick(f->Tape(), Qt::Key_Return);
    // A double click on the tape clears everything, the gap included.
    QTest::mouseDClick(f->Tape()->viewport(), Qt::LeftButton);
    QTest::mouseRelease(f->Tape()->viewport(), Qt::LeftButton);  // QTest leaves the button down
    QCOMPARE(f->Tape()->toPlainText(), QString());
    QCOMPARE(f->Gap(), QString());
    QCOMPARE(f->Status(), QString(" Once more..."));

    QTest::keyClicks(f->Tape(), "7h30+");
    f->Control<QPushButton>("BitBtnClear")->click();
    QCOMPARE(f->Tape()->toPlainText(), QString());
    QCOMPARE(f->LabelText("Signe"), QString());

    QTest::keyClicks(f->Tape(), "7h30+1h00");
    for (QAction* action : f->Control<QMenu>("PopupMenu1")->actions()) {
      // The item is found by its object name, so a changed caption would not break the test. Clear
      // last removes only 1h00 and leaves 7h30 with its addition pending.
      if (action->objectName() == "Annuler2") action->trigger();
    }
    QCOMPARE(f->TapeLines(), QStringList({"7h30", ""}));
    QCOMPARE(f->Status(), QString(" Adding..."));
    for (QAction* action : f->Control<QMenu>("PopupMenu1")->actions()) {
      // This item clears all, hence the empty tape afterwards.
      if (action->objectName() == "Rduire2") action->trigger();
    }
    QCOMPARE(f->Tape()->toPlainText(), QString());

    // Clear last from its button, as from the popup menu.
    QTest::keyClicks(f->Tape(), "7h30+1h00");
    QTest::mouseClick(f->Control<QPushButton>("BitBtnAnnuler"), Qt::LeftButton);
    QCOMPARE(f->TapeLines(), QStringList({"7h30", ""}));
    QCOMPARE(f->Status(), QString(" Adding..."));
  }

  void mouseOverTheTapeGivesItTheFocus() {
    f->Open();
    // Opening the window leaves the focus on the tape, so it is moved away first; without this the
    // check would pass with no mouse move at all.
    f->BaseTimeBox()->setFocus();
    QVERIFY(!f->Tape()->hasFocus());
    QTest::mouseMove(f->Tape()->viewport(), QPoint(100, 200));
    QTRY_VERIFY(f->Tape()->hasFocus());
  }

  void controlsAtTheirPlaces() {
    f->Open();
    struct Place {
      const char* name;
      const char* parent;
      QRect rect;
    };
    // Each rectangle is relative to the named parent, so the parent is checked as well: the same
    // numbers inside another panel would be another place.
    const Place places[] = {
        {"Donnees", "Client", QRect(0, 2, 185, 351)},
        {"Signe", "Client", QRect(9, 11, 31, 31)},
        {"PourCent", "Client", QRect(13, 292, 16, 16)},
        {"Keys", "Client", QRect(38, 292, 21, 16)},
        {"Panel2", "Client", QRect(187, 5, 130, 50)},
        {"Panel3", "Client", QRect(187, 57, 130, 163)},
        {"BitBtnClear", "Panel3", QRect(5, 7, 115, 28)},
        {"BitBtnAnnuler", "Panel3", QRect(5, 35, 115, 28)},
        {"BitBtnConv", "Panel3", QRect(5, 63, 115, 28)},
        {"bitBDuree", "Panel3", QRect(5, 91, 115, 28)},
        {"BitBtnClose", "Panel3", QRect(5, 125, 115, 28)},
        {"Panel4", "Client", QRect(187, 221, 130, 131)},
        {"EcartON_OFF", "Panel4", QRect(10, 28, 13, 13)},
        {"Ecart", "Panel4", QRect(10, 96, 105, 16)},
    };
    for (const Place& place : places) {
      QWidget* control = f->Control(place.name);
      QCOMPARE(control->parentWidget()->objectName(), QString(place.parent));
      QCOMPARE(control->geometry(), place.rect);
    }
    const std::pair<const char*, QPoint> corners[] = {
        {"Label12", {6, 5}},  {"sousTotal", {7, 23}}, {"Label9", {5, 5}},   {"HeureRef", {9, 50}},
        {"Label1", {72, 46}}, {"Label2", {10, 81}},   {"Label3", {28, 28}},
    };
    // Only the top left corner is checked for these controls; their size is left open.
    for (const auto& [name, corner] : corners) QCOMPARE(f->Control(name)->pos(), corner);
    QCOMPARE(f->BaseTimeBox()->width(), 56);

    // The client area, the status bar inside it, a fixed single border without maximise box.
    QWidget* client = f->Control("Client");
    QStatusBar* status = f->Control<QStatusBar>("BarreEtat");
    QCOMPARE(client->width(), 317);
    // The status bar takes 19 of the 371, which leaves 352 for the client area.
    QCOMPARE(client->height() + status->height(), 371);
    QCOMPARE(status->height(), 19);
    QCOMPARE(f->Control("BarreEtatPanel")->width(), 158);
    // The menu bar comes on top of the 371, and its height is read from the window, not assumed.
    QCOMPARE(f->window->height(), f->window->menuBar()->height() + 371);
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(f->window->minimumSize(), f->window->maximumSize());
    QVERIFY(!(f->window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(f->window->windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(f->window->windowTitle(), QString("Tarvenock"));
    QVERIFY(!f->window->windowIcon().isNull());
    QVERIFY(f->Tape()->hasFocus());
    // These two exist and have their places, yet stay hidden.
    QVERIFY(!f->Control("PourCent")->isVisible());
    QVERIFY(!f->Control("Keys")->isVisible());
  }

  void onlyTheTabStopsTakeTheTabKey() {
    f->Open();
    struct Stop {
      const char* name;
      bool tabStop;
    };
    const Stop stops[] = {
        {"Donnees", true},     {"HeureRef", true},     {"bitBDuree", true},
        {"BitBtnClose", true}, {"BitBtnClear", false}, {"BitBtnAnnuler", false},
        {"BitBtnConv", false}, {"EcartON_OFF", false}, {"Ecart", false},
    };
    for (const Stop& stop : stops) {
      // Only the Tab bit is tested, so a control that takes the focus by a click alone still
      // counts as no tab stop.
      QVERIFY2(bool(f->Control(stop.name)->focusPolicy() & Qt::TabFocus) == stop.tabStop,
               stop.name);
    }
    QStringList chain;
    for (int i = 0; i < 4; ++i) {
      // The name is noted before Tab is pressed, so the chain starts with the control that has the
      // focus after opening. Each Tab goes to whichever control holds it by then.
      chain << QApplication::focusWidget()->objectName();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(chain, QStringList({"Donnees", "HeureRef", "bitBDuree", "BitBtnClose"}));
  }

  void designStateCaptionsHintsColoursAndFonts() {
    f->Open();
    QCOMPARE(f->Control<QPushButton>("BitBtnClear")->text(), QString("&Clear all"));
    QCOMPARE(f->Control<QPushButton>("BitBtnClear")->toolTip(),
             QString("Clear the calculating area"));
    QCOMPARE(f->Control<QPushButton>("BitBtnAnnuler")->text(), QString("Cle&ar last"));
    QCOMPARE(f->Control<QPushButton>("BitBtnAnnuler")->toolTip(),
             QString("Clear the last operation"));
    QCOMPARE(f->Control<QPushButton>("BitBtnConv")->toolTip(),
             QString("Conversions between hours 'xxhxx' and hours 'xx,xx'"));
    QCOMPARE(f->Control<QPushButton>("bitBDuree")->toolTip(),
             QString("Calculate the duration of a work"));
    QCOMPARE(f->Control<QPushButton>("BitBtnClose")->text(), QString("&Exit"));
    QCOMPARE(f->Control<QPushButton>("BitBtnClose")->toolTip(), QString());
    // Both buttons that lead to further functions must be usable from the start, before anything
    // is typed.
    QVERIFY(f->Control<QPushButton>("BitBtnConv")->isEnabled());
    QVERIFY(f->Control<QPushButton>("bitBDuree")->isEnabled());
    QCOMPARE(f->LabelText("Label12"), QString("Current subtotal"));
    QCOMPARE(f->LabelText("Label9"), QString("Gap management"));
    QCOMPARE(f->LabelText("Label1"), QString("Base time"));
    QCOMPARE(f->LabelText("Label2"), QString("Gap : "));
    QCOMPARE(f->Status(), QString(" Ready..."));
    // The gap is a line edit used only as a display, so typing must not change it.
    QVERIFY(f->Control<QLineEdit>("Ecart")->isReadOnly());

    const QFont tape = f->Tape()->font();
    QCOMPARE(tape.family(), QString("Arial"));
    QCOMPARE(tape.pixelSize(), 12);
    QCOMPARE(f->PaletteColor("Donnees", QPalette::Base), QColor(Qt::black));
    QCOMPARE(f->PaletteColor("Donnees", QPalette::Text), QColor(Qt::white));
    // The sign is far larger than the tape's text, 32 pixels against 12.
    QCOMPARE(f->Control("Signe")->font().pixelSize(), 32);
    QVERIFY(f->Control("Signe")->font().bold());
    QCOMPARE(f->PaletteColor("Signe", QPalette::WindowText), QColor(255, 255, 0));
    // The gap display, empty at start, takes its font right after the first paint.
    QTRY_COMPARE(f->Control("Ecart")->font().pixelSize(), 13);
    QVERIFY(f->Control("Ecart")->font().bold());
    QVERIFY(f->Control("Label12")->font().bold());
    QCOMPARE(f->Tape()->document()->defaultTextOption().alignment(), Qt::AlignRight);
  }

  void menusAndTheirShortcuts() {
    f->Open();
    QMenuBar* bar = f->window->menuBar();
    QStringList titles;
    for (QAction* action : bar->actions()) titles << action->text();
    QCOMPARE(titles, QStringList({"&File", "&?"}));
    QAction* exit = f->window->findChild<QAction*>("Quitter1");
    QCOMPARE(exit->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F4));
    QCOMPARE(f->window->findChild<QAction*>("Aide1")->shortcut(), QKeySequence(Qt::Key_F1));
    QVERIFY(f->window->findChild<QAction*>("Prfrences1")->isEnabled());
    QVERIFY(f->MenuItem("PopupMenu1", "&Settings...")->isEnabled());
    QCOMPARE(f->window->findChild<QAction*>("APropos1")->text(), QString("&About..."));
    // The date stands at the right of the bar.
    auto* date = qobject_cast<QLabel*>(bar->cornerWidget(Qt::TopRightCorner));
    QVERIFY(date != nullptr);
    // Uses the default locale's long date format, so the expected text follows the machine's
    // language.
    QCOMPARE(date->text(), QLocale().toString(QDate::currentDate(), QLocale::LongFormat));

    QStringList popup;
    for (QAction* action : f->Control<QMenu>("PopupMenu1")->actions()) {
      // Separators are listed as "-", so one comparison covers the items, their order and their
      // grouping.
      popup << (action->isSeparator() ? QString("-") : action->text());
    }
    // The tape's own commands form a group before Exit.
    QCOMPARE(popup,
             QStringList({"&Settings...", "-", "&Clear all", "Cle&ar last", "&Undo", "&Redo", "-",
                          "Sa&ve tape as...", "C&opy tape", "&Print tape...", "-", "&Exit"}));
  }

  void everyControlIsNamedForAScreenReader() {
    f->Open();
    for (const char* name :
         {"Donnees", "Signe", "BarreEtatPanel", "sousTotal", "BitBtnClear", "BitBtnAnnuler",
          "BitBtnConv", "bitBDuree", "BitBtnClose", "EcartON_OFF", "Label3", "HeureRef", "Ecart",
          "itemDate", "Label1", "Label9", "Label12", "Label2", "PopupMenu1"}) {
      // The name is passed along so that a failure tells which control has none.
      QVERIFY2(!f->Control(name)->accessibleName().isEmpty(), name);
    }
    // The text field inside the base-time box is reachable on its own in the accessible tree.
    QVERIFY(!f->BaseTimeBox()->lineEdit()->accessibleName().isEmpty());
    // Names stay fixed while values go into the description, so a calculation is started to fill
    // the subtotal, the sign and the status.
    QTest::keyClicks(f->Tape(), "7h30+");
    QCOMPARE(f->Control("sousTotal")->accessibleDescription(), QString("7h30"));
    QCOMPARE(f->Control("Signe")->accessibleDescription(), QString("+"));
    // The status bar shows its text with a leading space; the description leaves it out.
    QCOMPARE(f->Control("BarreEtatPanel")->accessibleDescription(), QString("Adding..."));
    // Asks through Qt's accessibility interface, the way a screen reader does, to confirm that the
    // name set on the widget gets through.
    QAccessibleInterface* tape = QAccessible::queryAccessibleInterface(f->Tape());
    QVERIFY(tape != nullptr);
    QCOMPARE(tape->text(QAccessible::Name), QString("Calculating tape"));
  }

 private:
  std::unique_ptr<WindowFixture> f;
};

}  // namespace tarvenock::testing

QTEST_MAIN(tarvenock::testing::MainWindowTest)
#include "main_window_test.moc"
