// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <QGuiApplication>
#include <fstream>
#include <string>

#include "app/program.h"

namespace tarvenock {
namespace {

// A Wayland compositor and a task bar find the desktop entry by the name the program gives
// itself, and wait for the start-up notification only when the entry announces one (Qt completes
// it when the first window shows).
TEST(NameProgram, NamesTheInstalledDesktopEntry) {
  NameProgram();
  const std::string entry = TARVENOCK_DESKTOP_ENTRY;
  const std::string name = entry.substr(entry.rfind('/') + 1);
  EXPECT_EQ(QGuiApplication::desktopFileName().toStdString() + ".desktop", name);

  std::ifstream file(entry);
  ASSERT_TRUE(file) << entry;
  bool startup_notify = false;
  for (std::string line; std::getline(file, line);) {
    startup_notify = startup_notify || line == "StartupNotify=true";
  }
  EXPECT_TRUE(startup_notify) << entry;
}

}  // namespace
}  // namespace tarvenock
