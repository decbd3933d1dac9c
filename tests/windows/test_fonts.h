// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The fonts the window tests measure with. On Linux fontconfig makes "Arial" stand for Liberation
// Sans. A Windows build's offscreen platform draws with its own FreeType, which knows only the
// fonts of the folder QT_QPA_FONTDIR names (Debian's Liberation fonts, for the tests): there the
// same substitution is made as the application starts, so that every text measures the same.

#include <QCoreApplication>
#include <QFont>

#ifdef Q_OS_WIN
// At global scope: the macro makes a function of its argument's name.
inline void TarvenockTestsArialIsLiberationSans() {
  QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

Q_COREAPP_STARTUP_FUNCTION(TarvenockTestsArialIsLiberationSans)
#endif
