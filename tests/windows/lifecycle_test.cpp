// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window restores from the settings file at start, what its closing paths save, and
// how every writer behaves when the file cannot be written.

#include <sys/stat.h>
#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "settings/layout.h"
#include "tests/windows/window_fixture.h"

namespace tarvenock::testing {
namespace {

// Opens the window over missing, filled and read-only settings files, then checks what it shows,
// what each way out stores and which messages appear. The settings file must be in its final state
// before Open, so the order is WriteIni, then MakeReadOnly if wanted, then Open. Most slots use
// the fixture that init renews, while those that loop over cases build one per pass, so that no
// case sees another's file or dialogs. Dialogs are counted from the fixture's creation, and the
// long read-only slot relies on that running count.
const QColor kPaleYellow(255, 255, 128);
// Compared as a whole, line break included. The gap switch, the base-time box and the closing
// position all report a failed write with this same text.
const QString kCantSave = QStringLiteral("Full or readonly drive :\r\ncan't save your settings.");

// Removes every write bit: the settings layer then refuses to write the file, even for root.
void MakeReadOnly(const std::string& path) { QCOMPARE(chmod(path.c_str(), 0444), 0); }

// The window manager's frame is not known before the window is first shown, so the window is
// centred with its own size.
QPoint CentredOnScreen(const QWidget& window) {
  // The full screen geometry is used, not the part left free by panels or task bars, so the
  // expected centre is that of the whole screen.
  const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
  const QSize outer = window.size();
  return QPoint(layout::CentredPosition(screen.width(), outer.width()),
                layout::CentredPosition(screen.height(), outer.height()));
}

}  // namespace

class LifecycleTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { f = std::make_unique<WindowFixture>(); }
  void cleanup() { f.reset(); }

  void withoutAFileTheDesignStateCentredAndNothingWritten() {
    f->Open();
    QCOMPARE(f->window->pos(), CentredOnScreen(*f->window));
    for (const char* name : {"Panel2", "Panel4", "Label3", "sousTotal"}) {
      QCOMPARE(f->PaletteColor(name, QPalette::Window), kPaleYellow);
    }
    const QFont tape = f->Tape()->font();
    QCOMPARE(tape.family(), QString("Arial"));
    // The design font is set in pixels. A font read from the file is set in points instead, which
    // is why the other slots ask for pointSize.
    QCOMPARE(tape.pixelSize(), 12);
    QVERIFY(!tape.bold() && !tape.italic());
    QCOMPARE(f->PaletteColor("Donnees", QPalette::Text), QColor(Qt::white));
    QCOMPARE(f->PaletteColor("Donnees", QPalette::Base), QColor(Qt::black));
    QVERIFY(f->Control<QCheckBox>("EcartON_OFF")->isChecked());
    QCOMPARE(f->LabelText("Label3"), QString(" On"));
    QCOMPARE(f->BaseTimeBox()->currentText(), QString("35h00"));
    QCOMPARE(f->BaseTimeBox()->count(), 1);
    QVERIFY(!f->Control<QLabel>("itemDate")->text().isEmpty());
    // Starting on defaults must not create the file.
    QVERIFY(!std::filesystem::exists(f->Ini()));
    QVERIFY(f->dialogs.shown().empty());
  }

  void aFileRestoresFontColoursPositionSwitchAndBaseTime() {
    f->WriteIni(
        "[Police]\nColor=255\nHeight=-20\nName=Liberation Serif\nSize=12\nfsBold=0\nfsItalic=1\n"
        "[Colors]\nOutils=$FF\nCalculette=16711680\n"
        "[Position]\nHaut=33\nGauche=-40\n"
        "[Formats]\nEcarts=0\n"
        "[Reference]\n0=7h30\n1=39h00\nEnCours=39h00\n");
    f->Open();
    const QFont tape = f->Tape()->font();
    QCOMPARE(tape.family(), QString("Liberation Serif"));
    QCOMPARE(tape.pointSize(), 12);
    QVERIFY(tape.italic());
    QVERIFY(!tape.bold());
    QCOMPARE(f->PaletteColor("Donnees", QPalette::Text), QColor(255, 0, 0));
    for (const char* name : {"Panel2", "Panel4", "Label3", "sousTotal"}) {
      QCOMPARE(f->PaletteColor(name, QPalette::Window), QColor(255, 0, 0));
    }
    QCOMPARE(f->PaletteColor("Donnees", QPalette::Base), QColor(0, 0, 255));
    QCOMPARE(f->PaletteColor("Signe", QPalette::Window), QColor(0, 0, 255));
    // Partly off the screen on the left: moved in just far enough to lie whole on it.
    QCOMPARE(f->window->pos(), QPoint(0, 33));
    QVERIFY(!f->Control<QCheckBox>("EcartON_OFF")->isChecked());
    QCOMPARE(f->LabelText("Label3"), QString(" Off"));
    QCOMPARE(f->Key("Formats", "Ecarts"), std::string("0"));
    QCOMPARE(f->BaseTimeBox()->currentText(), QString("39h00"));
    QCOMPARE(f->BaseTimeBox()->count(), 2);
    QCOMPARE(f->BaseTimeBox()->itemText(0), QString("39h00"));
    QVERIFY(f->dialogs.shown().empty());
  }

  void fontStylesAndNames() {
    struct Case {
      const char* police;
      QString family;
      int pointSize;
      bool bold, italic, underline, strikeOut;
    };
    // The name has 43 characters and only the first 31 are kept, which cuts it to "Liberation Sans
    // Narrow Condense".
    const QString longName = QStringLiteral("Liberation Sans Narrow Condensed Extra Wide");
    // Each row holds the body of the [Police] section and the font it must give. A key left out,
    // or a Name left empty, takes its default: Arial, 9 points, no style.
    const Case cases[] = {
        {"Size=12\nHeight=-12\n", "Arial", 12, false, false, false, false},
        {"Name=\n", "Arial", 9, false, false, false, false},
        {"fsBold=1\nfsItalic=1\nfsUnderline=1\nfsStrikeOut=1\n", "Arial", 9, true, true, true,
         true},
        {"fsBold=1\nfsUnderline=0\n", "Arial", 9, true, false, false, false},
        {"Name=Liberation Sans Narrow Condensed Extra Wide\n", longName.left(31), 9, false, false,
         false, false},
        // Values the font cannot take keep their key's default.
        {"Height=-2147483648\n", "Arial", 9, false, false, false, false},
        {"Height=-20\nSize=0\n", "Arial", 9, false, false, false, false},
        {"Size=2147483647\n", "Arial", 9, false, false, false, false},
    };
    for (const Case& c : cases) {
      WindowFixture fixture;
      fixture.WriteIni(std::string("[Police]\n") + c.police);
      fixture.Open();
      const QFont font = fixture.Tape()->font();
      QCOMPARE(font.family(), c.family);
      QCOMPARE(font.pointSize(), c.pointSize);
      QCOMPARE(font.bold(), c.bold);
      QCOMPARE(font.italic(), c.italic);
      QCOMPARE(font.underline(), c.underline);
      QCOMPARE(font.strikeOut(), c.strikeOut);
    }
  }

  void aFileWithoutPositionCentresTheWindow() {
    // The file exists but has no [Position] section, so the centring depends on the missing keys
    // and not on a missing file.
    f->WriteIni("[Formats]\nDecimales=0\n");
    f->Open();
    QCOMPARE(f->window->pos(), CentredOnScreen(*f->window));
    QCOMPARE(f->PaletteColor("Panel2", QPalette::Window), kPaleYellow);
    QCOMPARE(f->BaseTimeBox()->currentText(), QString("35h00"));
    QVERIFY(f->Control<QCheckBox>("EcartON_OFF")->isChecked());
  }

  void closeBoxAndExitButtonSavePositionAndBaseTime() {
    // The close box and the Exit button must end in the same saved state, so both run through the
    // same checks.
    for (bool byButton : {false, true}) {
      WindowFixture fixture;
      fixture.Open();
      // The spy must be connected before the window closes, or the signal would pass unseen.
      QSignalSpy terminate(fixture.window.get(), &TCalculette::terminateRequested);
      fixture.window->move(120, 90);
      // Sets a time that is not in the list, and without any question, so the final check for no
      // dialogs still holds.
      fixture.BaseTimeBox()->SetText("38h00");
      if (byButton) {
        QTest::mouseClick(fixture.Control<QPushButton>("BitBtnClose"), Qt::LeftButton);
      } else {
        QVERIFY(fixture.window->close());
      }
      QVERIFY(!fixture.window->isVisible());
      // Haut is the vertical position and Gauche the horizontal one: move(120, 90) stores 90 and
      // 120.
      QCOMPARE(fixture.Key("Position", "Haut"), std::string("90"));
      QCOMPARE(fixture.Key("Position", "Gauche"), std::string("120"));
      QCOMPARE(fixture.Key("Reference", "EnCours"), std::string("38h00"));
      // Closing stores the current base time but not the list, which is written when the box loses
      // the focus.
      QCOMPARE(fixture.Key("Reference", "0"), std::string("<missing>"));
      QVERIFY(terminate.count() >= 1);
      QVERIFY(fixture.dialogs.shown().empty());
    }
  }

  void exitCommandsSaveNothing() {
    // The File menu's Exit, the popup menu's and the shortcut.
    for (const char* path : {"Outils1", "PopupMenu1", "Alt+F4"}) {
      WindowFixture fixture;
      fixture.Open();
      QSignalSpy terminate(fixture.window.get(), &TCalculette::terminateRequested);
      fixture.window->move(120, 90);
      // Wrapped in a QByteArray to compare the characters; two plain char pointers would compare
      // addresses.
      if (QByteArray(path) == "Alt+F4") {
        QTest::keyClick(fixture.Tape(), Qt::Key_F4, Qt::AltModifier);
      } else {
        fixture.MenuItem(path, "&Exit")->trigger();
      }
      QCOMPARE(terminate.count(), 1);
      QVERIFY2(fixture.window->isVisible(), path);  // the closing handler did not run
      // The moved window would have left a [Position] section if these commands had gone through
      // the closing path.
      QVERIFY2(!std::filesystem::exists(fixture.Ini()), path);
    }
  }

  void readOnlyFileEveryWriterFailsAsDesigned() {
    f->WriteIni("[Reference]\n0=35h00\n1=39h00\n");
    MakeReadOnly(f->Ini());
    // Kept to prove at the end that none of the failed writes changed a byte of the file.
    const std::string stored = ReadFile(f->Ini());
    f->Open();
    f->window->move(120, 90);

    // The gap switch: the message, the switch changes, its label does not.
    QTest::mouseClick(f->Control("EcartON_OFF"), Qt::LeftButton);
    QVERIFY(!f->Control<QCheckBox>("EcartON_OFF")->isChecked());
    QCOMPARE(f->LabelText("Label3"), QString(" On"));
    QCOMPARE(f->dialogs.shown().size(), std::size_t{1});
    QCOMPARE(f->dialogs.shown()[0].kind, DialogKind::Information);
    QCOMPARE(Text(f->dialogs.shown()[0]), kCantSave);
    // The message opens 60 right and 43 below the window's corner: 120 + 60 and 90 + 43.
    QCOMPARE(AskedPosition(f->dialogs.shown()[0]), QPoint(180, 133));

    // Leaving the base-time box: the same message.
    BaseTimeCombo* box = f->BaseTimeBox();
    box->setFocus();
    box->lineEdit()->selectAll();
    QTest::keyClicks(box, "38h00");  // asked, Yes
    QTest::keyClick(box, Qt::Key_Tab);
    // One from the switch, then the question about 38h00 and the failed write on leaving the box.
    QCOMPARE(f->dialogs.shown().size(), std::size_t{3});
    QCOMPARE(Text(f->dialogs.shown()[2]), kCantSave);
    QCOMPARE(AskedPosition(f->dialogs.shown()[2]), QPoint(180, 133));

    // Delete: the question, then a silent failure that consumes the key.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Delete);
    // Only the question is added; a message about the failed write would make it five.
    QCOMPARE(f->dialogs.shown().size(), std::size_t{4});
    QCOMPARE(Text(f->dialogs.shown()[3]), QString("Delete this base time ?"));
    QCOMPARE(box->currentText(), QString(" 35h00"));

    // The calculator goes on.
    QTest::keyClicks(f->Tape(), "7h30+1h45");
    QTest::keyClick(f->Tape(), Qt::Key_Return);
    QCOMPARE(f->TapeLines().last(), QString("9h15"));

    // Closing: the position's message, the base time silently, and the program ends.
    QSignalSpy terminate(f->window.get(), &TCalculette::terminateRequested);
    QVERIFY(f->window->close());
    // Two writes fail on closing but only one message is added, and the window still closes.
    QCOMPARE(f->dialogs.shown().size(), std::size_t{5});
    QCOMPARE(Text(f->dialogs.shown()[4]), kCantSave);
    QCOMPARE(f->dialogs.shown()[4].kind, DialogKind::Information);
    // This message has its own offset, 35 to the right instead of 60: 120 + 35 and 90 + 43.
    QCOMPARE(AskedPosition(f->dialogs.shown()[4]), QPoint(155, 133));
    QVERIFY(terminate.count() >= 1);
    QCOMPARE(ReadFile(f->Ini()), stored);
  }

  void readOnlyFileAtStartWithTheSwitchStoredOff() {
    f->WriteIni("[Formats]\nEcarts=0\n[Position]\nHaut=10\nGauche=20\n");
    MakeReadOnly(f->Ini());
    f->Open();
    QVERIFY(!f->Control<QCheckBox>("EcartON_OFF")->isChecked());
    // Restoring the switch writes its flag too. That write fails, so the label keeps its design
    // text although the box is off.
    QCOMPARE(f->LabelText("Label3"), QString(" On"));
    QCOMPARE(f->dialogs.shown().size(), std::size_t{1});
    QCOMPARE(Text(f->dialogs.shown()[0]), kCantSave);
    // 20 + 60 and 10 + 43: the stored position is already applied when the message appears during
    // the start.
    QCOMPARE(AskedPosition(f->dialogs.shown()[0]), QPoint(80, 53));
  }

 private:
  std::unique_ptr<WindowFixture> f;
};

}  // namespace tarvenock::testing

QTEST_MAIN(tarvenock::testing::LifecycleTest)
#include "lifecycle_test.moc"
