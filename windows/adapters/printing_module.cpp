// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/adapters/printing_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

#include "windows/printing/tape_printing.h"

namespace tarvenock {

QStringList PrintingModuleFolders() {
  const QDir programs(QCoreApplication::applicationDirPath());
  return {
      programs.absolutePath(),
      QDir::cleanPath(programs.absoluteFilePath(QStringLiteral(TARVENOCK_MODULE_DIR_FROM_BIN)))};
}

TapePrinting* LoadPrintingModule(const QStringList& folders) {
  for (const QString& folder : folders) {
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
