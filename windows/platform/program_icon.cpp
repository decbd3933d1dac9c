// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/platform/program_icon.h"

#include <QPixmap>

#include "program_icon_pictures.h"  // made by the build from windows/icons/tarvenock-*.png

namespace tarvenock {

QIcon ProgramIcon() {
  // Built once, from the pictures decoded at build time: reading them here would load every
  // image-format plugin, which the start has no other use for.
  static const QIcon icon = [] {
    QIcon built;
    for (const EmbeddedPicture& picture : embedded::kPictures) {
      built.addPixmap(QPixmap::fromImage(picture.Image()));
    }
    return built;
  }();
  return icon;
}

}  // namespace tarvenock
