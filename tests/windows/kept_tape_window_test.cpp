// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's tape kept between runs and its undo: a restart in the middle of a week, undo
// and redo of every kind of change, a paste as one step, a bad kept tape and one that cannot be
// written.

#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QtTest>
#include <filesystem>

#include "tape/kept_tape_file.h"
#include "tape/tape_state.h"
#include "tests/windows/window_fixture.h"
#include "windows/main/tape_keeping.h"

namespace tarvenock::testing {
namespace {

// Types keys into the tape; "\r" is Enter, "\x1b" Escape.
void Type(TapeEdit* tape, const QString& keys) {
  for (const QChar c : keys) {
    if (c == '\r') {
      QTest::keyClick(tape, Qt::Key_Return);
    } else if (c == '\x1b') {
      QTest::keyClick(tape, Qt::Key_Escape);
    } else {
      TypeText(tape, QString(c));
    }
  }
}

void Undo(WindowFixture& f) { QTest::keyClick(f.Tape(), Qt::Key_Z, Qt::ControlModifier); }

// What the next key depends on, as the window shows it.
struct Shown {
  QString tape, status, sign, subtotal, gap;
  QColor gapColor;
  std::string pourCent, keys;
  bool operator==(const Shown&) const = default;
};

Shown ShownBy(WindowFixture& f) {
  return Shown{f.Tape()->toPlainText(),
               f.Status(),
               f.LabelText("Signe"),
               f.LabelText("sousTotal"),
               f.Gap(),
               f.PaletteColor("Ecart", QPalette::Text),
               f.window->engine().PourCent(),
               f.window->engine().Keys()};
}

char* Describe(const Shown& s) {
  return QTest::toString(
      QStringList({s.tape, s.status, s.sign, s.subtotal, s.gap, s.gapColor.name(),
                   QString::fromStdString(s.pourCent), QString::fromStdString(s.keys)})
          .join(" | "));
}

class KeptTapeWindowTest : public QObject {
  Q_OBJECT

  static std::string KeptTape(const WindowFixture& f) { return f.dir.File("Quorvane.tape"); }

  static void OpenKept(WindowFixture& f) {
    f.virtualPadDefault = false;
    f.Open();
    f.window->KeepTapeIn(KeptTape(f));
  }

 private slots:
  // Half a week, the window closed by its close box, the rest of the week after the restart: the
  // same tape, displays and markers as a week typed in one run.
  void aRestartKeepsTheWeek() {
    const QString first = "7h30+8h15+7h45";
    const QString rest = "+8h+6h30\r";
    WindowFixture straight;
    OpenKept(straight);
    Type(straight.Tape(), first + rest);

    WindowFixture f;
    OpenKept(f);
    Type(f.Tape(), first);
    const Shown half = ShownBy(f);
    f.window->close();
    f.window.reset();
    QVERIFY(std::filesystem::exists(KeptTape(f)));
    OpenKept(f);
    QCOMPARE(ShownBy(f), half);
    QCOMPARE(f.Tape()->textCursor().position(), f.Tape()->document()->characterCount() - 1);
    Type(f.Tape(), rest);
    QCOMPARE(ShownBy(f), ShownBy(straight));
    QCOMPARE(f.Gap(), QString(" 3h00"));
    // Clear all empties the kept tape too.
    QTest::mouseClick(f.Control<QPushButton>("BitBtnClear"), Qt::LeftButton);
    f.window.reset();
    OpenKept(f);
    QCOMPARE(f.Tape()->toPlainText(), QString());
  }

  void undoTakesBackEachChangeAndRedoMakesItAgain() {
    WindowFixture f;
    OpenKept(f);
    std::vector<Shown> states{ShownBy(f)};
    for (const char* key : {"7", "h", "3", "0", "+", "1", "h", "4", "5", "\r", "2", "\x1b"}) {
      Type(f.Tape(), QString::fromLatin1(key));
      states.push_back(ShownBy(f));
    }
    QTest::mouseClick(f.Control<QPushButton>("BitBtnAnnuler"), Qt::LeftButton);  // Clear last
    states.push_back(ShownBy(f));
    QTest::mouseDClick(f.Tape()->viewport(), Qt::LeftButton);  // clears all
    QCOMPARE(f.Tape()->toPlainText(), QString());
    states.push_back(ShownBy(f));
    for (std::size_t i = states.size() - 1; i > 0; --i) {
      Undo(f);
      QCOMPARE(ShownBy(f), states[i - 1]);
    }
    Undo(f);  // nothing more to take back
    QCOMPARE(ShownBy(f), states[0]);
    for (std::size_t i = 1; i < states.size(); ++i) {
      QTest::keyClick(f.Tape(), i % 2 != 0 ? Qt::Key_Y : Qt::Key_Z,
                      i % 2 != 0 ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
      QCOMPARE(ShownBy(f), states[i]);
    }
    // The popup's items do the same, and a key after an undo leaves nothing to redo.
    QMenu* popup = f.Control<QMenu>("PopupMenu1");
    f.Control<QAction>("UndoTape1")->trigger();
    QCOMPARE(ShownBy(f), states[states.size() - 2]);
    Type(f.Tape(), "5");
    const Shown typed = ShownBy(f);
    f.Control<QAction>("RedoTape1")->trigger();
    QCOMPARE(ShownBy(f), typed);
    QVERIFY(popup->actions().contains(f.Control<QAction>("UndoTape1")));
    QVERIFY(f.dialogs.shown().empty());
  }

  // The last key of a burst reaches the disk with nothing after it: its change is kept as its own
  // step, which the write that follows it takes in.
  void theLastKeyIsKeptWithoutAnotherEvent() {
    WindowFixture f;
    OpenKept(f);
    Type(f.Tape(), "7h30+");
    const QString before = f.Tape()->toPlainText();
    Type(f.Tape(), "1");
    const std::string shown = f.Tape()->toPlainText().toStdString();
    const auto kept = [&] {
      const KeptTapeStart start = ReadKeptTape(KeptTape(f));
      return start.state ? start.state->text : std::string();
    };
    QTRY_COMPARE_WITH_TIMEOUT(kept(), shown, 30000);
    Undo(f);
    QCOMPARE(f.Tape()->toPlainText(), before);
  }

  void moreThanAHundredStepsGoBack() {
    WindowFixture f;
    OpenKept(f);
    for (int i = 0; i < 60; ++i) Type(f.Tape(), "1h+");
    const Shown start = ShownBy(f);
    Type(f.Tape(), "2h\r");
    QTest::mouseClick(f.Control<QPushButton>("BitBtnClear"), Qt::LeftButton);
    for (int i = 0; i < 4; ++i) Undo(f);  // the clear, Enter, h, 2
    QCOMPARE(ShownBy(f), start);
    for (int i = 0; i < 180; ++i) Undo(f);
    QCOMPARE(f.Tape()->toPlainText(), QString());
  }

  void aPasteIsOneStep() {
    WindowFixture f;
    OpenKept(f);
    Type(f.Tape(), "7h30+");
    const Shown before = ShownBy(f);
    QGuiApplication::clipboard()->setText("1h45+2h+");
    QTest::keyClick(f.Tape(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f.LabelText("sousTotal"), QString("11h15"));
    Undo(f);
    QCOMPARE(ShownBy(f), before);
  }

  void aBadKeptTapeIsSetAside() {
    WindowFixture f;
    WriteFile(KeptTape(f), "tarvenock-tape 1\n|7h30\nlines=1\n");  // cut short
    OpenKept(f);
    QCOMPARE(f.Tape()->toPlainText(), QString());
    QCOMPARE(f.Status(), QString::fromLatin1(kKeptTapeSetAsideStatus.data()));
    QCOMPARE(ReadFile(KeptTape(f) + ".bad"), std::string("tarvenock-tape 1\n|7h30\nlines=1\n"));
    Type(f.Tape(), "7h");
    f.window.reset();
    OpenKept(f);  // the new tape was kept, beside the bad one
    QCOMPARE(f.Tape()->toPlainText(), QString("7h"));
    QVERIFY(std::filesystem::exists(KeptTape(f) + ".bad"));
  }

  // The kept tape's message in the status line lasts through keys that write no status, and the
  // engine's next status takes its place even when it reads as the status before the message.
  void aKeptTapeMessageLastsUntilTheNextStatus() {
    WindowFixture f;
    WriteFile(KeptTape(f), "tarvenock-tape 1\n|7h30\nlines=1\n");  // cut short
    OpenKept(f);
    QCOMPARE(f.window->engine().Status(), std::string(" Ready..."));
    Type(f.Tape(), "7");
    QCOMPARE(f.Status(), QString::fromLatin1(kKeptTapeSetAsideStatus.data()));
    Type(f.Tape(), "\r");  // no operator pending: " Ready..." again
    QCOMPARE(f.Status(), QString(" Ready..."));
  }

  // A tape too large for the kept tape's reader is not written: the file keeps the last tape
  // that fitted, which the next start restores, and the window says so once. A tape that fits
  // again is kept again.
  void aTapeTooLargeToKeepLeavesTheLastThatFitted() {
    WindowFixture f;
    OpenKept(f);
    Type(f.Tape(), "7h30");
    QTRY_VERIFY_WITH_TIMEOUT(ReadFile(KeptTape(f)).find("|7h30\n") != std::string::npos, 30000);
    const std::string fitted = ReadFile(KeptTape(f));
    // Lines of en dashes, three bytes each in the file: more than the reader takes.
    const std::string line = "\u2013\u2013\u2013\u2013\u2013\u2013\u2013\u2013\u2013\u2013\n";
    std::string big;
    while (big.size() <= kTapeStateMaxBytes) big += line;
    f.window->tapeLines().SetText(big);
    QTRY_COMPARE_WITH_TIMEOUT(f.Status(), QString::fromLatin1(kKeptTapeTooLargeStatus.data()),
                              60000);
    f.window.reset();
    QCOMPARE(ReadFile(KeptTape(f)), fitted);
    OpenKept(f);
    QCOMPARE(f.Tape()->toPlainText(), QString("7h30"));
    QVERIFY(!std::filesystem::exists(KeptTape(f) + ".bad"));
    Type(f.Tape(), "+");
    QTRY_VERIFY_WITH_TIMEOUT(ReadFile(KeptTape(f)) != fitted, 30000);
  }

  // A tape that cannot be written says so once; the keys go on as they would.
  void aTapeThatCannotBeKeptSaysSoOnce() {
    WindowFixture f;
    f.virtualPadDefault = false;
    f.Open();
    WriteFile(f.dir.File("file"), "");
    f.window->KeepTapeIn(f.dir.File("file") + "/Quorvane.tape");
    Type(f.Tape(), "7h30");
    QTRY_COMPARE_WITH_TIMEOUT(f.Status(), QString::fromLatin1(kKeptTapeNotKeptStatus.data()),
                              30000);
    Type(f.Tape(), "+1h\r");
    QCoreApplication::processEvents();
    QCOMPARE(f.Status(), QString(" Result..."));
    QCOMPARE(f.Tape()->toPlainText(),
             QString("7h30\n+1h00\n= \u2013\u2013\u2013\u2013\u2013\u2013\u2013\n8h30"));
  }

  // While the tape cannot be written the window shows it, to the eye and to a screen reader, for
  // as long as that lasts and whatever the status line says meanwhile; once a write can succeed
  // again, the next key keeps the whole tape and the sign goes.
  void aTapeNotKeptShowsItUntilItIsKeptAgain() {
    WindowFixture f;
    f.virtualPadDefault = false;
    f.Open();
    const std::string folder = f.dir.File("state");
    WriteFile(folder, "");  // a file where the folder should be: no write succeeds
    const std::string kept = folder + "/Quorvane.tape";
    f.window->KeepTapeIn(kept);
    auto* notKept = f.Control<QLabel>("KeptTapeState");
    QVERIFY(notKept->isHidden());
    Type(f.Tape(), "7h30+");
    QTRY_VERIFY_WITH_TIMEOUT(!notKept->isHidden(), 30000);
    Type(f.Tape(), "1h\r");
    QCoreApplication::processEvents();
    QCOMPARE(f.Status(), QString(" Result..."));
    QVERIFY(!notKept->isHidden());
    QCOMPARE(notKept->accessibleName(), QString("Tape not kept"));
    QCOMPARE(notKept->accessibleDescription(),
             QString("The tape will be lost when the program ends"));

    std::filesystem::remove(folder);
    std::filesystem::create_directory(folder);
    Type(f.Tape(), "+");
    QTRY_VERIFY_WITH_TIMEOUT(notKept->isHidden(), 30000);
    const Shown shown = ShownBy(f);
    f.window->close();
    f.window.reset();
    f.Open();
    f.window->KeepTapeIn(kept);
    QCOMPARE(ShownBy(f), shown);
  }

  // A tape that fits again while no write succeeds is still not kept: the sign stays.
  void aTapeThatFitsAgainIsNotKeptWhileWritesFail() {
    WindowFixture f;
    f.virtualPadDefault = false;
    f.Open();
    const std::string folder = f.dir.File("state");
    WriteFile(folder, "");  // a file where the folder should be: no write succeeds
    f.window->KeepTapeIn(folder + "/Quorvane.tape");
    auto* notKept = f.Control<QLabel>("KeptTapeState");
    Type(f.Tape(), "7h30");
    QTRY_VERIFY_WITH_TIMEOUT(!notKept->isHidden(), 30000);
    const std::string line = "\u2013\u2013\u2013\u2013\u2013\u2013\u2013\u2013\u2013\u2013\n";
    std::string big;
    while (big.size() <= kTapeStateMaxBytes) big += line;
    f.window->tapeLines().SetText(big);
    QTRY_COMPARE_WITH_TIMEOUT(f.Status(), QString::fromLatin1(kKeptTapeTooLargeStatus.data()),
                              60000);
    f.window->tapeLines().SetText("7h30");
    QTest::qWait(200);  // the write that fails again, a few milliseconds after the change
    QVERIFY(!notKept->isHidden());
  }

  // A bad kept tape that cannot be set aside (every name aside taken) stays as it is: the keys
  // work, nothing is kept over it, and the window says so and shows it.
  void aBadTapeThatCannotBeSetAsideIsLeftAsItWas() {
    WindowFixture f;
    const std::string newer = "tarvenock-tape 2\n|7h30\n";
    WriteFile(KeptTape(f), newer);
    WriteFile(KeptTape(f) + ".bad", "");
    for (int n = 2; n < 1000; ++n) WriteFile(KeptTape(f) + ".bad." + std::to_string(n), "");
    OpenKept(f);
    QCOMPARE(f.Status(), QString(" Kept tape unreadable: tape not kept..."));
    QVERIFY(!f.Control<QLabel>("KeptTapeState")->isHidden());
    Type(f.Tape(), "7h+1h\r");
    QCOMPARE(f.Tape()->toPlainText().split('\n').last(), QString("8h00"));
    QCOMPARE(f.Status(), QString(" Result..."));
    QVERIFY(!f.Control<QLabel>("KeptTapeState")->isHidden());
    f.window->close();
    f.window.reset();
    QCOMPARE(ReadFile(KeptTape(f)), newer);
  }
};

}  // namespace
}  // namespace tarvenock::testing

namespace QTest {
template <>
inline char* toString(const tarvenock::testing::Shown& shown) {
  return tarvenock::testing::Describe(shown);
}
}  // namespace QTest

QTEST_MAIN(tarvenock::testing::KeptTapeWindowTest)
#include "kept_tape_window_test.moc"
