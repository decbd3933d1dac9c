// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the tool windows (conversions, duration, settings, About) get of the main window, in place
// of the main window itself: the message dialogs, the settings file, the tape's engine and
// displays, and the main window's look as the settings window reads and changes it. A tool window
// keeps its own copy; new members can be added here without touching the windows that do not use
// them.

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QWidget>
#include <cstdint>
#include <string>

#include "common/message_dialog.h"
#include "settings/settings.h"
#include "tape/calculator_display.h"
#include "tape/tape_engine.h"
#include "windows/adapters/choosers.h"

namespace tarvenock {

// The main window's colours and the tape's font.
class MainWindowLook {
 public:
  virtual ~MainWindowLook() = default;
  virtual QFont ShownTapeFont() const = 0;
  virtual QColor ShownTapeColor() const = 0;
  virtual void SetTapeFont(const QFont& font, const QColor& color) = 0;
  // Platform colour values (0x00BBGGRR).
  virtual std::uint32_t CalcAreaColor() const = 0;
  virtual void SetCalcAreaColor(std::uint32_t color) = 0;
  virtual std::uint32_t ToolsPanelsColor() const = 0;
  virtual void SetToolsPanelsColor(std::uint32_t color) = 0;
};

struct WindowContext {
  QWidget* mainWindow;  // owns the tool windows; they are placed from its frame's corner
  MessageDialogs* dialogs;
  const Settings* settings;  // the main window's
  TapeEngine* engine;
  CalculatorDisplay* display;  // FocusTape: the main window's focused control becomes the tape
  MainWindowLook* look;
  // The settings window's: the main window's font and colour choosers, which keep what they hold
  // from one settings window to the next, and the place (screen pixels) that the most recently
  // opened settings window was given, where every settings window's messages are placed from.
  FontChooser* fontChooser = nullptr;
  ColorChooser* colorChooser = nullptr;
  QPoint* settingsPlace = nullptr;
};

}  // namespace tarvenock
