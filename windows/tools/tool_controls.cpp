// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/tools/tool_controls.h"

#include <QToolTip>

#include "windows/widgets/filtered_field.h"

namespace tarvenock {

// Makes the frames and input fields of the tool windows, each placed by its caller and owned by
// its parent widget. A frame goes beneath its sibling controls, so it neither covers them nor
// takes their clicks.
QFrame* ToolBevel(QWidget* parent, const char* name, QRect place) {
  auto* bevel = new QFrame(parent);
  bevel->setObjectName(QString::fromLatin1(name));
  bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
  bevel->setGeometry(place);
  bevel->lower();
  return bevel;
}

QLineEdit* ToolField(QWidget* parent, const char* name, const QString& spokenName, QRect place) {
  auto* field = new FilteredField(parent);
  field->setObjectName(QString::fromLatin1(name));
  field->setAccessibleName(spokenName);
  field->setGeometry(place);
  field->setContextMenuPolicy(Qt::NoContextMenu);
  // Every character must reach the window's key handlers as a key event.
  field->setAttribute(Qt::WA_InputMethodEnabled, false);
  // The tooltip colours are copied once, when the field is made, and only for background and text;
  // the other palette roles stay the field's own.
  QPalette palette = field->palette();
  const QPalette tips = QToolTip::palette();
  palette.setColor(QPalette::Base, tips.color(QPalette::ToolTipBase));
  palette.setColor(QPalette::Text, tips.color(QPalette::ToolTipText));
  field->setPalette(palette);
  return field;
}

}  // namespace tarvenock
