// SPDX-License-Identifier: GPL-3.0-or-later
// A portable copy keeps Qt's own settings in its folder: closing Qt's file dialog, which saves
// its history, used to create $HOME/.config/QtProject.conf. HOME is an empty folder of the test's
// own, set before the application object and before any Qt settings exist.

#include <stdlib.h>

#include <QApplication>
#include <QFileDialog>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"
#include "windows/platform/qt_settings_place.h"
#include "windows/platform/qt_text.h"

namespace tarvenock::testing {
namespace {

std::vector<std::string> EverythingUnder(const std::filesystem::path& folder) {
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    found.push_back(entry.path().string());
  }
  return found;
}

class QtSettingsPlaceTest : public QObject {
  Q_OBJECT

 public:
  explicit QtSettingsPlaceTest(const std::filesystem::path& home) : home_(home) {}

 private slots:
  void thePortableCopysFileDialogWritesBesideItsSettingsFile() {
    const TempDir portable;
    WriteFile(portable.File("Quorvane.hlp"), "help");
    PlaceQtSettings(portable.path().string() + "/");
    {
      QFileDialog dialog(nullptr, QStringLiteral("Save tape as"),
                         ToQString(portable.path().string()));
      dialog.setOption(QFileDialog::DontUseNativeDialog);
      dialog.setAcceptMode(QFileDialog::AcceptSave);
      QTimer::singleShot(0, &dialog, &QDialog::reject);
      dialog.exec();
    }  // the dialog saves its history as it goes
    QCOMPARE(EverythingUnder(home_), std::vector<std::string>{});
    QVERIFY(std::filesystem::is_regular_file(portable.path() / "QtProject.conf"));
  }

 private:
  std::filesystem::path home_;
};

}  // namespace
}  // namespace tarvenock::testing

int main(int argc, char** argv) {
  const tarvenock::testing::TempDir home;
  setenv("HOME", home.path().c_str(), 1);
  unsetenv("XDG_CONFIG_HOME");
  QApplication application(argc, argv);
  tarvenock::testing::QtSettingsPlaceTest test(home.path());
  return QTest::qExec(&test, argc, argv);
}

#include "qt_settings_place_test.moc"
