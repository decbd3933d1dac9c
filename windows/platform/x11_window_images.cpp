// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/platform/x11_window_images.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstdlib>

namespace tarvenock {

void PutWindowImagesWithoutSharedMemory() {
  if (std::getenv("QT_XCB_NO_MITSHM") == nullptr) setenv("QT_XCB_NO_MITSHM", "1", 1);
}

void WaitForXServer() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->connection() == nullptr) return;
  xcb_connection_t* connection = x11->connection();
  free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

}  // namespace tarvenock
