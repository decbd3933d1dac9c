// SPDX-License-Identifier: GPL-3.0-or-later
// The program in French: the language the environment asks for, the core's texts as the windows
// show them (the value errors stay as they are), Qt's own texts and the help in the same language.

#include <QLibraryInfo>
#include <QMenu>
#include <QTextBrowser>

#include "common/error.h"
#include "hours/work_duration.h"
#include "settings/file_replace.h"
#include "settings/layout.h"
#include "settings/look_settings.h"
#include "tape/base_times.h"
#include "tape/keystroke_filters.h"
#include "tape/tape_engine.h"
#include "tape/tape_export.h"
#include "tape/tape_file.h"
#include "tests/windows/window_fixture.h"
#include "windows/adapters/shown_text.h"
#include "windows/platform/translations.h"
#include "windows/tools/conversions_window.h"
#include "windows/widgets/help_viewer.h"

namespace tarvenock::testing {

class TranslationTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { UseTranslation(QString()); }

  // The languages in the order the environment prefers them (LANGUAGE, else LC_ALL, LC_MESSAGES,
  // LANG, as QLocale reads them): the first one that is English, C or translated decides.
  void chosenTranslation_data() {
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("French") << QStringList{"fr"} << "fr";
    QTest::newRow("French of France") << QStringList{"fr-FR", "fr"} << "fr";
    QTest::newRow("French of Belgium, alone") << QStringList{"fr-BE"} << "fr";
    QTest::newRow("untranslated first") << QStringList{"de-DE", "de", "fr"} << "fr";
    QTest::newRow("English first") << QStringList{"en-GB", "fr"} << "";
    QTest::newRow("C") << QStringList{"C", "fr"} << "";
    QTest::newRow("POSIX") << QStringList{"POSIX", "fr"} << "";
    QTest::newRow("untranslated only") << QStringList{"de", "it"} << "";
    QTest::newRow("nothing") << QStringList{} << "";
  }
  void chosenTranslation() {
    QFETCH(QStringList, languages);
    QFETCH(QString, chosen);
    QCOMPARE(ChosenTranslation(languages, {"fr"}), chosen);
  }

  // The .qm is built into the program, and Qt's own French comes with it.
  void frenchIsBuiltIn() {
    QVERIFY(AvailableTranslations().contains("fr"));
    UseTranslation("fr");
    QCOMPARE(TranslationLanguage(), QString("fr"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Annuler"));
    UseTranslation(QString());
    QCOMPARE(TranslationLanguage(), QString());
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Cancel"));
  }

  // Every text of the core that a window shows reads in French; the value errors, which the command
  // line prints too and callers may rely on, read the same in both languages.
  void coreTextsInFrench() {
    UseTranslation("fr");
    const std::string texts[] = {
        std::string(refusal::kPercentFirst),
        std::string(refusal::kInvalidData),
        std::string(refusal::kHoursByHours),
        std::string(refusal::kPercentDivision),
        std::string(kSaveBaseTimeQuestion),
        std::string(kDeleteBaseTimeQuestion),
        std::string(kLastBaseTimeMessage),
        std::string(kGapOnLabel),
        std::string(kGapOffLabel),
        std::string(kClockTimeMessage),
        std::string(layout::kCantSaveMessage),
        std::string(kSaveQuestion),
        std::string(TFormConv::kNothingToConvert),
        std::string(files::kNotRegularReason),
    };
    for (const std::string& text : texts) {
      QVERIFY2(ShownText(text) != ToQString(text), text.c_str());
    }
    QCOMPARE(ShownText(RefusedCharacterMessage(U'\u00E9')),
             QString::fromUtf8("Le caractère «\u00A0é\u00A0» ne peut pas servir\r\n"
                               "à saisir des heures ou des nombres valides."));
    QCOMPARE(
        ShownText(TapeSaveFailedMessage("/tmp/a :\r\nb", std::string(files::kNotRegularReason))),
        QString::fromUtf8("Impossible d’enregistrer la bande dans /tmp/a :\r\nb\u00A0:\r\n"
                          "Ce n’est pas un fichier ordinaire."));
    // A reason the system gave stays as it gave it.
    QCOMPARE(ShownText(TapeSaveFailedMessage("/tmp/a", "Permission denied")),
             QString::fromUtf8("Impossible d’enregistrer la bande dans /tmp/a\u00A0:\r\n"
                               "Permission denied."));

    const std::string errors[] = {
        InvalidNumberError("x").what(), InvalidIntegerError("x").what(),
        DivisionByZeroError().what(),   InvalidOperationError().what(),
        OverflowError().what(),         WriteError("/tmp/Quorvane.ini").what(),
    };
    for (const std::string& error : errors) {
      QCOMPARE(ShownText(error + "."), ToQString(error + "."));
    }
  }

  // The printout's own lines in French, the tape's as they stand.
  void printoutInFrench() {
    UseTranslation("fr");
    const std::vector<PrintoutLine> lines =
        ShownPrintout(PrintoutLines("jeudi 24 décembre 2026", {"7h30", "+1h45", "Subtotal: 9h15"},
                                    "9h15", TapeGap{"35h00", "-25h45", false}));
    QStringList shown;
    for (const PrintoutLine& line : lines) shown << ToQString(line.text);
    QCOMPARE(shown,
             QStringList({"Relevé d’heures, jeudi 24 décembre 2026", "", "7h30", "+1h45",
                          "Subtotal: 9h15", "", "Sous-total\u00A0: 9h15",
                          "Horaire de base\u00A0: 35h00", "Écart\u00A0: -25h45 (non atteint)"}));
    QCOMPARE(ShownText(GapLine(TapeGap{"35h00", "0h15", true})),
             QString("Écart\u00A0: 0h15 (atteint)"));
  }

  // The statuses the engine writes and the gap switch's label, shown in French while the engine
  // keeps reading its own texts.
  void windowShowsTheCoreTextsInFrench() {
    UseTranslation("fr");
    WindowFixture f;
    f.Open();
    QStringList shown;
    const auto look = [&] {
      const QString source = ToQString(f.window->Status());
      QVERIFY2(source.isEmpty() || f.Status() != source, qPrintable(source));
      shown << f.Status();
    };
    look();
    QTest::keyClicks(f.Tape(), "7+");
    look();
    QTest::keyClicks(f.Tape(), "1-");
    look();
    QTest::keyClicks(f.Tape(), "2*");
    look();
    QTest::keyClicks(f.Tape(), "2/");
    look();
    QTest::keyClicks(f.Tape(), "2");
    QTest::keyClick(f.Tape(), Qt::Key_Return);
    look();
    QTest::mouseDClick(f.Tape()->viewport(), Qt::LeftButton);
    QTest::mouseRelease(f.Tape()->viewport(), Qt::LeftButton);
    look();
    QTest::keyClicks(f.Tape(), "5+3");
    QTest::keyClick(f.Tape(), Qt::Key_Return);
    for (int i = 0; i < 4; ++i) QTest::keyClick(f.Tape(), Qt::Key_Escape);
    look();
    QCOMPARE(shown, QStringList({" Prêt...", " Addition...", " Soustraction...",
                                 " Multiplication...", " Division...", " Résultat...",
                                 " Encore une fois...", " Recommencez\u00A0!..."}));

    QCOMPARE(f.LabelText("Label3"), QString(" Oui"));
    f.Control<QCheckBox>("EcartON_OFF")->click();
    QCOMPARE(f.LabelText("Label3"), QString(" Non"));
    QCOMPARE(f.Key("Formats", "Ecarts"), std::string("0"));
    f.Control<QCheckBox>("EcartON_OFF")->click();
    QCOMPARE(f.LabelText("Label3"), QString(" Oui"));
  }

  // The help opens in French, from the copy built into the program.
  void helpInFrench() {
    UseTranslation("fr");
    WindowFixture f;
    f.Open();
    f.window->findChild<QAction*>("Aide1")->trigger();
    HelpViewer* viewer = f.window->helpViewer();
    QVERIFY(viewer != nullptr);
    QCOMPARE(viewer->windowTitle(), QString("Aide de Tarvenock"));
    const QString text = viewer->findChild<QTextBrowser*>("HelpText")->toPlainText();
    QVERIFY2(text.contains("Calculer sur la bande"), qPrintable(text.left(200)));
    viewer->close();
  }
};

}  // namespace tarvenock::testing

QTEST_MAIN(tarvenock::testing::TranslationTest)
#include "translation_test.moc"
