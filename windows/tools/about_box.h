// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The About box: a new one at every use of the command, not modal, owned by the main window; its
// OK button and its close box release it.

#include <functional>
#include <string>

#include "windows/tools/tool_window.h"

class QPushButton;

namespace tarvenock {

class ClickablePanel;

class TAboutBox : public ToolWindow {
  Q_OBJECT
 public:
  static constexpr QPoint kOffset{5, 40};  // from the main window's corner

  // showHelp opens a help file of the program's folder by its name.
  TAboutBox(const WindowContext& context, std::function<void(const std::string&)> showHelp);

  // The main window's About command: a new box beside the main window, shown.
  static TAboutBox* APropos1Click(const WindowContext& context,
                                  std::function<void(const std::string&)> showHelp);

  void InfoVeltClick();

  QPushButton* bitOK() const { return bitOK_; }

 private:
  std::function<void(const std::string&)> showHelp_;
  QPushButton* bitOK_;
  ClickablePanel* infoVelt_;
};

}  // namespace tarvenock
