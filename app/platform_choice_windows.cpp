// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform_choice.h"

namespace tarvenock {

// Windows has one platform of its own; the X and Wayland variables that Wine hands over from the
// Unix session say nothing about it.
void ChooseQtPlatform() {}

}  // namespace tarvenock
