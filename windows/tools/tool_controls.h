// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The small controls the tool windows are made of: captions, frames and the input fields, which
// have the tooltip background colour.

#include <QFrame>
#include <QLineEdit>

#include "windows/platform/fonts.h"
#include "windows/widgets/text_control.h"

namespace tarvenock {

// The captions' look, for AddTextControl.
inline TextLook ToolCaptionLook() { return {.font = ToolCaptionFont()}; }

// A sunken frame around a group of fields.
QFrame* ToolBevel(QWidget* parent, const char* name, QRect place);

// A single-line field (a FilteredField); spokenName is what a screen reader says for it.
QLineEdit* ToolField(QWidget* parent, const char* name, const QString& spokenName, QRect place);

}  // namespace tarvenock
