// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt key events as the core's keystrokes: one Unicode code point, Enter 13, Escape 27, backspace 8.

#include <QKeyEvent>
#include <optional>

namespace tarvenock {

// The character a key event types, or none for a key that types nothing (arrows, Delete, Tab,
// function keys, Alt combinations that belong to menus and buttons).
std::optional<char32_t> KeystrokeOf(const QKeyEvent& event);

// Whether a line edit types the text of a key pressed with these modifiers: not under Ctrl or
// Ctrl+Shift (their keys are commands), but under AltGr (Ctrl+Alt) and the others.
bool TypesText(Qt::KeyboardModifiers modifiers);

// A key press that types key, as if that key had been pressed with the given modifiers.
QKeyEvent KeyEventFor(char32_t key, Qt::KeyboardModifiers modifiers);

// The edit shortcuts as the platform binds them (Ctrl+C and Ctrl+Insert copy, Ctrl+V and
// Shift+Insert paste, Ctrl+X and Shift+Delete cut, Ctrl+A selects all, Ctrl+Z undoes...). They act
// on a field's text and the clipboard: whatever text their event carries (X gives Ctrl+C the
// control character 3), they type no character and never reach a key filter.
enum class EditShortcut { None, Copy, Cut, Paste, SelectAll, Undo, Redo };
EditShortcut EditShortcutOf(const QKeyEvent& event);

}  // namespace tarvenock
