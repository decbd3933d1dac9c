// SPDX-License-Identifier: GPL-3.0-or-later
// Each key on the tape is one edit of its document: one change signal (one layout pass and one
// refresh of the accessible description), with the caret placed once; a dialog shown during a key
// sees the tape as it stands, and an error ends the key's edit.

#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>

#include "tests/windows/window_fixture.h"

namespace tarvenock::testing {
namespace {

// What a dialog saw of the tape when it was shown.
struct TapeSeen {
  QString text;
  int caret = 0;
  QString description;
  int changesBefore = 0;
};

// Records what the tape looks like at the moment each dialog is shown.
class WatchingDialogs : public RecordingDialogs {
 public:
  int Show(DialogKind kind, std::string_view text, DialogButtons buttons,
           DialogPosition position) override {
    if (tape != nullptr) {
      seen.push_back({tape->toPlainText(), tape->textCursor().position(),
                      tape->accessibleDescription(),
                      changes == nullptr ? 0 : static_cast<int>(changes->count())});
    }
    return RecordingDialogs::Show(kind, text, buttons, position);
  }

  const TapeEdit* tape = nullptr;
  const QSignalSpy* changes = nullptr;
  std::vector<TapeSeen> seen;
};

struct WatchedWindow {
  WatchedWindow() : separator(U',') {
    window = std::make_unique<TCalculette>(dialogs, Settings(dir.File("Quorvane.ini")),
                                           dir.path().string() + "/");
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) qWarning("window not exposed");
    changes =
        std::make_unique<QSignalSpy>(window->tape().document(), &QTextDocument::contentsChanged);
    dialogs.tape = &window->tape();
    dialogs.changes = changes.get();
  }
  TapeEdit* Tape() { return &window->tape(); }

  TempDir dir;
  ScopedDecimalSeparator separator;
  WatchingDialogs dialogs;
  std::unique_ptr<TCalculette> window;
  std::unique_ptr<QSignalSpy> changes;
};

void Keys(QWidget* tape, const QString& script) {
  for (const QChar c : script) {
    if (c == QLatin1Char('\r')) {
      QTest::keyClick(tape, Qt::Key_Return);
    } else if (c == QLatin1Char('\b')) {
      QTest::keyClick(tape, Qt::Key_Backspace);
    } else if (c == QChar(27)) {
      QTest::keyClick(tape, Qt::Key_Escape);
    } else {
      QTest::keyClick(tape, c.toLatin1());
    }
  }
}

}  // namespace

class TapeKeyEditTest : public QObject {
  Q_OBJECT

 private slots:
  void everyKeyIsOneEdit_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("tape");         // after the key
    QTest::addColumn<QString>("description");  // what a screen reader says of the tape then

    QTest::newRow("digit") << "7h3"
                           << "0"
                           << "7h30"
                           << "1 line, last 7h30";
    QTest::newRow("first operator") << "7h30"
                                    << "+"
                                    << "7h30\n"
                                    << "1 line, last 7h30";
    QTest::newRow("second operator") << "7h30+1h45"
                                     << "-"
                                     << "7h30\n+1h45\n"
                                     << "2 lines, last +1h45";
    QTest::newRow("enter with a result") << "7h30+1h45"
                                         << "\r"
                                         << "7h30\n+1h45\n= –––––––\n9h15"
                                         << "4 lines, last 9h15";
    QTest::newRow("enter, nothing pending") << "7h30"
                                            << "\r"
                                            << "7h30\n"
                                            << "1 line, last 7h30";
    QTest::newRow("escape") << "7h30+1h45\r"
                            << "\x1b"
                            << "7h30\n+1h45\n= –––––––\n"
                            << "3 lines, last = –––––––";
    QTest::newRow("minus sign") << ""
                                << "-"
                                << "-"
                                << "1 line, last -";
  }

  void everyKeyIsOneEdit() {
    QFETCH(QString, before);
    QFETCH(QString, key);
    QFETCH(QString, tape);
    QFETCH(QString, description);
    WatchedWindow w;
    Keys(w.Tape(), before);
    w.changes->clear();
    Keys(w.Tape(), key);

    QCOMPARE(w.Tape()->toPlainText(), tape);
    QCOMPARE(w.changes->count(), 1);
    QCOMPARE(w.Tape()->textCursor().position(), tape.size());
    QCOMPARE(w.Tape()->accessibleDescription(), description);
    QVERIFY(w.dialogs.shown().empty());
  }

  // A key that leaves nothing of the tape as it was (its first character typed, its last one
  // rubbed out) still changes the document only where it typed: a screen reader hears the
  // character come or go, not the whole tape replaced.
  void aKeyOnAWholeNewTapeChangesOnlyItsCharacter_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("removed");
    QTest::addColumn<int>("added");

    QTest::newRow("first digit") << ""
                                 << "7" << 0 << 1;
    QTest::newRow("minus sign") << ""
                                << "-" << 0 << 1;
    QTest::newRow("last character rubbed out") << "7"
                                               << "\b" << 1 << 0;
  }

  void aKeyOnAWholeNewTapeChangesOnlyItsCharacter() {
    QFETCH(QString, before);
    QFETCH(QString, key);
    QFETCH(int, removed);
    QFETCH(int, added);
    WatchedWindow w;
    Keys(w.Tape(), before);
    QSignalSpy change(w.Tape()->document(), &QTextDocument::contentsChange);
    Keys(w.Tape(), key);

    QCOMPARE(change.count(), 1);
    QCOMPARE(change.at(0).at(0).toInt(), 0);
    QCOMPARE(change.at(0).at(1).toInt(), removed);
    QCOMPARE(change.at(0).at(2).toInt(), added);
  }

  // The refusal's ClearLast and the error's echoed operand are on the tape, laid out and described,
  // before the message shows; the key's edit is over by then.
  void dialogsSeeTheTapeAsItStands_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QString>("description");

    QTest::newRow("engine refusal") << "7h30+2\r"
                                    << "7h30\n"
                                    << "1 line, last 7h30";
    QTest::newRow("error box") << "5/0\r"
                               << "5,00\n÷0,00\n"
                               << "2 lines, last ÷0,00";
  }

  void dialogsSeeTheTapeAsItStands() {
    QFETCH(QString, keys);
    QFETCH(QString, tape);
    QFETCH(QString, description);
    WatchedWindow w;
    Keys(w.Tape(), keys.chopped(1));
    w.changes->clear();
    Keys(w.Tape(), keys.right(1));

    QCOMPARE(w.dialogs.seen.size(), std::size_t{1});
    const TapeSeen& seen = w.dialogs.seen[0];
    QCOMPARE(seen.text, tape);
    QCOMPARE(seen.description, description);
    QCOMPARE(seen.caret, tape.size());
    QCOMPARE(seen.changesBefore, 1);
    // Nothing more changed after the message, and the next key edits the tape again.
    QCOMPARE(w.changes->count(), 1);
    QCOMPARE(w.Tape()->toPlainText(), tape);
    Keys(w.Tape(), "3");
    QCOMPARE(w.Tape()->toPlainText(), tape + "3");
    QCOMPARE(w.changes->count(), 2);
  }

  void refusedCharacterMessageSeesTheTapeUnchanged() {
    WatchedWindow w;
    Keys(w.Tape(), "12");
    w.changes->clear();
    Keys(w.Tape(), "x");
    QCOMPARE(w.dialogs.seen.size(), std::size_t{1});
    QCOMPARE(w.dialogs.seen[0].text, QString("12"));
    QCOMPARE(w.dialogs.seen[0].description, QString("1 line, last 12"));
    QCOMPARE(w.Tape()->toPlainText(), QString("12"));
  }
};

}  // namespace tarvenock::testing

QTEST_MAIN(tarvenock::testing::TapeKeyEditTest)
#include "tape_key_edit_test.moc"
