#include "app/program.h"

#include <QApplication>
#include <QLocale>

#include "hours/decimal_separator.h"
#include "settings/settings_file.h"
#include "windows/fonts.h"
#include "windows/main_window.h"
#include "windows/message_boxes.h"
#include "windows/program_icon.h"

namespace tarvenock {

int RunTarvenock(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tarvenock"));
  QApplication::setWindowIcon(ProgramIcon());
  // The windows' font for everything, message boxes included, so that no other face is loaded.
  QApplication::setFont(WindowFont());

  // Numbers are read and written with the user's decimal separator, looked up at every use.
  SetDecimalSeparatorSource([] {
    const QList<uint> point = QLocale().decimalPoint().toUcs4();
    return point.isEmpty() ? U'.' : static_cast<char32_t>(point.front());
  });

  QtMessageDialogs dialogs;
  TCalculette calculette(dialogs, SettingsFile(), ExeDirectory());
  dialogs.SetOwner(&calculette);
  // A terminate request ends the event loop after the current event; no close handler runs.
  QObject::connect(&calculette, &TCalculette::terminateRequested, &application,
                   [] { QCoreApplication::exit(0); });
  calculette.show();
  const int status = QApplication::exec();
  SetDecimalSeparatorSource(nullptr);
  return status;
}

}  // namespace tarvenock
