// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdlib>

#include "app/platform_choice.h"

namespace tarvenock {

void ChooseQtPlatform() {
  if (ShouldUseXcbOnWayland([](const char* name) { return std::getenv(name); })) {
    setenv("QT_QPA_PLATFORM", "xcb", 1);
  }
}

}  // namespace tarvenock
