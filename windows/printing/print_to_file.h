// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Printing to a PDF file without ever leaving a broken file where a good one was. The printer
// writes the whole printout into memory first; only a complete one replaces the chosen file, by
// the same writer as the tape's save (files::ReplaceFile: a temporary file beside it, renamed
// over it, its rules for links, permissions and leftovers), and a failure gives its reason for
// the save failure message and leaves the old file as it was.

#include <functional>
#include <string>

class QPrinter;

namespace tarvenock {

// True when printer prints for real into a file (the print preview's pages are painted on a
// picture engine instead, and a printer queue is given no file name).
bool PrintsToFile(QPrinter& printer);

// Prints with paint (which returns whether its painting began and ended well) on printer, which
// PrintsToFile. Returns the reason of a failure, or an empty text when the file was written. The
// printer's file name is the chosen file again afterwards.
std::string PrintToFile(QPrinter& printer, const std::function<bool(QPrinter&)>& paint);

}  // namespace tarvenock
