// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/platform/fixed_frame.h"

namespace tarvenock {

// Windows gives a window of a fixed size a frame without resize handles or maximise button by
// itself (Qt sets the fixed-size styles): there are no hints to write.
void KeepFrameFixed(QWidget& /*window*/, FrameButtons /*buttons*/) {}

}  // namespace tarvenock
