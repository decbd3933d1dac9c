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

// The argument that holds the option the parser names without its dashes and value: "-x",
// "--bogus" or "--bogus=1" as the user typed it.
QString TypedOption(const QStringList& arguments, const QString& name) {
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument == QLatin1String("--")) break;  // the end of the options
    if (!argument.startsWith(QLatin1Char('-'))) continue;
    const QString bare = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    if (bare.section(QLatin1Char('='), 0, 0) == name) return argument;
  }
  return QLatin1Char('-') + name;
}

// The parser's error in the command line's one style: lower case, no full stop, the argument
// quoted as typed. Its own text for an unknown option drops the dashes.
std::string UsageErrorText(const QCommandLineParser& parser, const QStringList& arguments) {
  if (!parser.unknownOptionNames().isEmpty()) {
    return "unknown option '" +
           TypedOption(arguments, parser.unknownOptionNames().front()).toStdString() + "'";
  }
  // "Missing value after '-platform'." and "Unexpected value after '--version'." quote the
  // argument as typed already.
  QString text = parser.errorText();
  if (text.endsWith(QLatin1Char('.'))) text.chop(1);
  if (!text.isEmpty()) text[0] = text[0].toLower();
  return text.toStdString();
}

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
    return {StartArguments::Kind::kUsageError, "tarvenock: " + UsageErrorText(parser, arguments) +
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
