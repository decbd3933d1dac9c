// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/platform/program_icon.h"

#include <QPixmap>

// The resource file lives in a static library: its initialiser has to be named to be linked in.
static void InitResources() { Q_INIT_RESOURCE(windows); }

namespace tarvenock {

QIcon ProgramIcon() {
  // Built once. The pictures are read as PNG by name, so that no image or icon plugin is looked
  // up for them at start.
  static const QIcon icon = [] {
    InitResources();
    QIcon built;
    for (const char* size : {"16", "32", "64"}) {
      built.addPixmap(
          QPixmap(QStringLiteral(":/tarvenock/tarvenock-%1.png").arg(QLatin1String(size)), "PNG"));
    }
    return built;
  }();
  return icon;
}

}  // namespace tarvenock
