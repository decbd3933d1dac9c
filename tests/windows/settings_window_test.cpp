// SPDX-License-Identifier: GPL-3.0-or-later
// The settings window driven with real clicks: its design, the two menu items, the action boxes
// with scripted choosers, the option controls and the repair made when it opens, the dialog place
// shared by every settings window, and a chosen font and colour read again at the next start.

#include <sys/stat.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QRadioButton>
#include <QTabBar>
#include <QTimer>

#include "settings/look_settings.h"
#include "settings/settings_file.h"
#include "tests/windows/settings_window_fixture.h"
#include "windows/adapters/qt_choosers.h"
#include "windows/adapters/tape_font_qt.h"
#include "windows/platform/platform_colour.h"

namespace tarvenock::testing {
namespace {

const QString kCantSave = QStringLiteral("Full or readonly drive :\r\ncan't save your settings.");
const QColor kPaleYellow(255, 255, 128);

// The four panels that the tools-panels colour paints.
const char* const kToolsPanels[] = {"Panel2", "Label3", "Panel4", "sousTotal"};

TapeFont Courier() {
  TapeFont font;
  font.color = 0x0000FF;  // red
  font.name = "Courier New";
  font.size = 14;
  font.height = -19;
  font.italic = true;
  font.underline = true;
  return font;
}

void MakeReadOnly(const std::string& path) { QCOMPARE(chmod(path.c_str(), 0444), 0); }

// Accepts or cancels the next dialog run modally, as soon as it is shown. The timer stops before
// it answers: deleted later only, it could still fire on the dialog that the test opens next and
// answer that one too (seen on a loaded machine).
void AnswerNextDialog(bool accept) {
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, accept] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    accept ? dialog->accept() : dialog->reject();
  });
  timer->start(10);
}

}  // namespace

class SettingsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { f = std::make_unique<SettingsWindowFixture>(); }
  void cleanup() { f.reset(); }

  void designAndPlace() {
    f->Open();
    f->main.window->move(100, 80);
    TFormPrefs* w = f->OpenSettings();
    QCOMPARE(w->windowTitle(), QString("Settings"));
    QCOMPARE(w->size(), QSize(293, 180));
    QCOMPARE(w->pos(), f->main.window->pos() + QPoint(10, 44));
    QCOMPARE(w->parentWidget(), f->main.window.get());
    QVERIFY(!w->isModal());
    auto* pages = Part<QTabWidget>(w, "PageControl1");
    QCOMPARE(pages->geometry(), QRect(-1, 0, 198, 181));
    QCOMPARE(pages->count(), 3);
    QCOMPARE(pages->tabText(0), QString("Colors/Font "));
    QCOMPARE(pages->tabText(1), QString("Formats "));
    QCOMPARE(pages->tabText(2), QString(" Default  "));
    QCOMPARE(pages->currentIndex(), 0);
    // The three tabs fit side by side: none is scrolled out of sight.
    QTabBar* tabs = pages->tabBar();
    QVERIFY2(tabs->tabRect(2).right() < pages->width(),
             qPrintable(QString::number(tabs->tabRect(2).right())));
    QCOMPARE(Part<QGroupBox>(w, "GroupBox1")->title(), QString("Numbers display"));
    const struct {
      const char* name;
      const char* page;
      QString text;
      QRect place;
      bool checked;
    } controls[] = {
        {"cbCouleurCalc", "TabCouleurs", "Calculating area...", QRect(28, 36, 133, 17), false},
        {"cbCouleurOutils", "TabCouleurs", "Tools panels...", QRect(28, 68, 121, 17), false},
        {"cbPolice", "TabCouleurs", "Calculator's font...", QRect(28, 100, 137, 17), false},
        {"RadioStandard", "GroupBox1", "Standard", QRect(16, 20, 93, 17), false},
        {"RadioDecimales", "GroupBox1", "2 decimal places", QRect(16, 40, 113, 17), true},
        {"ForcerTiers", "TabFormats", "Precisions 1/3 && 2/3", QRect(28, 91, 129, 17), true},
        {"CheckPad", "TabFormats", "Virtual numpad", QRect(28, 112, 133, 17), true},
        {"cbDefautCalc", "TabDefaut", "Calculating area", QRect(28, 36, 117, 17), false},
        {"cbDefautOutils", "TabDefaut", "Tools panels", QRect(28, 68, 121, 17), false},
        {"cbDefautPolice", "TabDefaut", "Calculator's font", QRect(28, 100, 133, 17), false},
    };
    for (const auto& c : controls) {
      auto* control = Part<QAbstractButton>(w, c.name);
      QCOMPARE(control->parentWidget()->objectName(), QString(c.page));
      QCOMPARE(control->text(), c.text);
      QCOMPARE(control->geometry(), c.place);
      QCOMPARE(control->isChecked(), c.checked);
    }
    QCOMPARE(Part<QAbstractButton>(w, "ForcerTiers")->accessibleName(),
             QString("Precisions 1/3 & 2/3"));
    for (const char* bevel : {"Bevel1", "Bevel2", "Bevel3"}) QVERIFY(Part(w, bevel) != nullptr);
    auto* ok = Part<QPushButton>(w, "bitOK");
    QCOMPARE(ok->geometry(), QRect(208, 28, 75, 25));
    QVERIFY(w->buttons().IsDefault(ok));
    // Opening reads the file and writes nothing: there is none.
    QVERIFY(!SettingsFileExists(f->main.Ini()));

    // OK releases the window.
    QPointer<TFormPrefs> alive(w);
    QTest::keyClick(Part(w, "CheckPad"), Qt::Key_Return);
    QTRY_VERIFY(alive.isNull());
    QVERIFY(SettingsFileExists(f->main.Ini()) == false);
  }

  // Both menu items open a new window each time; the earlier ones stay open, and the questions of
  // every settings window go where the most recently opened one was placed.
  void bothItemsOpenANewWindowAndTheDialogPlaceFollowsTheLastOne() {
    f->Open();
    f->main.window->move(100, 80);
    TFormPrefs* first = f->OpenSettings("Outils1");
    f->main.window->move(300, 200);
    TFormPrefs* second = f->OpenSettings("PopupMenu1");
    QVERIFY(first != second);
    QVERIFY(first->isVisible() && second->isVisible());
    second->move(500, 500);  // moving a window does not move its messages
    f->colours.answers = {0x00FF00, 0x0000FF};
    f->main.dialogs.answers = {kDialogNo, kDialogNo};
    ClickOn(first, "cbCouleurCalc");
    ClickOn(second, "cbCouleurOutils");
    const auto& shown = f->main.dialogs.shown();
    QCOMPARE(shown.size(), std::size_t{2});
    for (const ShownDialog& dialog : shown) {
      QCOMPARE(dialog.kind, DialogKind::Confirmation);
      QCOMPARE(Text(dialog), QString("Save your settings ?"));
      QCOMPARE(dialog.buttons, DialogButtons::YesNo);
      QCOMPARE(AskedPosition(dialog), QPoint(300 + 10 + 5, 200 + 44 + 25));
    }
    // Answered No: the colours stay on the main window and nothing is written.
    QCOMPARE(f->main.PaletteColor("Donnees", QPalette::Base), QColor(0, 255, 0));
    QCOMPARE(f->main.PaletteColor("Signe", QPalette::Window), QColor(0, 255, 0));
    for (const char* panel : kToolsPanels) {
      QCOMPARE(f->main.PaletteColor(panel, QPalette::Window), QColor(255, 0, 0));
    }
    QVERIFY(!SettingsFileExists(f->main.Ini()));
  }

  // Each click toggles the mark and runs the action, whichever way the mark goes.
  void everyClickOnAnActionBoxRunsItsAction() {
    f->Open();
    TFormPrefs* w = f->OpenSettings();
    f->fonts.answers = {std::nullopt, std::nullopt};
    ClickOn(w, "cbPolice");
    QVERIFY(Checked(w, "cbPolice"));
    ClickOn(w, "cbPolice");
    QVERIFY(!Checked(w, "cbPolice"));
    QCOMPARE(f->fonts.starts.size(), std::size_t{2});
    // A cancelled chooser asks nothing and changes nothing.
    QVERIFY(f->main.dialogs.shown().empty());

    for (const char* box : {"cbDefautCalc", "cbDefautOutils", "cbDefautPolice"}) {
      f->main.window->SetCalcAreaColor(0xFF);
      ClickOn(w, box);
      QVERIFY(Checked(w, box));
      ClickOn(w, box);
      QVERIFY(!Checked(w, box));
    }
    QCOMPARE(f->main.PaletteColor("Donnees", QPalette::Base), QColor(255, 0, 0));
    ClickOn(w, "cbDefautCalc");
    QCOMPARE(f->main.PaletteColor("Donnees", QPalette::Base), QColor(Qt::black));
    QVERIFY(f->main.dialogs.shown().empty());
  }

  // The three choices: chosen and saved, chosen and not saved, cancelled, and a failed save.
  void theChoicesApplyAtOnceAndAreSavedOnlyOnYes() {
    QFETCH(QString, box);
    QFETCH(QString, answer);  // "Yes", "No", "cancel", "read-only"
    f->main.WriteIni("[Formats]\n");
    if (answer == "read-only") MakeReadOnly(f->main.Ini());
    f->Open();
    f->main.window->move(40, 30);
    TFormPrefs* w = f->OpenSettings();
    const QString before = QString::fromStdString(ReadFile(f->main.Ini()));
    const bool chosen = answer != "cancel";
    if (box == "cbPolice") {
      f->fonts.answers = {chosen ? std::optional<TapeFont>(Courier()) : std::nullopt};
    } else {
      f->colours.answers = {chosen ? std::optional<std::uint32_t>(0x00FF00) : std::nullopt};
    }
    if (answer == "No") f->main.dialogs.answers = {kDialogNo};
    ClickOn(w, qPrintable(box));

    const auto& shown = f->main.dialogs.shown();
    const std::size_t dialogCount = !chosen ? 0 : answer == "read-only" ? 2 : 1;
    QCOMPARE(shown.size(), dialogCount);
    if (chosen) {
      QCOMPARE(Text(shown[0]), QString("Save your settings ?"));
      QCOMPARE(AskedPosition(shown[0]), QPoint(40 + 15, 30 + 69));
    }
    if (answer == "read-only") {
      QCOMPARE(shown[1].kind, DialogKind::Information);
      QCOMPARE(Text(shown[1]), kCantSave);
      QCOMPARE(AskedPosition(shown[1]), QPoint(40 + 15, 30 + 69));
    }
    // Applied whatever the answer, unless cancelled.
    const QFont tape = f->main.Tape()->font();
    if (box == "cbPolice") {
      QCOMPARE(tape.family() == "Courier New", chosen);
      QCOMPARE(tape.italic() && tape.underline() && tape.pointSize() == 14, chosen);
      QCOMPARE(f->main.PaletteColor("Donnees", QPalette::Text),
               chosen ? QColor(255, 0, 0) : QColor(Qt::white));
    } else if (box == "cbCouleurCalc") {
      for (const char* name : {"Donnees", "Signe"}) {
        const auto role = QString(name) == "Donnees" ? QPalette::Base : QPalette::Window;
        QCOMPARE(f->main.PaletteColor(name, role), chosen ? QColor(0, 255, 0) : QColor(Qt::black));
      }
    } else {
      for (const char* panel : kToolsPanels) {
        QCOMPARE(f->main.PaletteColor(panel, QPalette::Window),
                 chosen ? QColor(0, 255, 0) : kPaleYellow);
      }
    }
    // Written on Yes only, all keys in their order.
    const QString after = QString::fromStdString(ReadFile(f->main.Ini()));
    if (answer != "Yes") {
      QCOMPARE(after, before);
    } else if (box == "cbPolice") {
      QCOMPARE(after, QString("[Formats]\n[Police]\nColor=255\nHeight=-19\nName=Courier New\n"
                              "Size=14\nfsBold=0\nfsItalic=1\nfsUnderline=1\nfsStrikeOut=0\n"));
    } else {
      QCOMPARE(after, QString("[Formats]\n[Colors]\n%1=65280\n")
                          .arg(box == "cbCouleurCalc" ? "Calculette" : "Outils"));
    }
  }
  void theChoicesApplyAtOnceAndAreSavedOnlyOnYes_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("answer");
    for (const char* box : {"cbPolice", "cbCouleurCalc", "cbCouleurOutils"}) {
      for (const char* answer : {"Yes", "No", "cancel", "read-only"}) {
        QTest::addRow("%s %s", box, answer) << QString(box) << QString(answer);
      }
    }
  }

  // The font chooser starts from the tape's font; the colour chooser holds its colour: the tape's
  // for the calculating area, and for the tools panels whatever it held last, black at first.
  void theChoosersStartFromTheTapeAndFromTheHeldColour() {
    f->main.WriteIni("[Police]\nName=Courier New\nSize=12\nfsBold=1\n[Colors]\nCalculette=$FF\n");
    f->Open();
    TFormPrefs* w = f->OpenSettings();
    f->fonts.answers = {std::nullopt};
    ClickOn(w, "cbPolice");
    QCOMPARE(f->fonts.starts.at(0).name, std::string("Courier New"));
    QCOMPARE(f->fonts.starts.at(0).size, 12);
    QCOMPARE(f->fonts.starts.at(0).height, -16);  // at the offscreen platform's 96 dpi
    QVERIFY(f->fonts.starts.at(0).bold);
    QCOMPARE(f->fonts.starts.at(0).color, 16777215u);

    f->colours.answers = {std::nullopt, std::nullopt, 0x123456, std::nullopt};
    ClickOn(w, "cbCouleurOutils");  // black before any use
    ClickOn(w, "cbCouleurCalc");    // loaded with the tape's colour, then cancelled
    ClickOn(w, "cbCouleurOutils");  // starts from the colour just loaded
    TFormPrefs* other = f->OpenSettings();
    f->main.dialogs.answers = {kDialogNo};
    ClickOn(other, "cbCouleurOutils");  // a new window shares the chooser: the chosen colour
    QCOMPARE(f->colours.starts, (std::vector<std::uint32_t>{0, 0xFF, 0xFF, 0x123456}));
    QCOMPARE(f->main.dialogs.shown().size(), std::size_t{1});
  }

  // The defaults apply at once, write only when the file exists, and let a failure reach the
  // error box. The tools panels' default leaves the command buttons' panel alone.
  void theDefaultsApplyAtOnceAndWriteOnlyIntoAFile() {
    QFETCH(QString, file);  // "none", "writable", "read-only"
    if (file != "none")
      f->main.WriteIni("[Colors]\nCalculette=255\nOutils=255\n[Police]\nSize=20\n");
    if (file == "read-only") MakeReadOnly(f->main.Ini());
    f->Open();
    const QColor buttons = f->main.PaletteColor("Panel3", QPalette::Window);
    TFormPrefs* w = f->OpenSettings();
    const std::string before = ReadFile(f->main.Ini());
    for (const char* box : {"cbDefautCalc", "cbDefautOutils", "cbDefautPolice"}) ClickOn(w, box);
    QCOMPARE(f->main.PaletteColor("Donnees", QPalette::Base), QColor(Qt::black));
    QCOMPARE(f->main.PaletteColor("Signe", QPalette::Window), QColor(Qt::black));
    for (const char* panel : kToolsPanels) {
      QCOMPARE(f->main.PaletteColor(panel, QPalette::Window), kPaleYellow);
    }
    QCOMPARE(f->main.PaletteColor("Panel3", QPalette::Window), buttons);
    const QFont tape = f->main.Tape()->font();
    QCOMPARE(tape.family(), QString("Arial"));
    QCOMPARE(tape.pointSize(), 9);
    QCOMPARE(f->main.PaletteColor("Donnees", QPalette::Text), QColor(Qt::white));

    const auto& shown = f->main.dialogs.shown();
    if (file == "none") {
      QVERIFY(!SettingsFileExists(f->main.Ini()));
      QVERIFY(shown.empty());
    } else if (file == "writable") {
      QCOMPARE(f->main.Key("Colors", "Calculette"), std::string("0"));
      QCOMPARE(f->main.Key("Colors", "Outils"), std::string("8454143"));
      QCOMPARE(f->main.Key("Police", "Size"), std::string("9"));
      QCOMPARE(f->main.Key("Police", "fsStrikeOut"), std::string("0"));
      QVERIFY(shown.empty());
    } else {
      QCOMPARE(ReadFile(f->main.Ini()), before);
      QCOMPARE(shown.size(), std::size_t{3});
      for (const ShownDialog& dialog : shown) {
        QCOMPARE(dialog.kind, DialogKind::Error);
        QVERIFY(Text(dialog).startsWith(QString::fromUtf8("Ne peut \u00e9crire dans ")));
      }
    }
  }
  void theDefaultsApplyAtOnceAndWriteOnlyIntoAFile_data() {
    QTest::addColumn<QString>("file");
    for (const char* file : {"none", "writable", "read-only"}) QTest::newRow(file) << QString(file);
  }

  // Opening a window sets the option controls from the file; the handlers write back what they
  // were set to, which repairs the number-display pair.
  void openingSetsTheOptionsAndRepairsThePair() {
    QFETCH(QString, file);
    QFETCH(QString, shown);    // Standard, Decimales, Tiers, Pad
    QFETCH(QString, formats);  // the Formats keys afterwards, or "" for the file untouched
    QFETCH(bool, azerty);      // the keyboard's numpad default
    if (!file.isEmpty()) f->main.WriteIni(file.toStdString());
    f->main.virtualPadDefault = azerty;
    f->Open();
    const std::string before = ReadFile(f->main.Ini());
    TFormPrefs* w = f->OpenSettings();
    QString states;
    for (const char* name : {"RadioStandard", "RadioDecimales", "ForcerTiers", "CheckPad"}) {
      states += Checked(w, name) ? '1' : '0';
    }
    QCOMPARE(states, shown);
    if (formats.isEmpty()) {
      QCOMPARE(ReadFile(f->main.Ini()), before);
    } else {
      QString keys;
      for (const char* key : {"Standard", "Decimales", "Tiers", "PadVirtuel"}) {
        keys += QString::fromStdString(f->main.Key("Formats", key)) + " ";
      }
      QCOMPARE(keys.trimmed(), formats);
    }
  }
  void openingSetsTheOptionsAndRepairsThePair_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("formats");
    QTest::addColumn<bool>("azerty");
    QTest::newRow("no file") << ""
                             << "0111"
                             << "" << true;
    QTest::newRow("both at 1") << "[Formats]\nStandard=1\nDecimales=1\n"
                               << "1011"
                               << "1 0 <missing> <missing>" << true;
    QTest::newRow("both at 0") << "[Formats]\nStandard=0\nDecimales=0\n"
                               << "0011"
                               << "" << true;
    QTest::newRow("options off") << "[Formats]\nTiers=0\nPadVirtuel=0\n"
                                 << "0100"
                                 << "<missing> <missing> 0 0" << true;
    // Off the French keyboard the numpad box shows the default off, which is not written.
    QTest::newRow("no file, us") << ""
                                 << "0110"
                                 << "" << false;
    QTest::newRow("no numpad key, us") << "[Formats]\nTiers=0\n"
                                       << "0100"
                                       << "<missing> <missing> 0 <missing>" << false;
    QTest::newRow("numpad on, us") << "[Formats]\nPadVirtuel=1\n"
                                   << "0111"
                                   << "<missing> <missing> <missing> 1" << false;
  }

  // A failed write while the window opens shows the error box; the window still opens, with the
  // controls not set yet in their design state.
  void aFailedWriteWhileOpeningShowsTheErrorAndTheWindowOpens() {
    f->main.WriteIni("[Formats]\nStandard=1\nDecimales=1\nTiers=0\n");
    MakeReadOnly(f->main.Ini());
    f->Open();
    TFormPrefs* w = f->OpenSettings();
    QVERIFY(w->isVisible());
    const auto& shown = f->main.dialogs.shown();
    QCOMPARE(shown.size(), std::size_t{1});
    QCOMPARE(shown[0].kind, DialogKind::Error);
    QVERIFY(Checked(w, "RadioStandard"));
    QVERIFY(!Checked(w, "RadioDecimales"));
    QVERIFY(Checked(w, "ForcerTiers"));  // not read: the design state
  }

  // The options as a user sets them, read by the tape at its next key.
  void theOptionsTakeEffectAtTheNextKeyOnTheTape() {
    f->Open();
    TFormPrefs* w = f->OpenSettings();
    ClickOn(w, "RadioStandard");
    QVERIFY(Checked(w, "RadioStandard") && !Checked(w, "RadioDecimales"));
    QCOMPARE(f->main.Key("Formats", "Standard"), std::string("1"));
    QCOMPARE(f->main.Key("Formats", "Decimales"), std::string("0"));
    ClickOn(w, "RadioStandard");  // a selected button stays selected
    QVERIFY(Checked(w, "RadioStandard"));
    TypeText(f->main.Tape(), "10/4\r");
    QCOMPARE(f->main.TapeLines().at(3), QString("2,5"));

    ClickOn(w, "RadioDecimales");
    QVERIFY(!Checked(w, "RadioStandard") && Checked(w, "RadioDecimales"));
    QCOMPARE(f->main.Key("Formats", "Standard"), std::string("0"));
    QCOMPARE(f->main.Key("Formats", "Decimales"), std::string("1"));
    ClickOn(w, "CheckPad");
    QCOMPARE(f->main.Key("Formats", "PadVirtuel"), std::string("0"));
    QCOMPARE(f->main.Key("Formats", "Tiers"), std::string("<missing>"));
    ClickOn(w, "ForcerTiers");
    QCOMPARE(f->main.Key("Formats", "Tiers"), std::string("0"));
    f->main.window->BitBtn3Click();  // a new tape
    TypeText(f->main.Tape(), "10/4\r");
    QCOMPARE(f->main.TapeLines().last(), QString("2,50"));
    QVERIFY(f->main.dialogs.shown().empty());

    // A screen reader's toggle action cannot unselect the selected button (a user never can),
    // and selects the other one as a click does.
    Part<QRadioButton>(w, "RadioDecimales")->toggle();
    QVERIFY(!Checked(w, "RadioStandard") && Checked(w, "RadioDecimales"));
    QCOMPARE(f->main.Key("Formats", "Decimales"), std::string("1"));
    Part<QRadioButton>(w, "RadioStandard")->toggle();
    QVERIFY(Checked(w, "RadioStandard") && !Checked(w, "RadioDecimales"));
    QCOMPARE(f->main.Key("Formats", "Standard"), std::string("1"));
    QCOMPARE(f->main.Key("Formats", "Decimales"), std::string("0"));
  }

  // To a screen reader the number-display pair is two radio buttons of the group "Numbers
  // display", and both show unselected when the file says so.
  void theNumberDisplayPairIsAnnouncedAsRadioButtons() {
    f->main.WriteIni("[Formats]\nStandard=0\nDecimales=0\n");
    f->Open();
    TFormPrefs* w = f->OpenSettings();
    for (const char* name : {"RadioStandard", "RadioDecimales"}) {
      QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(Part(w, name));
      QVERIFY(spoken != nullptr);
      QCOMPARE(spoken->role(), QAccessible::RadioButton);
      QVERIFY(spoken->state().checkable);
      QVERIFY(!spoken->state().checked);
      QCOMPARE(spoken->parent()->text(QAccessible::Name), QString("Numbers display"));
    }
    ClickOn(w, "RadioDecimales");  // selecting one still leaves the other unselected
    QVERIFY(!Checked(w, "RadioStandard") && Checked(w, "RadioDecimales"));
    QVERIFY(QAccessible::queryAccessibleInterface(Part(w, "RadioDecimales"))->state().checked);
  }

  // The arrow keys in the number-display pair do what they do in a pair of Qt's own radio
  // buttons: they move the focus and select the button they reach, unless neither was selected.
  // A selection made so is written as a click's is.
  void theArrowKeysSelectAsInAnyRadioGroup() {
    QFETCH(QString, file);
    QFETCH(QString, formats);  // the Standard and Decimales keys afterwards
    if (!file.isEmpty()) f->main.WriteIni(file.toStdString());
    f->Open();
    TFormPrefs* w = f->OpenSettings();
    auto* standard = Part<QRadioButton>(w, "RadioStandard");
    auto* decimales = Part<QRadioButton>(w, "RadioDecimales");

    // The same pair of Qt's own, in the same state.
    QWidget reference;
    reference.resize(TFormPrefs::kClientSize);
    auto* group = new QGroupBox(QStringLiteral("Numbers display"), &reference);
    group->setGeometry(12, 11, 157, 65);
    auto* first = new QRadioButton(QStringLiteral("Standard"), group);
    first->setGeometry(16, 20, 93, 17);
    auto* second = new QRadioButton(QStringLiteral("2 decimal places"), group);
    second->setGeometry(16, 40, 113, 17);
    first->setChecked(standard->isChecked());
    second->setChecked(decimales->isChecked());

    const struct {
      Qt::Key key;
      const char* name;
    } keys[] = {{Qt::Key_Down, "Down"},   {Qt::Key_Down, "Down"},   {Qt::Key_Up, "Up"},
                {Qt::Key_Up, "Up"},       {Qt::Key_Right, "Right"}, {Qt::Key_Left, "Left"},
                {Qt::Key_Right, "Right"}, {Qt::Key_Left, "Left"}};
    // Each key on the focused button of the pair, and the pair's state after it.
    const auto walk = [&keys](QWidget* window, QAbstractButton* top, QAbstractButton* bottom) {
      window->activateWindow();
      WaitUntilActive(window);
      (bottom->isChecked() ? bottom : top)->setFocus();
      QStringList states;
      for (const auto& key : keys) {
        QTest::keyClick(QApplication::focusWidget(), key.key);
        states << QString("%1: focus %2, selected %3%4")
                      .arg(key.name)
                      .arg(top->hasFocus()      ? "top"
                           : bottom->hasFocus() ? "bottom"
                                                : "elsewhere")
                      .arg(top->isChecked())
                      .arg(bottom->isChecked());
      }
      return states;
    };
    auto* pages = Part<QTabWidget>(w, "PageControl1");
    pages->setCurrentIndex(1);
    reference.show();
    QVERIFY(QTest::qWaitForWindowExposed(&reference));
    const QStringList expected = walk(&reference, first, second);
    QCOMPARE(walk(w, standard, decimales), expected);
    const std::string keysNow =
        f->main.Key("Formats", "Standard") + " " + f->main.Key("Formats", "Decimales");
    QCOMPARE(keysNow, formats.toStdString());
    QVERIFY(f->main.dialogs.shown().empty());
  }
  void theArrowKeysSelectAsInAnyRadioGroup_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("formats");
    QTest::newRow("no file") << ""
                             << "1 0";
    QTest::newRow("Standard") << "[Formats]\nStandard=1\nDecimales=0\n"
                              << "1 0";
    QTest::newRow("neither") << "[Formats]\nStandard=0\nDecimales=0\n"
                             << "0 0";
  }

  // A chosen font and the default font replace the tape's styles; they do not add to them. A
  // screen reader's toggle action runs an action box like a click.
  void aChosenFontReplacesTheStyles() {
    f->Open();
    TFormPrefs* w = f->OpenSettings();
    TapeFont styled = DefaultTapeFont();
    styled.bold = styled.italic = styled.underline = styled.strikeOut = true;
    f->fonts.answers = {styled, DefaultTapeFont()};
    f->main.dialogs.answers = {kDialogNo, kDialogNo};
    ClickOn(w, "cbPolice");
    const QFont bold = f->main.Tape()->font();
    QVERIFY(bold.bold() && bold.italic() && bold.underline() && bold.strikeOut());
    Part<QCheckBox>(w, "cbPolice")->toggle();
    const QFont plain = f->main.Tape()->font();
    QVERIFY(!plain.bold() && !plain.italic() && !plain.underline() && !plain.strikeOut());
    QCOMPARE(f->main.dialogs.shown().size(), std::size_t{2});

    f->main.window->SetTapeFont(bold, Qt::white);
    ClickOn(w, "cbDefautPolice");
    const QFont reset = f->main.Tape()->font();
    QVERIFY(!reset.bold() && !reset.italic() && !reset.underline() && !reset.strikeOut());
  }

  // The first showing unmarks the action boxes; a window that comes back from being minimised
  // keeps its marks.
  void onlyTheFirstShowingUnmarksTheActionBoxes() {
    f->Open();
    TFormPrefs* w = f->OpenSettings();
    ClickOn(w, "cbDefautCalc");
    QVERIFY(Checked(w, "cbDefautCalc"));
    w->hide();
    w->show();
    QVERIFY(Checked(w, "cbDefautCalc"));
  }

  // The font chooser's fonts as records: the size in points decides and the height is the one it
  // gives, so that a record written and read again applies as the same font.
  void aChosenFontReadsBackAsTheSameFont() {
    struct Case {
      QFont font;
      int ppi;
      std::int32_t size;
      std::int32_t height;
    };
    QFont pixels(QStringLiteral("Arial"));
    pixels.setPixelSize(16);
    QFont fractional(QStringLiteral("DejaVu Serif"));
    fractional.setPointSizeF(10.5);
    fractional.setBold(true);
    fractional.setStrikeOut(true);
    QFont huge(QString(40, QChar('x')));
    huge.setPointSize(60000);
    const Case cases[] = {
        {QFont(QStringLiteral("Arial"), 9), 96, 9, -12},
        {QFont(QStringLiteral("Arial"), 9), 120, 9, -15},
        {pixels, 96, 12, -16},
        {fractional, 96, 11, -15},
        {huge, 96, 49151, -65535},
    };
    TempDir dir;
    const std::string file = dir.File("Quorvane.ini");
    for (const Case& c : cases) {
      const TapeFont record = TapeFontOf(c.font, 0x123456, c.ppi);
      QCOMPARE(record.size, c.size);
      QCOMPARE(record.height, c.height);
      QCOMPARE(record.name, c.font.family().left(31).toStdString());
      QCOMPARE(record.bold, c.font.bold());
      QCOMPARE(record.strikeOut, c.font.strikeOut());
      WriteTapeFont(Settings(file), record);
      const TapeFont read = ReadTapeFont(Settings(file), c.ppi);
      QCOMPARE(read, record);
      QCOMPARE(TapeFontOf(ApplyTapeFont(read, QFont()), read.color, c.ppi), record);
    }
  }

  // Qt's choosers as the program runs them: accepted as they open, they return what they started
  // from; the colour chooser then holds it, and a cancel leaves the held colour alone.
  void theQtChoosersReturnWhatTheUserAccepts() {
    f->Open();
    QtFontChooser fonts(f->main.window.get());
    const TapeFont start = Courier();  // shown as another family here, and named as asked
    AnswerNextDialog(true);
    const std::optional<TapeFont> chosen = fonts.Choose(start);
    QVERIFY(chosen.has_value());
    QCOMPARE(chosen->name, std::string("Courier New"));
    QCOMPARE(chosen->size, start.size);
    QCOMPARE(chosen->color, start.color);
    QVERIFY(chosen->italic && chosen->underline && !chosen->bold);
    AnswerNextDialog(false);
    QVERIFY(!fonts.Choose(start).has_value());
    // Enter and Escape in the embedded chooser's lists close the whole dialog.
    const auto keyInNextDialog = [](Qt::Key key) {
      QTimer::singleShot(0, [key] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        auto* list = dialog != nullptr ? dialog->findChild<QAbstractItemView*>() : nullptr;
        if (list != nullptr) QTest::keyClick(list, key);
      });
    };
    keyInNextDialog(Qt::Key_Return);
    QVERIFY(fonts.Choose(start).has_value());
    keyInNextDialog(Qt::Key_Escape);
    QVERIFY(!fonts.Choose(start).has_value());

    QtColorChooser colours(f->main.window.get());
    colours.Load(0x80FFFF);
    AnswerNextDialog(true);
    QCOMPARE(colours.Run(), std::optional<std::uint32_t>(0x80FFFF));
    colours.Load(0x123456);
    AnswerNextDialog(false);
    QCOMPARE(colours.Run(), std::optional<std::uint32_t>());
    QCOMPARE(colours.HeldColor(), 0x123456u);
  }

  // Qt's font chooser, accepted as it opens and its font saved: the tape keeps the face it shows
  // (not the chooser's first family), with its style and size, and the file gets that face by its
  // plain name, without the foundry that Qt adds to a family that several foundries make.
  void theFontChooserAcceptedUnchangedChangesNothing() {
    QFETCH(QString, police);
    QFETCH(QString, name);
    if (!police.isEmpty()) f->main.WriteIni("[Police]\n" + police.toStdString());
    f->main.Open();  // with Qt's own choosers
    TFormPrefs* w = f->OpenSettings();
    const QFontInfo before(f->main.Tape()->font());
    f->main.dialogs.answers = {kDialogYes};
    AnswerNextDialog(true);
    ClickOn(w, "cbPolice");
    QCOMPARE(f->main.dialogs.shown().size(), std::size_t{1});
    const QFontInfo after(f->main.Tape()->font());
    QCOMPARE(after.family(), before.family());
    QCOMPARE(after.styleName(), before.styleName());
    QCOMPARE(after.pointSize(), before.pointSize());
    QCOMPARE(f->main.Key("Police", "Name"), name.toStdString());
    QCOMPARE(f->main.Key("Police", "fsBold"), std::string(before.bold() ? "1" : "0"));
    QCOMPARE(f->main.Key("Police", "fsItalic"), std::string(before.italic() ? "1" : "0"));
    QCOMPARE(f->main.Key("Police", "Size"), std::to_string(before.pointSize()));
    QCOMPARE(f->main.Key("Police", "Color"), std::string("16777215"));
  }
  void theFontChooserAcceptedUnchangedChangesNothing_data() {
    QTest::addColumn<QString>("police");
    QTest::addColumn<QString>("name");  // written back
    // Arial, which fontconfig gives as another family here.
    QTest::newRow("a fresh folder") << ""
                                    << "Arial";
    QTest::newRow("bold italic") << "Name=Liberation Serif\nSize=12\nfsBold=1\nfsItalic=1\n"
                                 << "Liberation Serif";
    for (const QString& family : QFontDatabase::families()) {
      const qsizetype foundry = family.indexOf(QStringLiteral(" ["));
      if (foundry <= 0) continue;
      QTest::newRow("stored with its foundry") << "Name=" + family + "\nSize=10\n"
                                               << family.left(foundry);
      break;
    }
  }

  // A font and a colour written by the window are those of the next start.
  void aSavedFontAndColourSurviveARestart() {
    f->Open();
    TFormPrefs* w = f->OpenSettings();
    f->fonts.answers = {Courier()};
    f->colours.answers = {0x336699};
    ClickOn(w, "cbPolice");
    ClickOn(w, "cbCouleurCalc");
    QCOMPARE(f->main.dialogs.shown().size(), std::size_t{2});
    const QFont chosen = f->main.window->ShownTapeFont();
    const QColor tapeColour = f->main.window->ShownTapeColor();

    f->main.window.reset();
    f->Open();
    const QFont restored = f->main.window->ShownTapeFont();
    QCOMPARE(restored.family(), chosen.family());
    QCOMPARE(restored.pointSize(), chosen.pointSize());
    QCOMPARE(restored.pixelSize(), chosen.pixelSize());
    QCOMPARE(restored.bold(), chosen.bold());
    QCOMPARE(restored.italic(), chosen.italic());
    QCOMPARE(restored.underline(), chosen.underline());
    QCOMPARE(restored.strikeOut(), chosen.strikeOut());
    QCOMPARE(f->main.window->ShownTapeColor(), tapeColour);
    QCOMPARE(f->main.window->CalcAreaColor(), 0x336699u);
  }

 private:
  std::unique_ptr<SettingsWindowFixture> f;
};

}  // namespace tarvenock::testing

QTEST_MAIN(tarvenock::testing::SettingsWindowTest)
#include "settings_window_test.moc"
