// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program icon, compiled into the windows library as a Qt resource.

#include <QIcon>

namespace tarvenock {

QIcon ProgramIcon();

}  // namespace tarvenock
