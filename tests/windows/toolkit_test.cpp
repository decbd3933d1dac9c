// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt side of the toolkit operations: the tape edit box against the in-memory tape, real message
// boxes at a position, key events as keystrokes, default and cancel buttons, the error guard, the
// help viewer and the About box.

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <functional>

#include "common/error.h"
#include "settings/settings_file.h"
#include "tape/memory_tape.h"
#include "tests/windows/modal_box.h"
#include "tests/windows/window_fixture.h"
#include "windows/adapters/guarded.h"
#include "windows/adapters/message_boxes.h"
#include "windows/platform/qt_text.h"
#include "windows/tools/about_box.h"
#include "windows/widgets/default_buttons.h"
#include "windows/widgets/help_viewer.h"
#include "windows/widgets/keystrokes.h"

namespace tarvenock::testing {
namespace {

// The block number is the line index from 0 and the column counts UTF-16 units, not UTF-8 bytes.
// "÷3,00" is five units but six bytes, so a caret at its end stands at column 5.
TapePosition CaretOf(const TapeEdit& tape) {
  const QTextCursor cursor = tape.textCursor();
  return TapePosition{cursor.blockNumber(), cursor.positionInBlock()};
}

}  // namespace

class ToolkitTest : public QObject {
  Q_OBJECT

 private slots:
  void tapeEditShowsTheMemoryTape() {
    // Random operations on the tape leave the view showing the same lines and the same caret.
    QRandomGenerator random(20261222);
    const std::string texts[] = {"", "7h30", "+1h45", "= \u2013\u2013\u2013", "\u00f73,00", "x"};
    const char32_t keys[] = {U'1', U'h', 8, 13, 27, 0, U'\u00d7'};
    for (int round = 0; round < 20; ++round) {
      TapeEdit edit;
      MemoryTape memory;
      edit.Show(memory);
      for (int step = 0; step < 60; ++step) {
        const int count = memory.LineCount();
        const int line = static_cast<int>(random.bounded(count + 3)) - 1;
        const std::string& text = texts[random.bounded(6)];
        switch (random.bounded(6)) {
          case 0:
            memory.AppendLine(text);
            break;
          case 1:
            memory.PutLine(line, text);
            break;
          case 2:
            memory.DeleteLine(line);
            break;
          case 3:
          case 4: {
            const char32_t key = keys[random.bounded(7)];
            memory.TypeKey(key);
            break;
          }
          default:
            if (random.bounded(8) == 0) memory.Clear();
            break;
        }
        // Now and then several edits at once, as a key or a paste makes them.
        if (random.bounded(3) != 0 && step != 59) continue;
        edit.ShowEdits();
        QCOMPARE(ToStdString(edit.toPlainText()), memory.Text());
        const TapePosition caret = CaretOf(edit);
        const TapePosition expected = memory.Caret();
        QCOMPARE(caret.line, expected.line);
        QCOMPARE(caret.column, expected.column);
      }
    }
  }

  // Each row turns a key event into the character code the tape takes, or nullopt when the event
  // is no keystroke. Text alone doesn't decide: Delete, Tab and Alt+A all carry text and still
  // give nothing, while Ctrl+C gives code 3.
  void keyEventsAsKeystrokes() {
    struct Case {
      int key;
      Qt::KeyboardModifiers modifiers;
      QString text;
      std::optional<char32_t> expected;
    };
    const Case cases[] = {
        {Qt::Key_Return, Qt::NoModifier, "\r", 13},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r", 13},
        {Qt::Key_Escape, Qt::NoModifier, "\x1b", 27},
        {Qt::Key_Backspace, Qt::NoModifier, "\b", 8},
        {Qt::Key_Delete, Qt::NoModifier, "\x7f", std::nullopt},
        {Qt::Key_Tab, Qt::NoModifier, "\t", std::nullopt},
        {Qt::Key_F1, Qt::NoModifier, "", std::nullopt},
        {Qt::Key_Left, Qt::NoModifier, "", std::nullopt},
        {Qt::Key_A, Qt::NoModifier, "a", U'a'},
        {Qt::Key_A, Qt::AltModifier, "a", std::nullopt},
        {Qt::Key_C, Qt::ControlModifier, "\x03", 3},
        {Qt::Key_Plus, Qt::KeypadModifier, "+", U'+'},
        {Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("è"), U'\u00e8'},
    };
    // KeystrokeOf gets an event built by hand, so neither a window nor the focus affects the
    // result.
    for (const Case& c : cases) {
      const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.text);
      QCOMPARE(KeystrokeOf(event), c.expected);
    }
    // The opposite direction: from a character to an event with both its key code and its text.
    // key() returns an int, hence the cast, as QCOMPARE wants the same type on both sides.
    const QKeyEvent four = KeyEventFor(U'4', Qt::NoModifier);
    QCOMPARE(four.key(), int(Qt::Key_4));
    QCOMPARE(four.text(), QString("4"));
  }

  void messageBoxesAtTheirPlaceWithTheirCodes() {
    QtMessageDialogs dialogs;
    QPoint shownAt;
    QString caption;
    // Starts as an icon that no check below expects, so a box that was never inspected can't pass
    // for one without an icon.
    QMessageBox::Icon icon = QMessageBox::Warning;
    const auto inspectThen = [&](std::function<void(QMessageBox&)> answer) {
      // The handler runs later, inside Show, when inspectThen has already returned. It therefore
      // holds its own copy of answer, while the outer locals can be captured by reference because
      // they outlive the box. The box is read before it is answered, since the answer closes it.
      OnNextModalBox([&, answer](QMessageBox& box) {
        shownAt = box.pos();
        caption = box.windowTitle();
        icon = box.icon();
        answer(box);
      });
    };

    inspectThen([](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); });
    QCOMPARE(dialogs.Show(DialogKind::Custom, "Save this base time ?", DialogButtons::YesNo,
                          DialogPosition::At(115, 200)),
             kDialogYes);
    QCOMPARE(shownAt, QPoint(115, 200));
    QCOMPARE(caption, QString("Tarvenock"));
    QCOMPARE(icon, QMessageBox::NoIcon);

    inspectThen([](QMessageBox& box) { box.button(QMessageBox::No)->click(); });
    QCOMPARE(dialogs.Show(DialogKind::Confirmation, "Save your settings ?", DialogButtons::YesNo,
                          DialogPosition::At(10, 20)),
             kDialogNo);
    QCOMPARE(icon, QMessageBox::Question);

    // Escape on a Yes/No box has to come back as No, not as some third code.
    inspectThen([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });
    QCOMPARE(dialogs.Show(DialogKind::Custom, "Delete this base time ?", DialogButtons::YesNo,
                          DialogPosition::At(10, 20)),
             kDialogNo);

    // An OK box answers OK however it is closed; an axis without a value is centred.
    inspectThen([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });
    QCOMPARE(dialogs.Show(DialogKind::Information, "Full or readonly drive :\r\ncan't save",
                          DialogButtons::Ok, DialogPosition{300, std::nullopt}),
             kDialogOk);
    QCOMPARE(icon, QMessageBox::Information);
    QCOMPARE(shownAt.x(), 300);
    // Closing the box through the window rather than by a key must give the OK code too. Here
    // neither axis has a value.
    inspectThen([](QMessageBox& box) { box.close(); });
    QCOMPARE(dialogs.Show(DialogKind::Error, "Division flottante par z\u00e9ro.", DialogButtons::Ok,
                          DialogPosition{}),
             kDialogOk);
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(caption, QString("Tarvenock"));
  }

  // Copies what it needs while the box is open, since the checks run after Show has returned. The
  // position gives y and leaves x empty, the reverse of the OK box in the test before.
  void messageBoxTextAndCentredAxis() {
    QtMessageDialogs dialogs;
    QString text;
    QRect frame;
    OnNextModalBox([&](QMessageBox& box) {
      text = box.text();
      frame = box.frameGeometry();
      box.button(QMessageBox::Ok)->click();
    });
    dialogs.Show(DialogKind::Custom, "The droplist must have\r\na value at least",
                 DialogButtons::Ok, DialogPosition{std::nullopt, 140});
    // The caller's \r\n reaches the box as a plain \n.
    QCOMPARE(text, QString("The droplist must have\na value at least"));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(frame.y(), 140);
    // Centring uses the whole screen and the width with the frame. A frame 300 wide on a screen
    // 1920 wide stands at (1920 - 300) / 2 = 810.
    QCOMPARE(frame.x(), (screen.width() - frame.width()) / 2);
  }

  // A value error quotes the value: a subtotal of a million digits, cut in its middle to fit, and
  // the rest of the message whole.
  void aMessageOnAHugeValueFitsTheScreen() {
    const std::string digits(1'000'000, '1');
    const std::string message = "'" + digits + ",00' n'est pas une valeur flottante correcte.";
    QtMessageDialogs dialogs;
    QString text;
    QRect frame;
    OnNextModalBox([&](QMessageBox& box) {
      text = box.text();
      frame = box.frameGeometry();
      box.button(QMessageBox::Ok)->click();
    });
    dialogs.Show(DialogKind::Error, message, DialogButtons::Ok, DialogPosition{});
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(frame.width() <= screen.width(),
             qPrintable(QStringLiteral("%1 wide").arg(frame.width())));
    QVERIFY(text.startsWith(QStringLiteral("'1111")));
    QVERIFY(text.endsWith(QStringLiteral("1,00' n'est pas une valeur flottante correcte.")));
    QCOMPARE(text.count(QChar(0x2026)), 1);
    QVERIFY(text.size() < 1000);
  }

  void defaultAndCancelButtons() {
    QWidget window;
    auto* edit = new QLineEdit(&window);
    auto* ok = new QPushButton("OK", &window);
    auto* next = new QPushButton("Next", &window);
    auto* cancel = new QPushButton("Close", &window);
    // Declared after the window, so it is destroyed before the window it was given.
    DefaultButtons buttons(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    edit->setFocus();
    QSignalSpy okClicks(ok, &QPushButton::clicked);
    QSignalSpy nextClicks(next, &QPushButton::clicked);
    QSignalSpy cancelClicks(cancel, &QPushButton::clicked);
    // Counts the Return keys that get through to the edit. This tells a key taken by a default
    // button from one passed on.
    QSignalSpy returns(edit, &QLineEdit::returnPressed);

    // No roles: the keys go on to the control.
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(returns.count(), 1);

    buttons.SetDefault(ok);
    buttons.SetCancel(cancel);
    QVERIFY(ok->isDefault());
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(edit, Qt::Key_Escape);
    // Return and the keypad's Enter each clicked OK once. The edit's count stays at 1 because the
    // button took both keys.
    QCOMPARE(okClicks.count(), 2);
    QCOMPARE(cancelClicks.count(), 1);
    QCOMPARE(returns.count(), 1);

    // The role moves; a disabled button does not take the key.
    buttons.SetDefault(next);
    QVERIFY(!ok->isDefault() && next->isDefault());
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(nextClicks.count(), 1);
    next->setEnabled(false);
    cancel->setEnabled(false);
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Escape);
    QCOMPARE(nextClicks.count(), 1);
    QCOMPARE(cancelClicks.count(), 1);
    // One Return before any role was set and one while the default button was disabled: a key that
    // the button can't take goes on to the edit.
    QCOMPARE(returns.count(), 2);
  }

  // Guarded runs the function and returns true if it finishes, false if it throws, whatever the
  // type thrown.
  void theGuardLetsNoExceptionThrough() {
    RecordingDialogs dialogs;
    QVERIFY(Guarded(dialogs, [] {}));
    QVERIFY(!Guarded(dialogs, [] { throw DivisionByZeroError(); }));
    QVERIFY(!Guarded(dialogs, [] { throw std::runtime_error("out of order"); }));
    QVERIFY(!Guarded(dialogs, [] { throw 42; }));
    // Three throws but two dialogs: the thrown int makes the guard return false without showing
    // anything. The guard also ends the message with a full stop, so "out of order" is shown as
    // "out of order."
    QCOMPARE(dialogs.shown().size(), std::size_t{2});
    QCOMPARE(Text(dialogs.shown()[0]), QString::fromUtf8("Division flottante par zéro."));
    QCOMPARE(dialogs.shown()[0].kind, DialogKind::Error);
    QCOMPARE(Text(dialogs.shown()[1]), QString("out of order."));
  }

  void helpViewerShowsAFileAtItsTopOrReportsItMissing() {
    HelpViewer viewer;
    // The name is joined without a slash, so ExeDirectory has to end with one.
    const QString help = QString::fromStdString(ExeDirectory()) + "Quorvane.hlp";
    viewer.ShowFile(help);
    QVERIFY(viewer.isVisible());
    QVERIFY(!viewer.fileMissing());
    QVERIFY(viewer.browser()->toPlainText().contains("gap"));
    QCOMPARE(viewer.browser()->verticalScrollBar()->value(), 0);
    // Scrolls to the end so that the next call can show whether the same file keeps its place. The
    // help must be longer than the view for this, or the value would stay 0.
    viewer.browser()->verticalScrollBar()->setValue(
        viewer.browser()->verticalScrollBar()->maximum());
    viewer.ShowFile(help);  // already shown: stays where it is
    QVERIFY(viewer.browser()->verticalScrollBar()->value() > 0);
    viewer.ShowFile(QString::fromStdString(ExeDirectory()) + "VeltHelp.hlp");
    QCOMPARE(viewer.browser()->verticalScrollBar()->value(), 0);
    QVERIFY(viewer.browser()->toPlainText().contains("authors"));

    // A missing file gives a page in the viewer that names the path, and fileMissing tells it
    // apart from a real help page.
    viewer.ShowFile("/nonexistent/Quorvane.hlp");
    QVERIFY(viewer.fileMissing());
    QVERIFY(viewer.browser()->toPlainText().contains("/nonexistent/Quorvane.hlp"));
    QVERIFY(viewer.browser()->toPlainText().contains("cannot be found"));
  }

  void helpCommandOpensTheProgramsHelpFile() {
    WindowFixture f;
    // Open gives the window the temporary folder as the program's folder, and the help is looked
    // for there.
    f.Open();
    f.window->findChild<QAction*>("Aide1")->trigger();
    QVERIFY(f.window->helpViewer() != nullptr);
    QCOMPARE(f.window->helpViewer()->file(),
             QString::fromStdString(f.dir.path().string() + "/Quorvane.hlp"));
    QVERIFY(f.window->helpViewer()->fileMissing());  // the test's folder holds no help file
    QVERIFY(f.dialogs.shown().empty());

    WindowFixture g;
    // Built by hand instead of through Open, to pass the real program folder, where the help file
    // exists. F1 in the tape must then lead to the same viewer as the menu action.
    g.window = std::make_unique<TCalculette>(g.dialogs, Settings(g.Ini()), ExeDirectory());
    g.window->show();
    QVERIFY(QTest::qWaitForWindowActive(g.window.get()));
    QTest::keyClick(g.Tape(), Qt::Key_F1);
    QVERIFY(g.window->helpViewer() != nullptr);
    QVERIFY(g.window->helpViewer()->isVisible());
    QVERIFY(!g.window->helpViewer()->fileMissing());
  }

  // The viewer stands right of the main window's frame, on the screen, tall enough for the help's
  // list of topics; Escape closes it, and it opens beside the main window again.
  void helpViewerOpensBesideTheMainWindowOnItsTopics() {
    WindowFixture f;
    f.window = std::make_unique<TCalculette>(f.dialogs, Settings(f.Ini()), ExeDirectory());
    f.window->show();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    const QRect area = f.window->screen()->availableGeometry();
    // The first corner leaves room on the right. The second is 200 pixels left of the right edge
    // and 30 down, too near the edge for the viewer to fit beside the window.
    for (const QPoint mainCorner : {area.topLeft(), area.topRight() - QPoint(200, -30)}) {
      f.window->move(mainCorner);
      QTest::keyClick(f.Tape(), Qt::Key_F1);
      HelpViewer* viewer = f.window->helpViewer();
      QVERIFY(viewer != nullptr);
      QTRY_VERIFY(viewer->isVisible());
      const QRect main = f.window->frameGeometry();
      const QRect help = viewer->frameGeometry();
      QVERIFY2(
          area.contains(help),
          qPrintable(QString("the viewer leaves the screen at %1,%2").arg(help.x()).arg(help.y())));
      QCOMPARE(help.top(), main.top());
      if (mainCorner == area.topLeft()) {
        // QRect::right() is the last column inside the rectangle, so the 1 steps to the first free
        // column. A frame from 0 that is 317 wide has right() 316, and the viewer starts at 317
        // plus the gap.
        QCOMPARE(help.left(), main.right() + 1 + HelpViewer::kGap);
      } else {
        QCOMPARE(help.right(), area.right());  // as near beside it as the screen allows
      }
      QTextBrowser* browser = viewer->browser();
      QVERIFY(!browser->horizontalScrollBar()->isVisible());
      for (const char* topic : {"Calculating on the tape", "Where the settings are kept"}) {
        const QTextCursor found = browser->document()->find(QString::fromLatin1(topic));
        QVERIFY2(!found.isNull(), topic);
        // The topic must be visible as the viewer opens, without scrolling, not merely be
        // somewhere in the document.
        QVERIFY2(browser->viewport()->rect().contains(browser->cursorRect(found)), topic);
      }

      // Closing it here also lets the next pass check that F1 places it anew beside the moved
      // window.
      QTest::keyClick(browser, Qt::Key_Escape);
      QTRY_VERIFY(!viewer->isVisible());
      QVERIFY(f.dialogs.shown().empty());
    }
  }

  // The help tells where the settings file is for both kinds of copy.
  void helpSaysWhereTheSettingsAre() {
    HelpViewer viewer;
    viewer.ShowFile(QString::fromStdString(ExeDirectory()) + "Quorvane.hlp");
    // simplified() turns line breaks and runs of spaces into single spaces, so a phrase is found
    // wherever the help wraps it.
    const QString help = viewer.browser()->toPlainText().simplified();
    QVERIFY(help.contains("keeps Quorvane.ini beside the program"));
    QVERIFY(help.contains("$XDG_CONFIG_HOME/tarvenock/Quorvane.ini"));
    QVERIFY(help.contains("~/.config/tarvenock/Quorvane.ini when XDG_CONFIG_HOME is not set"));
    QVERIFY(!help.contains("Quorvane.ini beside the program:"));
  }

  void aboutBoxesAreNewNonModalAndReleasedByOk() {
    WindowFixture f;
    f.window = std::make_unique<TCalculette>(f.dialogs, Settings(f.Ini()), ExeDirectory());
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    f.window->move(100, 80);
    f.window->findChild<QAction*>("APropos1")->trigger();
    f.window->findChild<QAction*>("APropos1")->trigger();
    const QList<TAboutBox*> boxes = f.window->findChildren<TAboutBox*>();
    QCOMPARE(boxes.size(), 2);
    QPointer<TAboutBox> about = boxes.front();
    QVERIFY(about->isVisible());
    QVERIFY(!about->isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(about->pos(), QPoint(105, 120));
    QCOMPARE(about->windowTitle(), QString("About Tarvenock"));
    QCOMPARE(about->size(), QSize(309, 169));
    QCOMPARE(about->findChild<QLabel*>("ProductName")->text(), QString("Product : Tarvenock"));
    QCOMPARE(about->findChild<QLabel*>("Version")->text(), QString("Version : 2.0"));
    // The file this program runs from, not the name of another system's executable; shortened
    // in its middle when the panel is too narrow for it, and said whole.
    const auto* executable = about->findChild<QLabel*>("Label2");
#ifdef Q_OS_WIN
    const QString name("Executable : toolkit_test.exe");
#else
    const QString name("Executable : toolkit_test");
#endif
    QCOMPARE(executable->accessibleName(), name);
    if (executable->text() != name) {
      QVERIFY2(executable->text().startsWith("Execut") &&
                   executable->text().endsWith(name.right(5)) &&
                   executable->text().contains(QChar(0x2026)),
               qPrintable(executable->text()));
      QCOMPARE(executable->toolTip(), name);
    }
    for (const char* name : {"Panel1", "ProgramIcon", "ProductName", "Version", "Label2", "bitOK",
                             "InfoVelt", "Image2"}) {
      QVERIFY2(!about->findChild<QWidget*>(name)->accessibleName().isEmpty(), name);
    }

    QTest::mouseClick(about->findChild<QWidget*>("InfoVelt"), Qt::LeftButton);
    QVERIFY(f.window->helpViewer() != nullptr);
    QCOMPARE(f.window->helpViewer()->file(),
             QString::fromStdString(ExeDirectory()) + "VeltHelp.hlp");
    QCOMPARE(about->focusWidget(), about->bitOK());

    // The close box and OK both release a box; the other one stays.
    QPointer<TAboutBox> second = boxes.back();
    about->close();
    QTRY_VERIFY(about == nullptr);
    QVERIFY(second != nullptr && second->isVisible());
    QTest::keyClick(second->bitOK(), Qt::Key_Escape);  // no cancel button: nothing happens
    QVERIFY(second->isVisible());
    QTest::mouseClick(second->bitOK(), Qt::LeftButton);
    QTRY_VERIFY(second == nullptr);

    // OK is the default button: Enter in a new box releases it too.
    f.window->findChild<QAction*>("APropos1")->trigger();
    QPointer<TAboutBox> third = f.window->findChildren<TAboutBox*>().back();
    QTest::keyClick(third->bitOK(), Qt::Key_Return);
    QTRY_VERIFY(third == nullptr);
  }
};

}  // namespace tarvenock::testing

// Supplies main with the QApplication that widgets need. The class is declared in a .cpp file, so
// its moc output has to be included here.
QTEST_MAIN(tarvenock::testing::ToolkitTest)
#include "toolkit_test.moc"
