// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The application's style with one change: the standard icon that a menu bar asks for while it is
// built (its extension button's, shown only when the menus do not fit) is read from the style's
// pictures when it is first drawn or measured, not at once. Reading it at once would load every
// image-format plugin at start. Everything else is the style's own.

#include <QProxyStyle>

namespace tarvenock {

class DeferredIconStyle : public QProxyStyle {
 public:
  // Takes ownership of base.
  explicit DeferredIconStyle(QStyle* base);

  QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                     const QWidget* widget) const override;
};

// Makes the application's style (as Qt chose it: -style, QT_STYLE_OVERRIDE, the desktop's) a
// DeferredIconStyle over a style of the same name. Call before the first window is built.
void UseDeferredIconStyle();

}  // namespace tarvenock
