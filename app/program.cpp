// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program.h"

#include <QApplication>
#include <QLocale>
#include <QTimer>
#include <iostream>
#include <memory>
#include <optional>
#include <utility>

#include "app/platform_choice.h"
#include "app/running_copy.h"
#include "app/start_arguments.h"

#include "files/kept_tape_lock.h"
#include "hours/decimal_separator.h"
#include "settings/kept_tape_place.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "windows/adapters/message_boxes.h"
#include "windows/main/main_window.h"
#include "windows/platform/bring_to_front.h"
#include "windows/platform/deferred_icon_style.h"
#include "windows/platform/fonts.h"
#include "windows/platform/program_icon.h"
#include "windows/platform/qt_settings_place.h"
#include "windows/platform/start_keyboard.h"
#include "windows/platform/translations.h"
#include "windows/platform/x11_window_images.h"

namespace tarvenock {

namespace {

constexpr int kExitUsage = 2;

}  // namespace

void NameProgram() {
  QApplication::setApplicationName(QStringLiteral("Tarvenock"));
  // The installed entry: share/applications/org.tarvenock.Tarvenock.desktop (cmake/Install.cmake).
  QGuiApplication::setDesktopFileName(QStringLiteral("org.tarvenock.Tarvenock"));
}

int RunTarvenock(int argc, char** argv) {
  const StartArguments start = ReadStartArguments(argc, argv);
  switch (start.kind) {
    case StartArguments::Kind::kHelp:
    case StartArguments::Kind::kVersion:
      std::cout << start.text << std::flush;
      return 0;
    case StartArguments::Kind::kUsageError:
      std::cerr << start.text << '\n';
      return kExitUsage;
    case StartArguments::Kind::kRun:
      break;
  }
  // Before the display is opened: a second start on a kept tape that a running copy keeps only
  // brings that copy's window to the front, and ends without reading or writing the tape.
  const std::string keptTape = KeptTapeFileFor(SettingsFile());
  MakeKeptTapeFolderFor(keptTape);
  KeptTapeLock tapeLock(keptTape);
  if (!TakeTapeOrShowRunningCopy(tapeLock)) return 0;
  ChooseQtPlatform();
  PutWindowImagesWithoutSharedMemory();
  QApplication application(argc, argv);
  // Asked now, answered while the rest starts up.
  StartKeyboard keyboard;
  NameProgram();
  UseDeferredIconStyle();
  InstallTranslations();
  QApplication::setWindowIcon(ProgramIcon());
  // Before any of Qt's dialogs reads its settings: a portable copy keeps them in its folder.
  PlaceQtSettings(ExeDirectory());
  // The windows' font for everything, message boxes included, so that no other face is loaded.
  QApplication::setFont(WindowFont());

  // Numbers are read and written with the user's decimal separator, looked up at every use.
  SetDecimalSeparatorSource([] {
    const QList<uint> point = QLocale().decimalPoint().toUcs4();
    return point.isEmpty() ? U'.' : static_cast<char32_t>(point.front());
  });

  // The virtual numpad is on by default only on a French or Belgian AZERTY keyboard, looked up
  // once: off where the keyboard is unknown (offscreen, or nothing names it).
  Settings settings = Settings::ForThisProgram();
  settings.SetVirtualPadDefault(keyboard.VirtualPadDefault());

  QtMessageDialogs dialogs;
  TCalculette calculette(dialogs, std::move(settings), HelpDirectory());
  calculette.KeepTapeIn(keptTape);
  dialogs.SetOwner(&calculette);
  // A terminate request ends the event loop after the current event; no close handler runs.
  QObject::connect(&calculette, &TCalculette::terminateRequested, &application,
                   [] { QCoreApplication::exit(0); });
  calculette.show();
  // Once the window is up, so that the first show never waits for it.
  std::unique_ptr<ShowRequestListener> showRequests;
  QTimer::singleShot(0, &calculette, [&] {
    showRequests = std::make_unique<ShowRequestListener>(ShowRequestSocketFor(tapeLock),
                                                         [&] { BringToFront(calculette); });
  });
  const int status = QApplication::exec();
  SetDecimalSeparatorSource(nullptr);
  return status;
}

}  // namespace tarvenock
