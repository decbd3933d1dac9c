// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A main window on a settings file in a temporary folder, its message dialogs recorded and answered
// from a queue (so no test ever waits on a modal box), the decimal comma, and helpers to read what
// the controls show.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <functional>
#include <memory>
#include <string>

#include "hours/decimal_separator.h"
#include "settings/ini_file.h"
#include "tests/support/recording_dialogs.h"
#include "tests/support/temp_dir.h"
#include "tests/windows/test_fonts.h"
#include "windows/main/main_window.h"
#include "windows/platform/qt_text.h"
#include "windows/widgets/base_time_combo.h"
#include "windows/widgets/tape_edit.h"

namespace tarvenock::testing {

class WindowFixture {
 public:
  WindowFixture() : separator_(U',') {}
  // A dialog that the test never looked at fails it.
  ~WindowFixture() {
    window.reset();
    if (dialogs.Unexamined() != 0) {
      const std::string message = "a dialog no test looked at: " + dialogs.FirstUnexamined();
      QTest::qFail(message.c_str(), __FILE__, __LINE__);
    }
  }
  WindowFixture(const WindowFixture&) = delete;
  WindowFixture& operator=(const WindowFixture&) = delete;

  std::string Ini() const { return dir.File("Quorvane.ini"); }
  void WriteIni(const std::string& content) const { WriteFile(Ini(), content); }
  // The stored text of a key, or "<missing>".
  std::string Key(const std::string& section, const std::string& key) const {
    return IniFile(Ini()).ReadSettingText(section, key, "<missing>");
  }

  // Creates the window (which runs its creation handler) and shows it.
  TCalculette& Open() {
    Settings settings(Ini());
    settings.SetVirtualPadDefault(virtualPadDefault);
    window = std::make_unique<TCalculette>(dialogs, settings, dir.path().string() + "/");
    if (beforeShow) beforeShow(*window);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) qWarning("window not exposed");
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get())) qWarning("window not active");
    return *window;
  }

  template <class T = QWidget>
  T* Control(const char* name) const {
    T* control = window->findChild<T*>(QString::fromLatin1(name));
    if (control == nullptr) qFatal("no control %s", name);
    return control;
  }
  // The item of one of the window's menus (the File menu Outils1, the popup menu PopupMenu1) that
  // shows that caption.
  QAction* MenuItem(const char* menu, const QString& caption) const {
    for (QAction* item : Control<QMenu>(menu)->actions()) {
      if (item->text() == caption) return item;
    }
    qFatal("no item %s in %s", qPrintable(caption), menu);
    return nullptr;
  }
  TapeEdit* Tape() const { return Control<TapeEdit>("Donnees"); }
  BaseTimeCombo* BaseTimeBox() const { return Control<BaseTimeCombo>("HeureRef"); }
  QString LabelText(const char* name) const { return Control<QLabel>(name)->text(); }
  QString Status() const { return LabelText("BarreEtatPanel"); }
  QString Gap() const { return Control<QLineEdit>("Ecart")->text(); }
  QColor PaletteColor(const char* name, QPalette::ColorRole role) const {
    return Control<QWidget>(name)->palette().color(role);
  }
  QStringList TapeLines() const { return Tape()->toPlainText().split(QLatin1Char('\n')); }

  TempDir dir;
  // The keyboard's numpad default as the program would find it (on: a French keyboard).
  bool virtualPadDefault = true;
  // What Open does to the new window before showing it, as the program's start does (a kept tape).
  std::function<void(TCalculette&)> beforeShow;
  RecordingDialogs dialogs;
  std::unique_ptr<TCalculette> window;

 private:
  ScopedDecimalSeparator separator_;
};

// Types text into widget as key presses; characters outside ASCII carry their text with no key
// code, as a keyboard layout that has them sends them.
inline void TypeText(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() < 0x80) {
      QTest::keyClick(widget, static_cast<char>(c.unicode()));
    } else {
      QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }
}

// The position a dialog was asked for, as (x, y); (-1, -1) for an axis without a value.
inline QPoint AskedPosition(const ShownDialog& dialog) {
  return QPoint(dialog.position.x.value_or(-1), dialog.position.y.value_or(-1));
}

inline QString Text(const ShownDialog& dialog) { return ToQString(dialog.text); }

}  // namespace tarvenock::testing
