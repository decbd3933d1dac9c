// SPDX-License-Identifier: GPL-3.0-or-later
// The program in each language it speaks: the language the environment asks for, the core's texts
// as the windows show them (the value errors stay as they are), the printout, Qt's own texts and
// the help in the same language.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMenu>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "base_times/base_times.h"
#include "common/error.h"
#include "files/file_replace.h"
#include "hours/work_duration.h"
#include "settings/layout.h"
#include "settings/look_settings.h"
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

  // Among the program's own translations, each language that the environment may name.
  void chosenAmongEveryLanguage_data() {
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("German of Austria") << QStringList{"de-AT"} << "de";
    QTest::newRow("Spanish of Mexico") << QStringList{"es-MX", "es"} << "es";
    QTest::newRow("Italian of Switzerland") << QStringList{"it-CH"} << "it";
    QTest::newRow("untranslated, then Italian") << QStringList{"nl-NL", "nl", "it"} << "it";
    QTest::newRow("German before French") << QStringList{"de", "fr"} << "de";
    QTest::newRow("untranslated only") << QStringList{"nl", "pt-BR"} << "";
  }
  void chosenAmongEveryLanguage() {
    QFETCH(QStringList, languages);
    QFETCH(QString, chosen);
    QCOMPARE(ChosenTranslation(languages, {"de", "es", "fr", "it"}), chosen);
  }

  // The .qm files beside the program (the build tree's bin/, a portable folder) are its
  // translations, each with Qt's own in the same language.
  void everyLanguageIsAFileBesideTheProgram_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("de") << "de"
                        << "Abbrechen";
    QTest::newRow("es") << "es"
                        << "Cancelar";
    QTest::newRow("fr") << "fr"
                        << "Annuler";
    QTest::newRow("it") << "it"
                        << "Annulla";
  }
  void everyLanguageIsAFileBesideTheProgram() {
    QFETCH(QString, language);
    QFETCH(QString, cancel);
    QVERIFY(AvailableTranslations().contains(language));
    QVERIFY(QFileInfo::exists(QCoreApplication::applicationDirPath() + "/tarvenock_" + language +
                              ".qm"));
    UseTranslation(language);
    QCOMPARE(TranslationLanguage(), language);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
    UseTranslation(QString());
    QCOMPARE(TranslationLanguage(), QString());
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Cancel"));
  }

  // A translation that is not the program's own is never used, even in the working folder.
  void noTranslationFromTheWorkingFolder() {
    QTemporaryDir folder;
    QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + "/tarvenock_fr.qm",
                        folder.filePath("tarvenock_nl.qm")));
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder.path()));
    const QStringList available = AvailableTranslations();
    UseTranslation("nl");
    const QString used = TranslationLanguage();
    QVERIFY(QDir::setCurrent(before));
    QVERIFY(!available.contains("nl"));
    QCOMPARE(used, QString());
  }

  // Every text of the core that a window shows is translated in every language.
  void coreTextsInEveryLanguage_data() {
    QTest::addColumn<QString>("language");
    for (const char* language : {"de", "es", "it"}) QTest::newRow(language) << language;
  }
  void coreTextsInEveryLanguage() {
    QFETCH(QString, language);
    UseTranslation(language);
    QCOMPARE(TranslationLanguage(), language);
    for (const std::string_view text :
         {refusal::kPercentFirst, refusal::kInvalidData, refusal::kHoursByHours,
          refusal::kPercentDivision, kSaveBaseTimeQuestion, kDeleteBaseTimeQuestion,
          kLastBaseTimeMessage, kGapOnLabel, kGapOffLabel, kClockTimeMessage,
          layout::kCantSaveMessage, kSaveQuestion, TFormConv::kNothingToConvert,
          files::kNotRegularReason}) {
      const std::string source(text);
      const QString shown = ShownText(source);
      QVERIFY2(shown != ToQString(source), source.c_str());
      // Guillemets and the space before a colon or a mark are French typography.
      QVERIFY2(!shown.contains(QChar(0xAB)) && !shown.contains(QChar(0xA0)), qPrintable(shown));
    }
    const std::string error = DivisionByZeroError().what();
    QCOMPARE(ShownText(error + "."), ToQString(error + "."));
  }

  // The printout's own lines in each language, the tape's as they stand.
  void printoutInEveryLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("de") << "de"
                        << QStringList{"Stundenzettel, D", "Zwischensumme: 9h15", "Sollzeit: 35h00",
                                       "Differenz: -25h45 (nicht erreicht)"};
    QTest::newRow("es") << "es"
                        << QStringList{"Hoja de horas, D", "Subtotal: 9h15", "Horario base: 35h00",
                                       "Diferencia: -25h45 (no alcanzado)"};
    QTest::newRow("it") << "it"
                        << QStringList{"Foglio ore, D", "Subtotale: 9h15", "Orario base: 35h00",
                                       "Scarto: -25h45 (non raggiunto)"};
  }
  void printoutInEveryLanguage() {
    QFETCH(QString, language);
    QFETCH(QStringList, lines);
    UseTranslation(language);
    const std::vector<PrintoutLine> printout = ShownPrintout(
        PrintoutLines("D", {"7h30", "+1h45"}, "9h15", TapeGap{"35h00", "-25h45", false}));
    QStringList shown;
    for (const PrintoutLine& line : printout) shown << ToQString(line.text);
    QCOMPARE(shown, QStringList({lines[0], "", "7h30", "+1h45", "", lines[1], lines[2], lines[3]}));
  }

  // The help opens in each language, from the copy built into the program.
  void helpInEveryLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("heading");
    QTest::newRow("de") << "de"
                        << "Tarvenock-Hilfe"
                        << "Auf dem Band rechnen";
    QTest::newRow("es") << "es"
                        << "Ayuda de Tarvenock"
                        << "Calcular en la cinta";
    QTest::newRow("it") << "it"
                        << "Guida di Tarvenock"
                        << "Calcolare sul nastro";
  }
  void helpInEveryLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, heading);
    UseTranslation(language);
    WindowFixture f;
    f.Open();
    f.window->findChild<QAction*>("Aide1")->trigger();
    HelpViewer* viewer = f.window->helpViewer();
    QVERIFY(viewer != nullptr);
    QCOMPARE(viewer->windowTitle(), title);
    const QString text = viewer->findChild<QTextBrowser*>("HelpText")->toPlainText();
    QVERIFY2(text.contains(heading), qPrintable(text.left(200)));
    viewer->close();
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
    // An absolute path of the system's, which the message keeps as it is.
#ifdef Q_OS_WIN
    const std::string path = "C:\\tmp\\a";
#else
    const std::string path = "/tmp/a";
#endif
    QCOMPARE(
        ShownText(TapeSaveFailedMessage(path + " :\r\nb", std::string(files::kNotRegularReason))),
        QString::fromUtf8("Impossible d’enregistrer la bande dans ") + ToQString(path) +
            QString::fromUtf8(" :\r\nb\u00A0:\r\nCe n’est pas un fichier ordinaire."));
    // A reason the system gave stays as it gave it.
    QCOMPARE(ShownText(TapeSaveFailedMessage(path, "Permission denied")),
             QString::fromUtf8("Impossible d’enregistrer la bande dans ") + ToQString(path) +
                 QString::fromUtf8("\u00A0:\r\nPermission denied."));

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
