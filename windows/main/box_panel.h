// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The raised boxes at the main window's right (subtotal, commands, gap) and their bold captions.

#include <QFrame>
#include <QString>

#include "windows/platform/fonts.h"

namespace tarvenock {

inline void StyleBoxPanel(QFrame* panel, const char* name, const QString& spokenName, QRect place) {
  panel->setObjectName(QString::fromLatin1(name));
  panel->setAccessibleName(spokenName);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setLineWidth(2);
  panel->setGeometry(place);
  panel->setAutoFillBackground(true);
}

inline QFont BoxCaptionFont() { return ArialFont(11, true); }

}  // namespace tarvenock
