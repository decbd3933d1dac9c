// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/platform/wayland_keymap.h"

#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>

namespace tarvenock {
namespace {

using Clock = std::chrono::steady_clock;

// The whole read, from the connection to the keymap: far beyond a compositor's usual few
// milliseconds, short enough that a stuck one cannot hold the start for long.
constexpr std::chrono::milliseconds kReadLimit{1000};

struct Read {
  wl_seat* seat = nullptr;
  std::uint32_t capabilities = 0;
  std::optional<std::string> keymap;
};

void OnGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
              std::uint32_t /*version*/) {
  auto* read = static_cast<Read*>(data);
  if (read->seat != nullptr || std::strcmp(interface, wl_seat_interface.name) != 0) return;
  // Version 1 has the capabilities and the keyboard's keymap, all the read needs.
  read->seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
}
void OnGlobalRemove(void* /*data*/, wl_registry* /*registry*/, std::uint32_t /*name*/) {}
constexpr wl_registry_listener kRegistryListener = {OnGlobal, OnGlobalRemove};

void OnCapabilities(void* data, wl_seat* /*seat*/, std::uint32_t capabilities) {
  static_cast<Read*>(data)->capabilities = capabilities;
}
void OnSeatName(void* /*data*/, wl_seat* /*seat*/, const char* /*name*/) {}
constexpr wl_seat_listener kSeatListener = {OnCapabilities, OnSeatName};

void OnKeymap(void* data, wl_keyboard* /*keyboard*/, std::uint32_t format, std::int32_t fd,
              std::uint32_t size) {
  auto* read = static_cast<Read*>(data);
  if (format == WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1 && size > 0) {
    void* text = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    if (text != MAP_FAILED) {
      // The text ends with a NUL byte that the size counts.
      read->keymap.emplace(static_cast<const char*>(text),
                           strnlen(static_cast<const char*>(text), size));
      munmap(text, size);
    }
  }
  close(fd);
}
void OnEnter(void*, wl_keyboard*, std::uint32_t, wl_surface*, wl_array*) {}
void OnLeave(void*, wl_keyboard*, std::uint32_t, wl_surface*) {}
void OnKey(void*, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) {}
void OnModifiers(void*, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t,
                 std::uint32_t) {}
void OnRepeatInfo(void*, wl_keyboard*, std::int32_t, std::int32_t) {}
constexpr wl_keyboard_listener kKeyboardListener = {OnKeymap, OnEnter,     OnLeave,
                                                    OnKey,    OnModifiers, OnRepeatInfo};

void OnDone(void* data, wl_callback* /*callback*/, std::uint32_t /*serial*/) {
  *static_cast<bool*>(data) = true;
}
constexpr wl_callback_listener kDoneListener = {OnDone};

// A round trip that gives up at the deadline: every event the compositor sent before answering
// has been handled when it returns true.
bool RoundTrip(wl_display* display, Clock::time_point deadline) {
  bool done = false;
  wl_callback* sync = wl_display_sync(display);
  wl_callback_add_listener(sync, &kDoneListener, &done);
  while (!done) {
    if (wl_display_prepare_read(display) != 0) {
      if (wl_display_dispatch_pending(display) < 0) break;
      continue;
    }
    if (wl_display_flush(display) < 0 && errno != EAGAIN) {
      wl_display_cancel_read(display);
      break;
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd ready{wl_display_get_fd(display), POLLIN, 0};
    if (left <= 0 || poll(&ready, 1, static_cast<int>(left)) <= 0) {
      wl_display_cancel_read(display);
      break;
    }
    if (wl_display_read_events(display) < 0 || wl_display_dispatch_pending(display) < 0) break;
  }
  wl_callback_destroy(sync);
  return done;
}

std::optional<std::string> ReadKeymap() {
  const Clock::time_point deadline = Clock::now() + kReadLimit;
  wl_display* display = wl_display_connect(nullptr);
  if (display == nullptr) return std::nullopt;
  Read read;
  wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &kRegistryListener, &read);
  wl_keyboard* keyboard = nullptr;
  if (RoundTrip(display, deadline) && read.seat != nullptr) {
    wl_seat_add_listener(read.seat, &kSeatListener, &read);
    // Asking a seat without a keyboard for one is an error on later versions: ask only after the
    // capabilities came.
    if (RoundTrip(display, deadline) && (read.capabilities & WL_SEAT_CAPABILITY_KEYBOARD) != 0) {
      keyboard = wl_seat_get_keyboard(read.seat);
      wl_keyboard_add_listener(keyboard, &kKeyboardListener, &read);
      RoundTrip(display, deadline);
    }
  }
  if (keyboard != nullptr) wl_keyboard_destroy(keyboard);
  if (read.seat != nullptr) wl_seat_destroy(read.seat);
  wl_registry_destroy(registry);
  wl_display_disconnect(display);
  return read.keymap;
}

}  // namespace

CompositorKeymapRead::CompositorKeymapRead() : read_([this] { keymap_ = ReadKeymap(); }) {}

CompositorKeymapRead::~CompositorKeymapRead() {
  if (read_.joinable()) read_.join();
}

std::optional<std::string> CompositorKeymapRead::Keymap() {
  if (read_.joinable()) read_.join();
  return keymap_;
}

}  // namespace tarvenock
