// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/platform/fixed_frame.h"

#include <xcb/xcb.h>

#include <QEvent>
#include <QWidget>
#include <array>
#include <cstdint>

#include "windows/platform/x11_atom.h"

namespace tarvenock {
namespace {

// The Motif window manager hints, as five 32-bit values: flags, functions, decorations, input
// mode, status.
constexpr std::uint32_t kHintsFunctions = 1U << 0;
constexpr std::uint32_t kHintsDecorations = 1U << 1;
constexpr std::uint32_t kFunctionMove = 1U << 2;
constexpr std::uint32_t kFunctionMinimise = 1U << 3;
constexpr std::uint32_t kFunctionClose = 1U << 5;
constexpr std::uint32_t kDecorBorder = 1U << 1;
constexpr std::uint32_t kDecorTitle = 1U << 3;
constexpr std::uint32_t kDecorMenu = 1U << 4;
constexpr std::uint32_t kDecorMinimise = 1U << 5;

void WriteHints(xcb_connection_t* connection, xcb_atom_t hintsAtom, QWidget& window,
                FrameButtons buttons) {
  const bool minimise = buttons == FrameButtons::MinimiseAndClose;
  const std::array<std::uint32_t, 5> hints{
      kHintsFunctions | kHintsDecorations,
      kFunctionMove | kFunctionClose | (minimise ? kFunctionMinimise : 0),
      kDecorBorder | kDecorTitle | kDecorMenu | (minimise ? kDecorMinimise : 0),
      0,
      0,
  };
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                      hintsAtom, hintsAtom, 32, hints.size(), hints.data());
  xcb_flush(connection);
}

// Qt writes its own hints when it creates the native window; a show event comes after that and
// before the window is mapped, when the window manager reads them. The hints' atom is asked for
// when the filter is made, so that its answer has come by the first show: waiting for the server
// there would hold up the window's first picture.
class FixedFrameFilter : public QObject {
 public:
  FixedFrameFilter(QWidget& window, FrameButtons buttons, xcb_connection_t* connection)
      : QObject(&window),
        buttons_(buttons),
        connection_(connection),
        hintsAtom_(connection, "_MOTIF_WM_HINTS", false) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched == parent()) {
      const xcb_atom_t atom = hintsAtom_.Get();
      if (atom != XCB_ATOM_NONE) {
        WriteHints(connection_, atom, *static_cast<QWidget*>(watched), buttons_);
      }
    }
    return false;
  }

 private:
  FrameButtons buttons_;
  xcb_connection_t* connection_;
  AskedAtom hintsAtom_;
};

}  // namespace

void KeepFrameFixed(QWidget& window, FrameButtons buttons) {
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr) return;
  window.installEventFilter(new FixedFrameFilter(window, buttons, connection));
}

}  // namespace tarvenock
