// SPDX-License-Identifier: GPL-3.0-or-later
// Text pasted or dropped on the tape is typed through the key path: for every text, pasting gives
// the window typing gives (tape, caret, displays, hidden markers, messages), except that a paste
// shows the refused-character message once and stops at any other message.

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>
#include <QTimer>

#include "tape/keystroke_filters.h"
#include "tests/windows/window_fixture.h"

namespace tarvenock::testing {
namespace {

// Everything a key can change in the window, and the messages shown so far.
struct Outcome {
  QString tape;
  int caret = 0;
  QString sign, subtotal, pourCent, keys, status, gap, description;
  std::uint32_t gapColor = 0;
  QStringList messages;

  bool operator==(const Outcome&) const = default;
};

char* toString(const Outcome& o) {
  QString text =
      QString(
          "tape %1 caret %2 sign '%3' subtotal '%4' %% '%5' keys '%6' status '%7' "
          "gap '%8' colour %9 description '%10' messages [%11]")
          .arg(o.tape, QString::number(o.caret), o.sign, o.subtotal, o.pourCent, o.keys, o.status,
               o.gap, QString::number(o.gapColor), o.description, o.messages.join(" | "));
  text.replace('\n', "\\n").replace('\r', "\\r");
  return qstrdup(qPrintable(text));
}

Outcome OutcomeOf(WindowFixture& f) {
  Outcome o;
  o.tape = f.Tape()->toPlainText();
  o.caret = f.Tape()->textCursor().position();
  o.sign = f.LabelText("Signe");
  o.subtotal = f.LabelText("sousTotal");
  o.pourCent = f.LabelText("PourCent");
  o.keys = f.LabelText("Keys");
  o.status = f.Status();
  o.gap = f.Gap();
  o.gapColor = f.window->GapColor();
  o.description = f.Tape()->accessibleDescription();
  for (const ShownDialog& d : f.dialogs.shown()) {
    o.messages << QString::fromLatin1(DialogKindName(d.kind).data()) + ": " + Text(d);
  }
  return o;
}

// Types a script into the tape as key presses; "\r" is the Enter key.
void TypeKeys(QWidget* tape, const QString& script) {
  for (const QChar c : script) {
    if (c == QLatin1Char('\r')) {
      QTest::keyClick(tape, Qt::Key_Return);
    } else {
      TypeText(tape, QString(c));
    }
  }
}

// A drag that enters the tape's viewport and drops there, as the drag manager sends it.
void Drop(TapeEdit* tape, QPoint at, Qt::DropActions actions, const QMimeData& data) {
  QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(tape->viewport(), &enter);
  QDropEvent drop(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(tape->viewport(), &drop);
  QCoreApplication::processEvents();  // the text is typed after the drop event
}

enum class Path { CtrlV, ShiftInsert, Drop };

void Paste(WindowFixture& f, Path path, const QString& text) {
  QWidget* tape = f.Tape();
  switch (path) {
    case Path::CtrlV:
      QGuiApplication::clipboard()->setText(text);
      QTest::keyClick(tape, Qt::Key_V, Qt::ControlModifier);
      break;
    case Path::ShiftInsert:
      QGuiApplication::clipboard()->setText(text);
      QTest::keyClick(tape, Qt::Key_Insert, Qt::ShiftModifier);
      break;
    case Path::Drop: {
      QMimeData data;
      data.setText(text);
      Drop(f.Tape(), QPoint(100, 200), Qt::CopyAction | Qt::MoveAction, data);
      break;
    }
  }
}

}  // namespace

class TapePasteTest : public QObject {
  Q_OBJECT

 private slots:
  void pasteTypesAsTheKeysWould_data() {
    QTest::addColumn<QString>("before");  // typed first, in both windows
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("typed");  // what typing must do to give the same window
    QTest::addColumn<int>("messages");

    QTest::newRow("calculation") << ""
                                 << "7h30+1h45\n"
                                 << "7h30+1h45\r" << 0;
    QTest::newRow("crlf") << ""
                          << "7h30\r\n+1h45\r\n-0h15\r\n"
                          << "7h30\r+1h45\r-0h15\r" << 0;
    QTest::newRow("cr") << ""
                        << "1h00\r+2h00\r"
                        << "1h00\r+2h00\r" << 0;
    QTest::newRow("lf, two in a row") << ""
                                      << "5\n\n+3\n"
                                      << "5\r\r+3\r" << 0;
    QTest::newRow("operators, percent, minus sign") << ""
                                                    << "-5+3*2/4\n200+10%\n"
                                                    << "-5+3*2/4\r200+10%\r" << 0;
    QTest::newRow("added to what is typed") << "7h"
                                            << "30+0h30\n"
                                            << "30+0h30\r" << 0;
    // Refused characters: the first one's message only, and the paste goes on.
    QTest::newRow("refused characters") << ""
                                        << "7hx3 0y+1h"
                                        << "7hx30+1h" << 1;
    // A refusal of the engine is shown and ends the paste.
    QTest::newRow("engine refusal") << ""
                                    << "7h30+2\n5"
                                    << "7h30+2\r" << 1;
    QTest::newRow("refused character, then engine refusal") << ""
                                                            << "x7h30+2y\n5\n"
                                                            << "x7h30+2\r" << 2;
    // So does an error box.
    QTest::newRow("error") << ""
                           << "5/0\n7\n"
                           << "5/0\r" << 1;
  }

  void pasteTypesAsTheKeysWould() {
    QFETCH(QString, before);
    QFETCH(QString, pasted);
    QFETCH(QString, typed);
    QFETCH(int, messages);

    WindowFixture typing;
    typing.Open();
    TypeKeys(typing.Tape(), before + typed);
    const Outcome expected = OutcomeOf(typing);
    QCOMPARE(expected.messages.size(), messages);

    for (const Path path : {Path::CtrlV, Path::ShiftInsert, Path::Drop}) {
      if (path == Path::Drop && !before.isEmpty()) continue;  // a drop types at its own point
      WindowFixture pasting;
      pasting.Open();
      TypeKeys(pasting.Tape(), before);
      Paste(pasting, path, pasted);
      QCOMPARE(OutcomeOf(pasting), expected);
    }
  }

  void middleClickPastesTheSelection() {
    if (!QGuiApplication::clipboard()->supportsSelection()) {
      QSKIP("this platform has no selection clipboard");
    }
    WindowFixture f;
    f.Open();
    QGuiApplication::clipboard()->setText("7h30+1h45\n", QClipboard::Selection);
    QTest::mouseClick(f.Tape()->viewport(), Qt::MiddleButton);
    QCOMPARE(f.TapeLines(), QStringList({"7h30", "+1h45", "= –––––––", "9h15"}));
  }

  void dropTypesAtTheDropPointAndLeavesTheSource() {
    WindowFixture f;
    f.Open();
    TypeKeys(f.Tape(), "12\r");
    // A drag onto the empty last line while 12 is selected: the keys are typed there, and the
    // selection is neither replaced nor moved.
    f.Tape()->selectAll();
    QMimeData data;
    data.setText("34+");
    const QPoint end =
        f.Tape()->cursorRect(QTextCursor(f.Tape()->document()->lastBlock())).center();
    Drop(f.Tape(), end, Qt::MoveAction, data);
    QCOMPARE(f.TapeLines(), QStringList({"12", "34,00", ""}));
    QCOMPARE(f.LabelText("Signe"), QString("+"));
    QCOMPARE(f.Tape()->accessibleDescription(), QString("2 lines, last 34,00"));
  }

  // Escape, a backspace, a tab, delete and the other control characters are refused as a typed
  // refused character is, with one message for the paste; only line breaks act, as Enter.
  void pastedControlCharactersAreRefused() {
    WindowFixture escapes;
    escapes.Open();
    TypeKeys(escapes.Tape(), "1\r2\r3\r4\r5\r6\r");
    const QStringList six = escapes.TapeLines();
    Paste(escapes, Path::CtrlV, QString(10, QChar(0x1B)));
    QCOMPARE(escapes.TapeLines(), six);
    QCOMPARE(OutcomeOf(escapes).messages,
             QStringList({"custom: " + ToQString(RefusedCharacterMessage(U'\x1b'))}));

    WindowFixture typing;
    typing.Open();
    TypeKeys(typing.Tape(), "12x3x4x5x6\r+1\r");
    Outcome expected = OutcomeOf(typing);
    for (const Path path : {Path::CtrlV, Path::ShiftInsert, Path::Drop}) {
      WindowFixture pasting;
      pasting.Open();
      Paste(pasting, path,
            QString::fromUtf8("12\b3\t4\x7f"
                              "5\x1b"
                              "6\n+1\n"));
      expected.messages = {"custom: " + ToQString(RefusedCharacterMessage(U'\b'))};
      QCOMPARE(OutcomeOf(pasting), expected);
    }
  }

  // At a break, the tape shows what is typed so far; an Escape pressed during the paste cancels
  // it, leaves what is typed, and is no key of the tape afterwards.
  void escapeCancelsAPasteAtItsBreak() {
    WindowFixture f;
    f.Open();
    f.window->SetPasteBreakTimes(
        PasteBreakTimes{std::chrono::milliseconds(0), std::chrono::milliseconds(0)});
    QString shownAtBreak;
    QTimer::singleShot(0, f.Tape(), [&] {
      shownAtBreak = f.Tape()->toPlainText();
      QTest::keyClick(f.Tape(), Qt::Key_Escape);  // delivered while the paste runs
    });
    QString text;
    for (int i = 1; i <= 9; ++i) text += QString::number(i) + "+";
    Paste(f, Path::CtrlV, text);
    QCoreApplication::processEvents();
    const QStringList lines = f.TapeLines();
    QVERIFY2(!shownAtBreak.isEmpty(), "the tape showed nothing at the break");
    QVERIFY(f.Tape()->toPlainText().startsWith(shownAtBreak));
    QVERIFY2(lines.size() < 9, qPrintable(lines.join('|')));
    QCOMPARE(lines.front(), QString("1"));

    // What is left equals typing the keys that the paste typed.
    WindowFixture typing;
    typing.Open();
    TypeKeys(typing.Tape(), text.left(f.Tape()->toPlainText().size()));
    QCOMPARE(OutcomeOf(f).tape, OutcomeOf(typing).tape);
  }

  // A paste into the base-time box types its keys there: the key preview (the virtual numpad),
  // the five-character limit, the question, Enter doing nothing; control characters refused.
  void pasteIntoTheBaseTimeBoxTypesItsKeys_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("messages");
    const QString question = "custom: Save this base time ?";
    QTest::newRow("letters") << "zz9"
                             << "zz9" << QStringList();
    QTest::newRow("the numpad's letters") << "jkl"
                                          << "jkl" << QStringList();
    QTest::newRow("five characters at most") << "123456789"
                                             << "123456789" << QStringList();
    QTest::newRow("a base time, asked once") << "38h00\n"
                                             << "38h00\r" << QStringList({question});
    QTest::newRow("control characters")
        << QString::fromUtf8(
               "7h\x1b"
               "3\t0\b")
        << "7h30"
        << QStringList({"custom: " + ToQString(RefusedCharacterMessage(U'\x1b')), question});
  }

  void pasteIntoTheBaseTimeBoxTypesItsKeys() {
    QFETCH(QString, pasted);
    QFETCH(QString, typed);
    QFETCH(QStringList, messages);

    WindowFixture typing;
    typing.Open();
    BaseTimeCombo* box = typing.BaseTimeBox();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    for (const QChar c : typed) {
      if (c == '\r') {
        QTest::keyClick(box, Qt::Key_Return);
      } else {
        TypeText(box, QString(c));
      }
    }
    const QString expected = box->currentText();
    const std::string keys = typing.window->engine().Keys();
    typing.dialogs.shown();

    for (const Path path : {Path::CtrlV, Path::ShiftInsert, Path::Drop}) {
      WindowFixture pasting;
      pasting.Open();
      BaseTimeCombo* pasteBox = pasting.BaseTimeBox();
      pasteBox->setFocus();
      QTest::keyClick(pasteBox, Qt::Key_A, Qt::ControlModifier);
      if (path == Path::Drop) {
        QMimeData data;
        data.setText(pasted);
        QLineEdit* edit = pasteBox->lineEdit();
        // Dropped on the selected text, which the drop point replaces as a click would not:
        // empty the box as the typing did.
        QTest::keyClick(pasteBox, Qt::Key_Backspace);
        const QPoint at = edit->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &drop);
        QCoreApplication::processEvents();
      } else {
        QGuiApplication::clipboard()->setText(pasted);
        if (path == Path::CtrlV) {
          QTest::keyClick(pasteBox, Qt::Key_V, Qt::ControlModifier);
        } else {
          QTest::keyClick(pasteBox, Qt::Key_Insert, Qt::ShiftModifier);
        }
      }
      QCOMPARE(pasteBox->currentText(), expected);
      QCOMPARE(pasting.window->engine().Keys(), keys);
      QCOMPARE(OutcomeOf(pasting).messages, messages);
    }
  }

  void contextMenuStaysOff() {
    WindowFixture f;
    f.Open();
    QCOMPARE(f.Tape()->contextMenuPolicy(), Qt::NoContextMenu);
  }
};

}  // namespace tarvenock::testing

QTEST_MAIN(tarvenock::testing::TapePasteTest)
#include "tape_paste_test.moc"
