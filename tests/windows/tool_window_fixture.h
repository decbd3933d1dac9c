// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tool windows opened the way a user opens them, by a click on the main window's button, and
// read back from their controls.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <initializer_list>

#include "tests/windows/window_fixture.h"
#include "windows/tools/tool_window.h"
#include "windows/widgets/glyph_button.h"

namespace tarvenock::testing {

// QTest::qWaitForWindowActive also takes a window whose owner is active for an active one.
inline void WaitUntilActive(QWidget* window) {
  if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == window; })) {
    qWarning("%s not active", qPrintable(window->objectName()));
  }
}

// Clicks the main window's button and returns the tool window it opened, once it is active.
template <class Window>
Window* OpenByButton(WindowFixture& f, const char* button) {
  const int before = static_cast<int>(f.window->findChildren<Window*>().size());
  QTest::mouseClick(f.Control<QPushButton>(button), Qt::LeftButton);
  const QList<Window*> windows = f.window->findChildren<Window*>();
  if (windows.size() != before + 1) qFatal("no new window after a click on %s", button);
  Window* window = windows.back();
  WaitUntilActive(window);
  return window;
}

template <class T = QWidget>
T* Part(QWidget* window, const char* name) {
  T* control = window->findChild<T*>(QString::fromLatin1(name));
  if (control == nullptr) qFatal("no control %s", name);
  return control;
}

// A glyph button as the window's design gives it: its place, and its hint, which is also what a
// screen reader says; no caption.
struct GlyphButtonDesign {
  const char* name;
  QRect place;
  QString hint;
};

inline void CompareGlyphButtons(QWidget* window, std::initializer_list<GlyphButtonDesign> designs) {
  for (const GlyphButtonDesign& design : designs) {
    auto* button = Part<QPushButton>(window, design.name);
    QCOMPARE(button->geometry(), design.place);
    QCOMPARE(button->toolTip(), design.hint);
    QCOMPARE(button->accessibleName(), design.hint);
    QVERIFY(button->text().isEmpty());
  }
}

inline QString FieldText(QWidget* window, const char* name) {
  return Part<QLineEdit>(window, name)->text();
}

inline QString FocusName() {
  const QWidget* focus = QApplication::focusWidget();
  return focus != nullptr ? focus->objectName() : QStringLiteral("<none>");
}

// Brings the main window to the front and then the tool window again, as a user switching back.
inline void Reactivate(WindowFixture& f, QWidget* tool) {
  f.window->activateWindow();
  WaitUntilActive(f.window.get());
  tool->activateWindow();
  WaitUntilActive(tool);
}

}  // namespace tarvenock::testing
