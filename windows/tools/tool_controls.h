// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The small controls the tool windows are made of besides their captions (AddTextControl in the
// caption font): frames and the input fields, which have the tooltip background colour.

#include <QFrame>
#include <QLineEdit>

namespace tarvenock {

// A sunken frame around a group of fields.
QFrame* ToolBevel(QWidget* parent, const char* name, QRect place);

// A single-line field (a FilteredField); spokenName is what a screen reader says for it.
QLineEdit* ToolField(QWidget* parent, const char* name, const QString& spokenName, QRect place);

}  // namespace tarvenock
