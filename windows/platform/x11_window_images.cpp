// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/platform/x11_window_images.h"

#include <QByteArray>
#include <QtGlobal>

namespace tarvenock {

void PutWindowImagesWithoutSharedMemory() {
  // qputenv is setenv where there is one; elsewhere (Windows) the variable is merely unused.
  if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
    qputenv("QT_XCB_NO_MITSHM", QByteArrayLiteral("1"));
}

}  // namespace tarvenock
