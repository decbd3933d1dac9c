// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The windows speak the user's language where the program has a translation for it, and Qt's own
// dialogs and buttons with them; otherwise they keep the program's source texts (English). The
// language comes from the environment as for every Qt program: LANGUAGE, then LC_ALL,
// LC_MESSAGES and LANG.

#include <QString>
#include <QStringList>

namespace tarvenock {

// The program's translation for the first of the languages, in order of preference, that it has
// one for (its language code, "fr"); empty when the source texts come first: for English, C or
// POSIX, or when none is translated. available: the language codes of the translations.
QString ChosenTranslation(const QStringList& uiLanguages, const QStringList& available);

// The language codes of the program's translations: the tarvenock_xx.qm files of its translations
// folder (settings/settings_file.h).
QStringList AvailableTranslations();

// Installs the program's translation for the environment's languages and Qt's own for the same
// language (when the system has it). Returns the language code, empty for the source texts.
QString InstallTranslations();

// The language that InstallTranslations installed, empty for the source texts.
QString TranslationLanguage();

// The translation for language (empty: the source texts) in place of the installed one, with
// Qt's own; for tests, which show the windows in each language.
void UseTranslation(const QString& language);

}  // namespace tarvenock
