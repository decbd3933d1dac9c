// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/platform/qt_settings_place.h"

#include <QDir>
#include <QSettings>

#include "settings/settings_file.h"
#include "windows/platform/qt_text.h"

namespace tarvenock {

void PlaceQtSettings(const std::string& exeDirectory) {
  if (!IsPortableFolder(exeDirectory)) return;
  // An empty folder is the working folder, as for the settings file.
  const QString folder =
      exeDirectory.empty() ? QDir::currentPath() : QDir(ToQString(exeDirectory)).absolutePath();
  // Qt's dialogs ask for the native format, which on this system is the INI one; both are set.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
}

}  // namespace tarvenock
