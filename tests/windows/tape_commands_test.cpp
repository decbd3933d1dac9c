// SPDX-License-Identifier: GPL-3.0-or-later
// The tape's commands in the window: saving it as text and CSV through the save dialog (scripted
// here), a save that fails, copying, printing to a PDF file (and one that does not fit), the menus
// that hold the commands, and their shortcuts pressed on the tape, which must run the commands and
// never reach the tape.

#include <linux/capability.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "tape/tape_export.h"
#include "tests/windows/window_fixture.h"
#include "windows/adapters/printing_module.h"
#include "windows/adapters/qt_tape_outputs.h"
#include "windows/adapters/tape_outputs.h"
#include "windows/printing/printer_target.h"

namespace tarvenock::testing {
namespace {

const std::string kRule = "= \u2013\u2013\u2013\u2013\u2013\u2013\u2013";

// Answers the save dialog from a script and prints to a PDF file.
class ScriptedOutputs : public TapeOutputs {
 public:
  std::optional<TapeSaveChoice> AskSavePath() override {
    ++asked;
    return next;
  }
  bool PrintPreview(const std::function<void(PrintoutTarget&)>& paint) override {
    ++previews;
    if (pdfPath.empty()) return true;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(ToQString(pdfPath));
    PrinterTarget target(printer);
    paint(target);
    return true;
  }

  std::optional<TapeSaveChoice> next;
  std::string pdfPath;
  int asked = 0;
  int previews = 0;
};

// Without the right to ignore file permissions while it lives, so that a read-only folder is one
// for root too; the right comes back afterwards.
class NoPermissionOverride {
 public:
  NoPermissionOverride() {
    if (syscall(SYS_capget, &header_, saved_) != 0) return;
    __user_cap_data_struct reduced[_LINUX_CAPABILITY_U32S_3];
    std::copy(std::begin(saved_), std::end(saved_), std::begin(reduced));
    for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
      reduced[cap / 32].effective &= ~(1u << (cap % 32));
    }
    dropped_ = syscall(SYS_capset, &header_, reduced) == 0;
  }
  ~NoPermissionOverride() {
    if (dropped_) syscall(SYS_capset, &header_, saved_);
  }
  NoPermissionOverride(const NoPermissionOverride&) = delete;
  NoPermissionOverride& operator=(const NoPermissionOverride&) = delete;

 private:
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[_LINUX_CAPABILITY_U32S_3] = {};
  bool dropped_ = false;
};

// A week's calculation typed on the tape with real key events.
void TypeWeek(WindowFixture& f) {
  TypeText(f.Tape(), QStringLiteral("7h30+1h45"));
  QTest::keyClick(f.Tape(), Qt::Key_Return);
  QCOMPARE(f.Tape()->toPlainText(), ToQString("7h30\n+1h45\n" + kRule + "\n9h15"));
}

// Runs handle on the modal dialog of type T once it shows, from inside its own event loop.
template <class T>
void WhenModal(const std::function<void(T*)>& handle, int* seen) {
  QTimer::singleShot(20, [handle, seen] {
    if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
      ++*seen;
      handle(dialog);
    } else {
      WhenModal(handle, seen);
    }
  });
}

QStringList Captions(const QList<QAction*>& actions) {
  QStringList captions;
  for (const QAction* a : actions) {
    captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
  }
  return captions;
}

class TapeCommandsTest : public QObject {
  Q_OBJECT
 private slots:
  void savesTheTapeAsTextAndAsCsv() {
    WindowFixture f;
    ScriptedOutputs outputs;
    f.Open().UseTapeOutputs(outputs);
    TypeWeek(f);
    outputs.next = TapeSaveChoice{f.dir.File("week.txt"), TapeFormat::Text};
    QTest::keyClick(f.Tape(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(outputs.asked, 1);
    QCOMPARE(ReadFile(f.dir.File("week.txt")), "7h30\n+1h45\n" + kRule +
                                                   "\n9h15\nBase time: 35h00\n"
                                                   "Gap: -25h45 (short)\n");

    outputs.next = TapeSaveChoice{f.dir.File("week.csv"), TapeFormat::Csv};
    f.window->SaveTape1Click();
    QCOMPARE(ReadFile(f.dir.File("week.csv")),
             std::string("line,operator,value,kind,decimal_hours,minutes\r\n"
                         "7h30,,7h30,hours,\"7,50\",450\r\n"
                         "+1h45,+,1h45,hours,\"1,75\",105\r\n") +
                 kRule +
                 ",,,rule,,\r\n9h15,,9h15,result,\"9,25\",555\r\n"
                 "Base time: 35h00,,35h00,base_time,\"35,00\",2100\r\n"
                 "Gap: -25h45 (short),,-25h45,gap,\"-25,75\",-1545\r\n");

    // Saving again over the file replaces it whole; with the gap switch off, the gap shown
    // stays on the display but not in the file.
    QTest::keyClick(f.Tape(), Qt::Key_Escape);  // clear last: the tape loses its result
    QTest::mouseClick(f.Control("EcartON_OFF"), Qt::LeftButton);
    QCOMPARE(f.window->GapText(), " -25h45");
    f.window->SaveTape1Click();
    QVERIFY(ReadFile(f.dir.File("week.csv")).ends_with(kRule + ",,,rule,,\r\n"));
    const QString tapeBefore = f.Tape()->toPlainText();
    const QString statusBefore = f.Status();

    // A cancelled dialog writes nothing.
    outputs.next = std::nullopt;
    f.window->SaveTape1Click();
    QCOMPARE(outputs.asked, 4);
    QVERIFY(f.dialogs.shown().empty());
    QCOMPARE(f.Status(), statusBefore);
    QCOMPARE(f.Tape()->toPlainText(), tapeBefore);
  }

  void aFolderThatCannotBeWrittenGivesTheMessageAndNothingElse() {
    WindowFixture f;
    ScriptedOutputs outputs;
    f.Open().UseTapeOutputs(outputs);
    TypeWeek(f);
    const QString tapeBefore = f.Tape()->toPlainText();
    const std::filesystem::path locked = f.dir.path() / "locked";
    std::filesystem::create_directory(locked);
    chmod(locked.c_str(), 0555);
    outputs.next = TapeSaveChoice{(locked / "week.txt").string(), TapeFormat::Text};
    {
      const NoPermissionOverride noOverride;
      QTest::keyClick(f.Tape(), Qt::Key_S, Qt::ControlModifier);
    }
    const auto& shown = f.dialogs.shown();
    QCOMPARE(shown.size(), std::size_t{1});
    QCOMPARE(shown[0].kind, DialogKind::Information);
    QCOMPARE(shown[0].buttons, DialogButtons::Ok);
    QCOMPARE(Text(shown[0]), ToQString("Can't save the tape in " + (locked / "week.txt").string() +
                                       " :\r\nPermission denied."));
    QCOMPARE(AskedPosition(shown[0]),
             QPoint(f.window->WindowLeft() + 60, f.window->WindowTop() + 43));
    QVERIFY(std::filesystem::is_empty(locked));
    QCOMPARE(f.Tape()->toPlainText(), tapeBefore);
  }

  // A write-protected file stays as it was, for root too, and the save says why.
  void aWriteProtectedFileIsNotReplaced() {
    WindowFixture f;
    ScriptedOutputs outputs;
    f.Open().UseTapeOutputs(outputs);
    TypeWeek(f);
    const std::filesystem::path kept = f.dir.path() / "kept.txt";
    { std::ofstream(kept) << "last week\n"; }
    chmod(kept.c_str(), 0444);
    outputs.next = TapeSaveChoice{kept.string(), TapeFormat::Text};
    QTest::keyClick(f.Tape(), Qt::Key_S, Qt::ControlModifier);
    const auto& shown = f.dialogs.shown();
    QCOMPARE(shown.size(), std::size_t{1});
    QCOMPARE(shown[0].kind, DialogKind::Information);
    QCOMPARE(Text(shown[0]),
             ToQString("Can't save the tape in " + kept.string() + " :\r\nPermission denied."));
    std::ifstream in(kept);
    const std::string contents((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    QCOMPARE(QString::fromStdString(contents), QStringLiteral("last week\n"));
    struct stat after {};
    QCOMPARE(stat(kept.c_str(), &after), 0);
    QCOMPARE(after.st_mode & 07777, mode_t{0444});
  }

  void copiesTheTextForm() {
    WindowFixture f;
    f.Open();
    TypeWeek(f);
    QGuiApplication::clipboard()->setText(QStringLiteral("something else"));
    QTest::keyClick(f.Tape(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), ToQString("7h30\n+1h45\n" + kRule + "\n9h15\n"));
    QVERIFY(f.dialogs.shown().empty());
  }

  void printsToAPdfFile() {
    WindowFixture f;
    ScriptedOutputs outputs;
    outputs.pdfPath = f.dir.File("tape.pdf");
    f.Open().UseTapeOutputs(outputs);
    TypeWeek(f);
    TypeText(f.Tape(), QStringLiteral("+2h00+"));  // a subtotal and a gap are shown
    QTest::keyClick(f.Tape(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(outputs.previews, 1);
    const std::string pdf = ReadFile(outputs.pdfPath);
    QVERIFY(pdf.starts_with("%PDF-"));
    std::size_t pages = 0;
    for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos;
         at = pdf.find("/Type /Page", at + 1)) {
      if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
    }
    QCOMPARE(pages, std::size_t{1});
    QVERIFY(f.dialogs.shown().empty());
  }

  // A PDF printed over a good one on a full file system used to be cut short in place, with no
  // word: the old file stays whole and the save failure message tells why.
  void aPrintThatDoesNotFitLeavesTheOldFileAndSaysWhy() {
    WindowFixture f;
    const std::filesystem::path small = f.dir.path() / "small";
    std::filesystem::create_directory(small);
    if (mount("tmpfs", small.c_str(), "tmpfs", 0, "size=16k") != 0) {
      QSKIP("cannot mount a small file system here");
    }
    const auto unmount = qScopeGuard([&small] { umount2(small.c_str(), MNT_DETACH); });
    const std::string old = "%PDF-1.4\n" + std::string(8000, 'x') + "\n%%EOF\n";
    const std::string pdfPath = (small / "tape.pdf").string();
    WriteFile(pdfPath, old);
    WriteFile((small / "filler").string(), std::string(4096, 'f'));
    QCOMPARE(ReadFile(pdfPath), old);

    ScriptedOutputs outputs;
    outputs.pdfPath = pdfPath;
    f.Open().UseTapeOutputs(outputs);
    TypeWeek(f);
    QTest::keyClick(f.Tape(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(outputs.previews, 1);
    QVERIFY(ReadFile(pdfPath) == old);
    const auto& shown = f.dialogs.shown();
    QCOMPARE(shown.size(), std::size_t{1});
    QCOMPARE(shown[0].kind, DialogKind::Information);
    QCOMPARE(Text(shown[0]),
             ToQString("Can't save the tape in " + pdfPath + " :\r\nNo space left on device."));
    QCOMPARE(AskedPosition(shown[0]),
             QPoint(f.window->WindowLeft() + 60, f.window->WindowTop() + 43));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(small)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    QCOMPARE(names, (std::vector<std::string>{"filler", "tape.pdf"}));
  }

  // Ctrl+S, Ctrl+Shift+C and Ctrl+P used to reach the tape as control characters, which it
  // refused with its message.
  void theShortcutsRunTheirCommandAndNeverReachTheTape() {
    WindowFixture f;
    ScriptedOutputs outputs;
    f.Open().UseTapeOutputs(outputs);
    TypeText(f.Tape(), QStringLiteral("7h30+1h"));
    const QString tape = f.Tape()->toPlainText();
    const QString keys = f.LabelText("Keys");
    QTest::keyClick(f.Tape(), Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(f.Tape(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(f.Tape(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(outputs.asked, 1);
    QCOMPARE(outputs.previews, 1);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("7h30\n1h\n"));
    QVERIFY(f.dialogs.shown().empty());
    QCOMPARE(f.Tape()->toPlainText(), tape);
    QCOMPARE(f.LabelText("Keys"), keys);
  }

  // Qt's own dialogs, as the program runs them: the save dialog takes a typed CSV name, the
  // preview opens on the tape and closes.
  void qtsOwnDialogsSaveAndPreview() {
    WindowFixture f;
    f.Open();
    TypeWeek(f);
    const std::string path = f.dir.File("week.csv");
    int seen = 0;
    WhenModal<QFileDialog>(
        [&path](QFileDialog* dialog) {
          // Typed in the name field as a user types it: selectFile leaves a field that already
          // has the focus as it is, and the dialog shown a moment sooner has given it the focus.
          auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
          QVERIFY(name != nullptr);
          name->setText(ToQString(path));
          static_cast<QDialog*>(dialog)->accept();  // the Save button's slot
        },
        &seen);
    QTest::keyClick(f.Tape(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(seen, 1);
    QVERIFY(ReadFile(path).starts_with("line,operator,value,kind,decimal_hours,minutes\r\n7h30,"));

    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    WhenModal<QPrintPreviewDialog>([](QPrintPreviewDialog* preview) { preview->reject(); }, &seen);
    QTest::keyClick(f.Tape(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(seen, 2);
    QVERIFY(f.dialogs.shown().empty());
  }

  // A portable copy (its help file beside it) loads the module from beside its executable only,
  // never from the installed layout's library folder seen from it; an installed copy only from
  // that library folder, never from beside its executable. Each module is the built one, linked.
  void theModuleIsLookedForOnlyWhereTheCopyKeepsIt() {
    struct Case {
      bool portable;
      bool besideTheProgram;
      bool inTheLibraryFolder;
      bool loads;
    };
    const std::filesystem::path built =
        ToStdString(QCoreApplication::applicationDirPath()) + "/" + kPrintingModuleFileName;
    for (const Case c : {Case{true, false, true, false}, Case{true, true, false, true},
                         Case{false, true, false, false}, Case{false, false, true, true}}) {
      TempDir dir;
      const std::filesystem::path programs = dir.path() / "prefix" / "bin";
      const std::filesystem::path library =
          (programs / TARVENOCK_MODULE_DIR_FROM_BIN).lexically_normal();
      std::filesystem::create_directories(programs);
      std::filesystem::create_directories(library);
      if (c.portable) WriteFile((programs / "Quorvane.hlp").string(), "help\n");
      if (c.besideTheProgram) {
        std::filesystem::create_symlink(built, programs / kPrintingModuleFileName);
      }
      if (c.inTheLibraryFolder) {
        std::filesystem::create_symlink(built, library / kPrintingModuleFileName);
      }
      const QStringList folders = PrintingModuleFoldersFor(ToQString(programs.string()));
      QCOMPARE(LoadPrintingModule(folders) != nullptr, c.loads);
    }
  }

  // Without its module in the folders it is looked for in, with a file of its name that is no
  // module, or with the module in the current folder given by a relative name, printing says so
  // beside the window and changes nothing else.
  void printingWithoutItsModuleSaysSoAndChangesNothing() {
    enum class Module { Missing, Damaged, InTheCurrentFolder };
    for (const Module module : {Module::Missing, Module::Damaged, Module::InTheCurrentFolder}) {
      WindowFixture f;
      const std::filesystem::path folder = f.dir.path() / "modules";
      std::filesystem::create_directory(folder);
      const std::filesystem::path file = folder / kPrintingModuleFileName;
      QString lookedIn = ToQString(folder.string());
      const std::filesystem::path here = std::filesystem::current_path();
      const auto back = qScopeGuard([&here] { std::filesystem::current_path(here); });
      if (module == Module::Damaged) WriteFile(file.string(), "not a module\n");
      if (module == Module::InTheCurrentFolder) {
        const std::filesystem::path built =
            ToStdString(QCoreApplication::applicationDirPath()) + "/" + kPrintingModuleFileName;
        std::filesystem::copy_file(built, file);
        std::filesystem::current_path(folder);
        lookedIn = QStringLiteral(".");
      }
      TCalculette& window = f.Open();
      QtTapeOutputs outputs(&window, QStringList{lookedIn});
      window.UseTapeOutputs(outputs);
      TypeWeek(f);
      const QString tape = f.Tape()->toPlainText();
      const QString status = f.Status();
      // A preview that opens all the same is closed from its own event loop: the test then fails
      // instead of waiting on it.
      QObject closer;
      QTimer::singleShot(0, &closer, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
          dialog->reject();
        }
      });
      QTest::keyClick(f.Tape(), Qt::Key_P, Qt::ControlModifier);
      const auto& shown = f.dialogs.shown();
      QCOMPARE(shown.size(), std::size_t{1});
      QCOMPARE(shown[0].kind, DialogKind::Information);
      QCOMPARE(shown[0].buttons, DialogButtons::Ok);
      QCOMPARE(Text(shown[0]), QStringLiteral("Can't print the tape :\r\nthe printing module is "
                                              "missing\r\nor can't be loaded."));
      QCOMPARE(AskedPosition(shown[0]), QPoint(window.WindowLeft() + 60, window.WindowTop() + 43));
      QVERIFY(QApplication::activeModalWidget() == nullptr);
      QCOMPARE(f.Tape()->toPlainText(), tape);
      QCOMPARE(f.Status(), status);
    }
  }

  void theMenusHoldTheCommandsInAGroupBeforeExit() {
    WindowFixture f;
    f.Open();
    const QMenu* file = f.window->menuBar()->findChild<QMenu*>(QStringLiteral("Outils1"));
    QVERIFY(file != nullptr);
    QCOMPARE(Captions(file->actions()),
             QStringList({"&Settings...", "-", "Sa&ve tape as...", "C&opy tape", "&Print tape...",
                          "-", "&Exit"}));
    const QMenu* popup = f.Control<QMenu>("PopupMenu1");
    QCOMPARE(Captions(popup->actions()),
             QStringList({"&Settings...", "-", "&Clear all", "Cle&ar last", "&Undo", "&Redo", "-",
                          "Sa&ve tape as...", "C&opy tape", "&Print tape...", "-", "&Exit"}));
    QCOMPARE(f.Control<QAction>("Quitter1")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F4));
    QCOMPARE(f.Control<QAction>("Aide1")->shortcut(), QKeySequence(Qt::Key_F1));
    QCOMPARE(f.Control<QAction>("SaveTape1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    QCOMPARE(f.Control<QAction>("CopyTape1")->shortcut(),
             QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    QCOMPARE(f.Control<QAction>("PrintTape1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    QCOMPARE(f.Control<QAction>("UndoTape1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    QCOMPARE(f.Control<QAction>("RedoTape1")->shortcuts(),
             QList<QKeySequence>({QKeySequence(QStringLiteral("Ctrl+Shift+Z")),
                                  QKeySequence(QStringLiteral("Ctrl+Y"))}));
  }
};

}  // namespace
}  // namespace tarvenock::testing

QTEST_MAIN(tarvenock::testing::TapeCommandsTest)
#include "tape_commands_test.moc"
