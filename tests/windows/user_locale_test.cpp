// SPDX-License-Identifier: GPL-3.0-or-later
// Windows only: what the windows take from the user's Windows locale and keyboard layout, run
// under several user locales (Wine takes both from LC_ALL). The expected values come from the
// environment that tests/windows/CMakeLists.txt gives each run:
//   TARVENOCK_EXPECTED_PAD    1 when the keyboard is a French or Belgian AZERTY one
//   TARVENOCK_EXPECTED_POINT  the decimal separator
//   TARVENOCK_EXPECTED_MONTH  January's name in the long date

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QTest>
#include <cstdlib>

#include "windows/platform/start_keyboard.h"

namespace tarvenock::testing {
namespace {

QString Expected(const char* name) { return QString::fromUtf8(std::getenv(name)); }

class UserLocaleTest : public QObject {
  Q_OBJECT

 private slots:
  // The active layout of the thread that makes the windows, as the program reads it at start.
  void theNumpadDefaultFollowsTheKeyboardLayout() {
    StartKeyboard keyboard;
    QCOMPARE(keyboard.VirtualPadDefault(), Expected("TARVENOCK_EXPECTED_PAD") == "1");
  }

  // The decimal separator the window reads and writes with, and the long date of the tape's
  // printout and of the main window.
  void numbersAndDatesAreTheUsersLocales() {
    QCOMPARE(QLocale().decimalPoint(), Expected("TARVENOCK_EXPECTED_POINT"));
    const QString date = QLocale().toString(QDate(2027, 1, 3), QLocale::LongFormat);
    QVERIFY2(date.contains(Expected("TARVENOCK_EXPECTED_MONTH")), qPrintable(date));
    QVERIFY2(date.contains(QStringLiteral("2027")), qPrintable(date));
  }
};

}  // namespace
}  // namespace tarvenock::testing

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  tarvenock::testing::UserLocaleTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "user_locale_test.moc"
