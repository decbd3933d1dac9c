#include "windows/program_icon.h"

#include <QFile>

// The resource file lives in a static library: its initialiser has to be named to be linked in.
static void InitResources() { Q_INIT_RESOURCE(windows); }

namespace tarvenock {

QIcon ProgramIcon() {
  static const bool loaded = (InitResources(), true);
  Q_UNUSED(loaded);
  QIcon icon;
  icon.addFile(QStringLiteral(":/tarvenock/tarvenock-64.png"), QSize(64, 64));
  icon.addFile(QStringLiteral(":/tarvenock/tarvenock-32.png"), QSize(32, 32));
  icon.addFile(QStringLiteral(":/tarvenock/tarvenock-16.png"), QSize(16, 16));
  return icon;
}

}  // namespace tarvenock
