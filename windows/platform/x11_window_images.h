// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the windows' pixels reach the X server.
//
// With the MIT-SHM extension, Qt's xcb backing store hands the server its image in shared memory,
// and before painting over any pixels the server may still be reading it waits for a round trip to
// the server. Every key repaints the entry line that the last key put, so every key on the tape
// waited for the server (150-180 us a key on Xvfb, more than the key's own work). Without it, Qt
// sends the repainted rectangles in PutImage requests to a pixmap of the server's and never waits:
// a key repaints a few lines, some tens of KB, and a scroll still moves the pixels on the server.

namespace tarvenock {

// Sets QT_XCB_NO_MITSHM in this process's environment, unless the user set it (to any value).
// Called before the application object exists; has no effect on another platform than xcb.
void PutWindowImagesWithoutSharedMemory();

}  // namespace tarvenock
