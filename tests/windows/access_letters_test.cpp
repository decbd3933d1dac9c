// SPDX-License-Identifier: GPL-3.0-or-later
// The access letters of every menu and window, in every language the program speaks: each item
// that has one in the source texts has one in the translation too, and no two items that the same
// Alt+letter could reach (a menu's items; the menu bar's titles and the window's buttons and
// labels) share a letter.

#include <QAbstractButton>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>

#include "tests/windows/tool_window_fixture.h"
#include "windows/platform/translations.h"
#include "windows/settings_window/settings_window.h"
#include "windows/tools/about_box.h"
#include "windows/tools/conversions_window.h"
#include "windows/tools/duration_window.h"

namespace tarvenock::testing {
namespace {

// The letter after a single "&" ("&&" shows an ampersand), lower case; none without one.
std::optional<QChar> AccessLetter(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    if (text[i + 1] == QLatin1Char('&')) {
      ++i;
      continue;
    }
    return text[i + 1].toLower();
  }
  return std::nullopt;
}

// One group of items that one Alt+letter chooses among: every letter given twice is a fault, and
// so is an item without a letter when its source text has one.
class LetterGroup {
 public:
  explicit LetterGroup(QString name) : name_(std::move(name)) {}
  void Add(const QString& item, const QString& text) {
    const std::optional<QChar> letter = AccessLetter(text);
    if (!letter) return;
    if (owners_.contains(*letter)) {
      faults_ << QStringLiteral("%1: \"%2\" and \"%3\" share the letter %4")
                     .arg(name_, owners_[*letter], text, *letter);
    }
    owners_.insert(*letter, text);
    items_ << item;
  }
  QStringList Faults() const { return faults_; }
  QStringList Items() const { return items_; }

 private:
  QString name_;
  QMap<QChar, QString> owners_;
  QStringList faults_;
  QStringList items_;
};

// What the letters of the windows come to: the faults, and the items that have a letter.
struct Letters {
  QStringList faults;
  QStringList items;
};

void Collect(Letters& letters, const LetterGroup& group) {
  letters.faults << group.Faults();
  letters.items << group.Items();
}

void AddMenu(Letters& letters, const QString& name, const QMenu& menu) {
  LetterGroup group(name);
  for (const QAction* action : menu.actions()) {
    if (!action->isSeparator()) group.Add(name + "/" + action->objectName(), action->text());
  }
  Collect(letters, group);
}

// A window's own buttons and labels, and its menu bar's titles, which Alt+letter reaches too.
void AddWindow(Letters& letters, const QWidget& window) {
  const QString name = window.objectName();
  LetterGroup group(name);
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (button->window() == &window) group.Add(name + "/" + button->objectName(), button->text());
  }
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (label->window() == &window && label->buddy() != nullptr) {
      group.Add(name + "/" + label->objectName(), label->text());
    }
  }
  if (const auto* main = qobject_cast<const QMainWindow*>(&window)) {
    for (const QAction* title : main->menuBar()->actions()) {
      group.Add(name + "/" + title->menu()->objectName(), title->text());
      AddMenu(letters, title->menu()->objectName(), *title->menu());
    }
  }
  Collect(letters, group);
}

Letters LettersOfEveryWindow() {
  Letters letters;
  WindowFixture f;
  f.Open();
  AddWindow(letters, *f.window);
  AddMenu(letters, "PopupMenu1", *f.Control<QMenu>("PopupMenu1"));
  f.window->findChild<QAction*>("APropos1")->trigger();
  AddWindow(letters, *f.window->findChildren<TAboutBox*>().back());
  AddWindow(letters, *OpenByButton<TFormConv>(f, "BitBtnConv"));
  AddWindow(letters, *OpenByButton<TFormDuree>(f, "bitBDuree"));
  f.window->findChild<QAction*>("Prfrences1")->trigger();
  AddWindow(letters, *f.window->findChildren<TFormPrefs*>().back());
  return letters;
}

}  // namespace

class AccessLettersTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { UseTranslation(QString()); }

  void noTwoItemsShareALetter_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("source texts") << QString();
    for (const QString& language : AvailableTranslations()) {
      QTest::newRow(qPrintable(language)) << language;
    }
  }
  void noTwoItemsShareALetter() {
    QFETCH(QString, language);
    UseTranslation(QString());
    const QStringList source = LettersOfEveryWindow().items;
    UseTranslation(language);
    QCOMPARE(TranslationLanguage(), language);
    const Letters translated = LettersOfEveryWindow();
    QVERIFY2(translated.faults.isEmpty(), qPrintable("\n" + translated.faults.join('\n')));
    // Every item keeps a letter in the translation.
    QCOMPARE(translated.items, source);
    QVERIFY(source.size() > 1);
  }
};

}  // namespace tarvenock::testing

QTEST_MAIN(tarvenock::testing::AccessLettersTest)
#include "access_letters_test.moc"
