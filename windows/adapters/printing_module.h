// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Finding and loading the printing module (printing/tape_printing.h), a Qt plugin of the program's
// own. It is looked for only in folders fixed from the program's own place, by its full path, so
// that no search path, current folder, environment variable or settings file decides what code the
// program runs.

#include <QStringList>

namespace tarvenock {

class TapePrinting;

// The module's file name in each of its folders (the build names it for the system).
inline constexpr char kPrintingModuleFileName[] = TARVENOCK_PRINTING_MODULE_FILE_NAME;

// Where the module of a program in programsFolder (an absolute path) is looked for: a portable
// copy (settings/settings_file.h tells one) looks only beside its executable, an installed one
// only in the installed layout's library folder, which the build fixes relative to the programs'
// folder. A portable copy never reaches outside its own folder, where anyone who shares the
// folder above it could plant a module; an installed one never takes a file dropped beside it.
QStringList PrintingModuleFoldersFor(const QString& programsFolder);

// PrintingModuleFoldersFor the running program's folder.
QStringList PrintingModuleFolders();

// The module from the first of folders (absolute ones only) whose file loads and is one; it stays
// loaded. Nothing when none is (each file that failed says why in the log).
TapePrinting* LoadPrintingModule(const QStringList& folders);

}  // namespace tarvenock
