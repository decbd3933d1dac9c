// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/platform/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

#include "settings/settings_file.h"

namespace tarvenock {
namespace {

// The program's .qm files, named tarvenock_xx.qm, are files beside it (a portable folder) or in
// the installed share folder (settings/settings_file.h), so that a language is added or mended
// without a rebuild.
const QString kOwnPrefix = QStringLiteral("tarvenock_");

const QString& OwnFolder() {
  static const QString folder = QString::fromStdString(TranslationsDirectory());
  return folder;
}

struct Installed {
  QString language;
  std::unique_ptr<QTranslator> own;
  std::unique_ptr<QTranslator> qt;
};

Installed& Current() {
  static Installed installed;
  return installed;
}

void Remove(std::unique_ptr<QTranslator>& translator) {
  if (translator) QCoreApplication::removeTranslator(translator.get());
  translator.reset();
}

}  // namespace

QString ChosenTranslation(const QStringList& uiLanguages, const QStringList& available) {
  for (const QString& name : uiLanguages) {
    const QLocale locale(name);
    // The source texts are English; C and POSIX ask for no translation.
    if (locale.language() == QLocale::C || locale.language() == QLocale::English) return {};
    const QString code = QLocale::languageToCode(locale.language());
    if (available.contains(code)) return code;
  }
  return {};
}

QStringList AvailableTranslations() {
  // Matched by hand: a name filter would build (and compile) a regular expression at every start.
  const QString suffix = QStringLiteral(".qm");
  QStringList codes;
  if (OwnFolder().isEmpty()) return codes;
  for (const QString& file : QDir(OwnFolder()).entryList(QDir::Files, QDir::Name)) {
    if (file.size() > kOwnPrefix.size() + suffix.size() && file.startsWith(kOwnPrefix) &&
        file.endsWith(suffix)) {
      codes.append(file.mid(kOwnPrefix.size(), file.size() - kOwnPrefix.size() - suffix.size()));
    }
  }
  return codes;
}

QString InstallTranslations() {
  UseTranslation(ChosenTranslation(QLocale::system().uiLanguages(), AvailableTranslations()));
  return TranslationLanguage();
}

QString TranslationLanguage() { return Current().language; }

void UseTranslation(const QString& language) {
  Installed& installed = Current();
  Remove(installed.own);
  Remove(installed.qt);
  installed.language.clear();
  if (language.isEmpty()) return;
  auto own = std::make_unique<QTranslator>();
  // An exact file name: QTranslator's fallbacks would try names of other languages.
  if (OwnFolder().isEmpty() ||
      !own->load(OwnFolder() + kOwnPrefix + language + QStringLiteral(".qm"))) {
    return;
  }
  QCoreApplication::installTranslator(own.get());
  installed.own = std::move(own);
  installed.language = language;
  // Qt's own texts (the standard buttons, the file, colour, font and print preview dialogs), from
  // the system's Qt translations where they are installed.
  auto qt = std::make_unique<QTranslator>();
  if (qt->load(QStringLiteral("qtbase_") + language,
               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qt.get());
    installed.qt = std::move(qt);
  }
}

}  // namespace tarvenock
