// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a screen reader reads of the tape. A folded line is several blocks of the tape's document
// (tape_edit.h), so Qt's own reading of a plain text view would say a line break at every fold and
// count the folds in every offset. The tape's accessible interface reads the tape through its own
// offsets instead, and its text and caret events are told in those offsets; a change that only
// moves folds is not told at all.

namespace tarvenock {

// Gives every tape the interface below; before the first tape is read by a screen reader.
void InstallTapeAccessible();
// From now on, the tape's text and caret events carry the offsets of its text as it reads. Needed
// once a tape has folds; until then, Qt's events are already right.
void TellTapeChangesAsRead();

}  // namespace tarvenock
