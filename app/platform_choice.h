// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Qt platform on a Wayland session. Wayland lets no program place its own windows, and every
// window and dialog here has a place: the program asks for X11 (XWayland) instead, when the
// session offers it and the user has not chosen a platform.

#include <functional>
#include <string>

namespace tarvenock {

// Reads an environment variable: its value, or nullptr when it is unset.
using EnvironmentReader = std::function<const char*(const char* name)>;

// True when QT_QPA_PLATFORM is unset or empty, the session is a Wayland one (WAYLAND_DISPLAY set,
// or XDG_SESSION_TYPE "wayland") and DISPLAY is set: a session without XWayland stays on Wayland.
bool ShouldUseXcbOnWayland(const EnvironmentReader& environment);

// Sets QT_QPA_PLATFORM to "xcb" in this process's environment when ShouldUseXcbOnWayland says so.
// Called before the application object exists.
void ChooseQtPlatform();

}  // namespace tarvenock
