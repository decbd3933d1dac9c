// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform_choice.h"

#include <cstdlib>
#include <string_view>

namespace tarvenock {
namespace {

bool IsSet(const char* value) { return value != nullptr && value[0] != '\0'; }

}  // namespace

bool ShouldUseXcbOnWayland(const EnvironmentReader& environment) {
  if (IsSet(environment("QT_QPA_PLATFORM"))) return false;
  const char* session = environment("XDG_SESSION_TYPE");
  // XDG_SESSION_TYPE may be unset, and a string_view must not be built from nullptr, so the null
  // test comes first.
  const bool wayland = IsSet(environment("WAYLAND_DISPLAY")) ||
                       (session != nullptr && std::string_view(session) == "wayland");
  return wayland && IsSet(environment("DISPLAY"));
}

}  // namespace tarvenock
