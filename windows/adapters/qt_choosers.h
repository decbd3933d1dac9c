// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The choosers on Qt's own dialogs. QFontDialog has no colour: the font chooser shows it as a
// widget in a small dialog of ours, beside a colour button with its own QColorDialog. A chooser
// belongs to the window it is run for (SpeakingFor: the settings window whose box was clicked),
// else to its owner, the main window.

#include <QPointer>
#include <QWidget>

#include "windows/adapters/choosers.h"

namespace tarvenock {

class QtFontChooser : public FontChooser {
 public:
  explicit QtFontChooser(QWidget* owner) : owner_(owner) {}
  std::optional<TapeFont> Choose(const TapeFont& start) override;

 private:
  QPointer<QWidget> owner_;
};

class QtColorChooser : public ColorChooser {
 public:
  explicit QtColorChooser(QWidget* owner) : owner_(owner) {}

 protected:
  std::optional<std::uint32_t> Pick(std::uint32_t start) override;

 private:
  QPointer<QWidget> owner_;
};

}  // namespace tarvenock
