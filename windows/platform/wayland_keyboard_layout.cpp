// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/platform/wayland_keyboard_layout.h"

#include <QGuiApplication>
#include <QLatin1String>
#include <fstream>
#include <iterator>
#include <string>

#ifdef TARVENOCK_WAYLAND
#include "windows/platform/wayland_keymap.h"
#endif

namespace tarvenock {
namespace {

// Debian's keyboard configuration, which the console and the desktop's compositors start from.
constexpr const char* kSystemKeyboard = "/etc/default/keyboard";

std::optional<XkbRulesNames> SystemKeyboard() {
  std::ifstream file(kSystemKeyboard, std::ios::binary);
  if (!file) return std::nullopt;
  // A few lines; a file far larger is not a keyboard configuration.
  std::string text(4096, '\0');
  file.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(file.gcount()));
  return ParseKeyboardDefaults(text);
}

}  // namespace

#ifndef TARVENOCK_WAYLAND
// Without libwayland-client there is no read: only the system's configuration is asked.
class CompositorKeymapRead {
 public:
  std::optional<std::string> Keymap() { return std::nullopt; }
};
#endif

WaylandKeyboardRead::WaylandKeyboardRead()
    : wayland_(QGuiApplication::platformName() == QLatin1String("wayland")) {
#ifdef TARVENOCK_WAYLAND
  if (wayland_) keymap_ = std::make_unique<CompositorKeymapRead>();
#endif
}

WaylandKeyboardRead::~WaylandKeyboardRead() = default;

std::optional<XkbRulesNames> WaylandKeyboardRead::Names() {
  if (!wayland_) return names_;
  wayland_ = false;  // read once
  if (keymap_) {
    if (const std::optional<std::string> keymap = keymap_->Keymap()) names_ = KeymapLayout(*keymap);
    keymap_.reset();
  }
  if (!names_) names_ = SystemKeyboard();
  return names_;
}

}  // namespace tarvenock
