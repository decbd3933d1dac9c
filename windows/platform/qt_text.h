// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Texts cross between the core (UTF-8 std::string) and Qt (QString) only through these.

#include <QString>
#include <string>
#include <string_view>

namespace tarvenock {

inline QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToStdString(const QString& text) { return text.toUtf8().toStdString(); }

// The core writes line breaks inside messages as "\r\n"; a Qt label wants "\n".
inline QString ToDisplayText(QString shown) {
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return shown;
}

inline QString ToDisplayText(std::string_view text) { return ToDisplayText(ToQString(text)); }

}  // namespace tarvenock
