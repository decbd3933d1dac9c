// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The keymap a Wayland compositor sends for its seat's keyboard, read on a connection of our own
// (Qt 6's public interface gives no way to Qt's): the compositor sends the keymap to every client
// that asks for the seat's keyboard. Only in builds with TARVENOCK_WAYLAND (libwayland-client).

#include <optional>
#include <string>
#include <thread>

namespace tarvenock {

// Made, it starts the read on a thread of its own, which gives up after a second at most (a
// compositor that does not answer, or a seat without a keyboard); Keymap() waits only for what has
// not come by then.
class CompositorKeymapRead {
 public:
  CompositorKeymapRead();
  ~CompositorKeymapRead();
  CompositorKeymapRead(const CompositorKeymapRead&) = delete;
  CompositorKeymapRead& operator=(const CompositorKeymapRead&) = delete;

  // The keymap's text (XKB_V1 format), or nothing when the compositor gave none. The first call
  // waits for the read; later calls give the same answer.
  std::optional<std::string> Keymap();

 private:
  std::thread read_;
  std::optional<std::string> keymap_;  // written by the thread, read once it has ended
};

}  // namespace tarvenock
