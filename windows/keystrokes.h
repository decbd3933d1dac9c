// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt key events as the core's keystrokes: one Unicode code point, Enter 13, Escape 27, backspace 8.

#include <QKeyEvent>
#include <optional>

namespace tarvenock {

// The character a key event types, or none for a key that types nothing (arrows, Delete, Tab,
// function keys, Alt combinations that belong to menus and buttons).
std::optional<char32_t> KeystrokeOf(const QKeyEvent& event);

// A key press that types key, as if that key had been pressed with the given modifiers.
QKeyEvent KeyEventFor(char32_t key, Qt::KeyboardModifiers modifiers);

}  // namespace tarvenock
