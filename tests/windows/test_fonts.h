// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The fonts the window tests measure with. On Linux fontconfig makes "Arial" stand for Liberation
// Sans and hints it lightly (vertically only). A Windows build's offscreen platform draws with its
// own FreeType, which knows only the fonts of the folder QT_QPA_FONTDIR names (Debian's Liberation
// fonts, for the tests) and hints fully by default, which rounds every glyph's advance and widens
// a caption by a pixel. There the same substitution and the same hinting are set as the
// application starts, and kept on every later application font, so that texts measure the same.

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QObject>

#ifdef Q_OS_WIN
class TarvenockTestsLightHinting : public QObject {
 public:
  static void Apply() {
    QFont font = QGuiApplication::font();
    if (font.hintingPreference() == QFont::PreferVerticalHinting) return;
    font.setHintingPreference(QFont::PreferVerticalHinting);
    QGuiApplication::setFont(font);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == qApp && event->type() == QEvent::ApplicationFontChange) Apply();
    return false;
  }
};

// At global scope: the macro makes a function of its argument's name.
inline void TarvenockTestsFontsAsOnLinux() {
  QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
  TarvenockTestsLightHinting::Apply();
  qApp->installEventFilter(new TarvenockTestsLightHinting);
}

Q_COREAPP_STARTUP_FUNCTION(TarvenockTestsFontsAsOnLinux)
#endif
