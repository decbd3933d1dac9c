// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start_arguments.h"

#include <QCommandLineParser>
#include <QStringList>

namespace tarvenock {
namespace {

constexpr const char* kHelpText =
    "usage: tarvenock [--help | --version]\n"
    "A calculator for working hours: durations such as 7h30 and numbers on a calculating tape.\n"
    "\n"
    "  -h, --help   print this help and exit\n"
    "  --version    print the version and exit\n"
    "\n"
    "The options of the Qt toolkit (-platform, -style, ...) are passed on to it.\n";

// The options that QGuiApplication and QApplication take for themselves, with or without a value.
const char* const kQtValueOptions[] = {
    "platform",    "platformpluginpath", "platformtheme", "plugin",    "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "style",     "stylesheet",
    "display",     "geometry",           "qmljsdebugger", "fontengine"};
const char* const kQtFlagOptions[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

}  // namespace

StartArguments ReadStartArguments(int argc, const char* const* argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

  QCommandLineParser parser;
  // Qt's options are written with one dash: -platform is one option, not -p -l -a ...
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help(QStringList{"h", "help"});
  const QCommandLineOption version(QStringLiteral("version"));
  parser.addOption(help);
  parser.addOption(version);
  for (const char* name : kQtValueOptions) {
    parser.addOption(QCommandLineOption(QLatin1String(name), QString(), QStringLiteral("value")));
  }
  for (const char* name : kQtFlagOptions) parser.addOption(QCommandLineOption(QLatin1String(name)));

  // parse(), not process(): process() prints and exits with status 1 by itself.
  if (!parser.parse(arguments)) {
    return {StartArguments::Kind::kUsageError, "tarvenock: " + parser.errorText().toStdString() +
                                                   " (tarvenock --help shows the usage)"};
  }
  if (parser.isSet(help)) return {StartArguments::Kind::kHelp, kHelpText};
  if (parser.isSet(version)) {
    return {StartArguments::Kind::kVersion, std::string("tarvenock ") + TARVENOCK_VERSION + "\n"};
  }
  if (!parser.positionalArguments().isEmpty()) {
    return {StartArguments::Kind::kUsageError,
            "tarvenock: unexpected argument '" +
                parser.positionalArguments().front().toStdString() +
                "' (tarvenock --help shows the usage)"};
  }
  return {};
}

}  // namespace tarvenock
