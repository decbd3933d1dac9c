// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/platform/fixed_frame.h"

#include <xcb/xcb.h>

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <array>
#include <cstdint>
#include <cstdlib>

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

xcb_atom_t Atom(xcb_connection_t* connection, const char* name, std::uint16_t length) {
  xcb_intern_atom_reply_t* reply =
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, length, name), nullptr);
  if (reply == nullptr) return XCB_ATOM_NONE;
  const xcb_atom_t atom = reply->atom;
  free(reply);
  return atom;
}

void WriteHints(QWidget& window, FrameButtons buttons) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->connection() == nullptr) return;
  xcb_connection_t* connection = x11->connection();
  constexpr char kName[] = "_MOTIF_WM_HINTS";
  const xcb_atom_t hintsAtom = Atom(connection, kName, sizeof(kName) - 1);
  if (hintsAtom == XCB_ATOM_NONE) return;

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
// before the window is mapped, when the window manager reads them.
class FixedFrameFilter : public QObject {
 public:
  FixedFrameFilter(QWidget& window, FrameButtons buttons) : QObject(&window), buttons_(buttons) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched == parent()) {
      WriteHints(*static_cast<QWidget*>(watched), buttons_);
    }
    return false;
  }

 private:
  FrameButtons buttons_;
};

}  // namespace

void KeepFrameFixed(QWidget& window, FrameButtons buttons) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  window.installEventFilter(new FixedFrameFilter(window, buttons));
}

}  // namespace tarvenock
