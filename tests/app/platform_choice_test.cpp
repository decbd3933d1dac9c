// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform_choice.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace tarvenock {
namespace {

// Checks ShouldUseXcbOnWayland against a table of environments, each handed over as a lookup
// function. The process's own environment is never read, so the result does not depend on the
// session the tests run in.
TEST(ShouldUseXcbOnWayland, OnlyOnWaylandWithXWaylandAndNoChoiceOfTheUser) {
  using Environment = std::map<std::string, std::string>;
  struct Case {
    Environment environment;
    bool xcb;
  };
  const Case cases[] = {
      {{{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}}, true},
      {{{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", ":0"}}, true},
      // Without XWayland the program stays on Wayland.
      {{{"WAYLAND_DISPLAY", "wayland-0"}}, false},
      {{{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ""}}, false},
      // The user's own choice wins.
      {{{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "wayland"}},
       false},
      {{{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", ""}}, true},
      // An X11 session needs nothing.
      {{{"XDG_SESSION_TYPE", "x11"}, {"DISPLAY", ":0"}}, false},
      {{}, false},
  };
  for (const Case& c : cases) {
    // Lists the case's variables, since the table's entries have no names to show in a failure.
    std::string shown;
    for (const auto& [name, value] : c.environment) shown += name + "=" + value + " ";
    const bool xcb = ShouldUseXcbOnWayland([&](const char* name) -> const char* {
      const auto found = c.environment.find(name);
      // Null for a missing variable and "" for an empty one, as getenv answers; the cases with an
      // empty DISPLAY or QT_QPA_PLATFORM need that difference.
      return found == c.environment.end() ? nullptr : found->second.c_str();
    });
    EXPECT_EQ(xcb, c.xcb) << shown;
  }
}

}  // namespace
}  // namespace tarvenock
