// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A main window with scripted font and colour choosers in place of Qt's, and helpers to open its
// settings windows. A chooser run that the test did not script, or a scripted answer left unused,
// fails the test, as a message dialog that the test never looked at does.

#include <QAction>
#include <QCheckBox>
#include <QTabWidget>
#include <QTest>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "tests/windows/tool_window_fixture.h"
#include "windows/adapters/choosers.h"
#include "windows/settings_window/settings_window.h"

namespace tarvenock::testing {

class ScriptedFontChooser : public FontChooser {
 public:
  std::optional<TapeFont> Choose(const TapeFont& start) override {
    starts.push_back(start);
    if (answers.empty()) {
      ++unexpected;
      return std::nullopt;
    }
    const std::optional<TapeFont> answer = answers.front();
    answers.pop_front();
    return answer;
  }

  std::deque<std::optional<TapeFont>> answers;  // nullopt: the user cancels
  std::vector<TapeFont> starts;                 // the font of every run
  int unexpected = 0;
};

class ScriptedColorChooser : public ColorChooser {
 public:
  std::deque<std::optional<std::uint32_t>> answers;  // nullopt: the user cancels
  std::vector<std::uint32_t> starts;                 // the colour of every run
  int unexpected = 0;

 protected:
  std::optional<std::uint32_t> Pick(std::uint32_t start) override {
    starts.push_back(start);
    if (answers.empty()) {
      ++unexpected;
      return std::nullopt;
    }
    const std::optional<std::uint32_t> answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

class SettingsWindowFixture {
 public:
  SettingsWindowFixture() = default;
  ~SettingsWindowFixture() {
    main.window.reset();
    if (fonts.unexpected + colours.unexpected != 0) {
      QTest::qFail("a chooser ran that the test did not expect", __FILE__, __LINE__);
    } else if (!fonts.answers.empty() || !colours.answers.empty()) {
      QTest::qFail("a chooser the test expected did not run", __FILE__, __LINE__);
    }
  }
  SettingsWindowFixture(const SettingsWindowFixture&) = delete;
  SettingsWindowFixture& operator=(const SettingsWindowFixture&) = delete;

  TCalculette& Open() {
    TCalculette& window = main.Open();
    window.UseChoosers(fonts, colours);
    return window;
  }

  // Runs the Settings item of a menu of the main window (the File menu Outils1, the popup menu
  // PopupMenu1) and returns the settings window it opened, once it is active.
  TFormPrefs* OpenSettings(const char* menu = "Outils1") {
    const auto before = main.window->findChildren<TFormPrefs*>().size();
    main.MenuItem(menu, QStringLiteral("&Settings..."))->trigger();
    const QList<TFormPrefs*> windows = main.window->findChildren<TFormPrefs*>();
    if (windows.size() != before + 1) qFatal("no new settings window from %s", menu);
    WaitUntilActive(windows.back());
    return windows.back();
  }

  // Declared first: the choosers outlive the main window and its settings windows.
  ScriptedFontChooser fonts;
  ScriptedColorChooser colours;
  WindowFixture main;
};

// A user's click on a box or button of a settings window, its page brought to the front first.
inline void ClickOn(QWidget* window, const char* name) {
  QWidget* control = Part(window, name);
  auto* pages = Part<QTabWidget>(window, "PageControl1");
  for (int i = 0; i < pages->count(); ++i) {
    if (pages->widget(i)->isAncestorOf(control)) pages->setCurrentIndex(i);
  }
  QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, QPoint(8, control->height() / 2));
}

inline bool Checked(QWidget* window, const char* name) {
  return Part<QAbstractButton>(window, name)->isChecked();
}

}  // namespace tarvenock::testing
