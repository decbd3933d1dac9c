// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The settings window's look settings without the window: the defaults of the calculating area,
// the tools panels and the tape's font with their writes, and the confirmed save of a chosen
// colour or font with its question and failure message.

#include <cstdint>
#include <functional>
#include <string>

#include "common/message_dialog.h"
#include "settings/layout.h"

namespace tarvenock {

inline constexpr std::uint32_t kDefaultCalcAreaColor = layout::kCalculette.def;
inline constexpr std::uint32_t kDefaultToolsPanelsColor = layout::kOutils.def;

inline constexpr std::string_view kSaveQuestion = "Save your settings ?";

// The settings window's questions and failure messages, from the place P that the most recently
// opened settings window was given: P.left + 5, P.top + 25.
DialogPosition SettingsDialogPosition(int placeLeft, int placeTop);

// The defaults' writes: nothing without a settings file (they never create it); a failed write
// is not caught and skips the keys after it.
void WriteDefaultTapeFont(const Settings& settings);
void WriteDefaultCalcAreaColor(const Settings& settings);
void WriteDefaultToolsPanelsColor(const Settings& settings);

// Asks kSaveQuestion (confirmation, Yes and No) at position; on Yes runs write, and when it fails
// with a WriteError shows kCantSaveMessage (information, OK) at the same position. Any answer but
// Yes writes nothing. Returns true when the write ran to its end.
bool SaveIfConfirmed(MessageDialogs& dialogs, DialogPosition position,
                     const std::function<void()>& write);

// The confirmed saves' writes: Colors/Calculette and Colors/Outils (the font's is WriteTapeFont).
void WriteCalcAreaColor(const Settings& settings, std::uint32_t color);
void WriteToolsPanelsColor(const Settings& settings, std::uint32_t color);

}  // namespace tarvenock
