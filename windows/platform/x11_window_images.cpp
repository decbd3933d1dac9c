// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/platform/x11_window_images.h"

#include <cstdlib>

namespace tarvenock {

// Sets the variable only when it is absent; an empty value counts as set.
void PutWindowImagesWithoutSharedMemory() {
  if (std::getenv("QT_XCB_NO_MITSHM") == nullptr) setenv("QT_XCB_NO_MITSHM", "1", 1);
}

}  // namespace tarvenock
