// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Modal message dialogs as the core asks for them: a kind, a text, buttons and the screen position
// of the dialog's top-left corner in; the code of the button pressed out. The windows implement it
// with real dialogs; tests and the command line record what was asked and answer from a script.

#include <climits>
#include <optional>
#include <string>
#include <string_view>

namespace tarvenock {

enum class DialogKind {
  Custom,        // no icon, the application title as caption
  Information,   // information icon
  Confirmation,  // question icon
  Error,         // error icon
};

enum class DialogButtons { Ok, YesNo };

// The kind's name in the command line's output and in test data.
constexpr std::string_view DialogKindName(DialogKind kind) {
  switch (kind) {
    case DialogKind::Custom:
      return "custom";
    case DialogKind::Information:
      return "information";
    case DialogKind::Confirmation:
      return "confirmation";
    case DialogKind::Error:
      return "error";
  }
  return "custom";
}

// Button codes returned by a dialog.
inline constexpr int kDialogOk = 1;
inline constexpr int kDialogCancel = 2;
inline constexpr int kDialogYes = 6;
inline constexpr int kDialogNo = 7;

// A dialog's top-left corner as an offset from the frame corner of the window it speaks for.
struct DialogOffset {
  int dx = 0;
  int dy = 0;
};

// Where the dialog's top-left corner goes; an axis without a value keeps the platform's default
// (centred on the screen).
struct DialogPosition {
  std::optional<int> x;
  std::optional<int> y;

  static DialogPosition At(int x, int y) { return {x, y}; }
  // A window's corner plus a fixed offset, kept within int.
  static DialogPosition Beside(int left, int top, int dx, int dy) {
    const auto clamped = [](long long value) {
      return static_cast<int>(value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : value);
    };
    return {clamped(static_cast<long long>(left) + dx), clamped(static_cast<long long>(top) + dy)};
  }
  static DialogPosition Beside(int left, int top, DialogOffset offset) {
    return Beside(left, top, offset.dx, offset.dy);
  }
  // The corner of a window: an edge at a negative coordinate keeps the default along that axis.
  static DialogPosition AtWindowCorner(int left, int top) {
    DialogPosition p;
    if (left >= 0) p.x = left;
    if (top >= 0) p.y = top;
    return p;
  }
  bool operator==(const DialogPosition&) const = default;
};

class MessageDialogs {
 public:
  virtual ~MessageDialogs() = default;
  // Shows the dialog modally and returns the code of the button pressed (kDialogOk, kDialogYes,
  // ...).
  virtual int Show(DialogKind kind, std::string_view text, DialogButtons buttons,
                   DialogPosition position) = 0;
};

}  // namespace tarvenock
