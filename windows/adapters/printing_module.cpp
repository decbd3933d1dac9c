// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/adapters/printing_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPluginLoader>

#include "settings/settings_file.h"
#include "windows/printing/tape_printing.h"

namespace tarvenock {

QStringList PrintingModuleFoldersFor(const QString& programsFolder) {
  // Without the program's own folder, none: never the current folder instead.
  if (!QDir::isAbsolutePath(programsFolder)) return {};
  const QString programs = QDir::cleanPath(programsFolder);
  if (IsPortableFolder(QFile::encodeName(programs + QLatin1Char('/')).toStdString())) {
    return {programs};
  }
  return {
      QDir::cleanPath(programs + QLatin1Char('/') + QStringLiteral(TARVENOCK_MODULE_DIR_FROM_BIN))};
}

QStringList PrintingModuleFolders() {
  return PrintingModuleFoldersFor(QCoreApplication::applicationDirPath());
}

TapePrinting* LoadPrintingModule(const QStringList& folders) {
  for (const QString& folder : folders) {
    // Never a folder relative to the current one (an unknown program folder gives an empty one).
    if (!QDir::isAbsolutePath(folder)) continue;
    // An absolute path: the loader takes that file and searches none of Qt's plugin folders.
    const QString path = QDir(folder).absoluteFilePath(QLatin1String(kPrintingModuleFileName));
    if (!QFileInfo(path).isFile()) continue;
    QPluginLoader loader(path);
    if (auto* printing = qobject_cast<TapePrinting*>(loader.instance())) return printing;
    if (loader.isLoaded()) {
      qWarning("%s is not the printing module", qPrintable(path));
      loader.unload();
    } else {
      qWarning("%s", qPrintable(loader.errorString()));
    }
  }
  return nullptr;
}

}  // namespace tarvenock
