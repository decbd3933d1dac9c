// SPDX-License-Identifier: GPL-3.0-or-later
// Text pasted, middle-clicked or dropped into the tool windows' fields is typed through the
// field's key handler, with the messages of a paste on the tape; the edit shortcuts (copy, cut,
// paste, select all, undo, redo) of those fields and of the tape are never characters for the
// filter, whatever text their key events carry.

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>

#include "tests/windows/tool_window_fixture.h"
#include "windows/tools/conversions_window.h"
#include "windows/tools/duration_window.h"

namespace tarvenock::testing {
namespace {

// What a tool window shows, as one line: every field ("-" when disabled) and button ("+" enabled,
// "*" default), and the focused control.
QString Read(ToolWindow* w) {
  QStringList parts;
  for (const QLineEdit* field : w->findChildren<QLineEdit*>()) {
    parts << field->objectName() + (field->isEnabled() ? "[" : "-[") + field->text() + "]";
  }
  for (QPushButton* button : w->findChildren<QPushButton*>()) {
    parts << button->objectName() + (button->isEnabled() ? "+" : "") +
                 (w->buttons().IsDefault(button) ? "*" : "");
  }
  parts << "focus " + FocusName();
  return parts.join(' ');
}

QStringList Messages(WindowFixture& f) {
  QStringList texts;
  for (const ShownDialog& d : f.dialogs.shown()) texts << Text(d);
  return texts;
}

// Types keys into the focused control; "\r" is Enter.
void Type(const QString& keys) {
  for (const QChar c : keys) {
    QWidget* focus = QApplication::focusWidget();
    if (c == '\r') {
      QTest::keyClick(focus, Qt::Key_Return);
    } else {
      TypeText(focus, QString(c));
    }
  }
}

ToolWindow* OpenTool(WindowFixture& f, const QString& which) {
  f.Open();
  if (which == "conversions") return OpenByButton<TFormConv>(f, "BitBtnConv");
  return OpenByButton<TFormDuree>(f, "bitBDuree");
}

// A drag that enters a field and drops there, as the drag manager sends it.
void Drop(QWidget* field, const QString& text) {
  QMimeData data;
  data.setText(text);
  const QPoint at = field->rect().center();
  QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(field, &enter);
  QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(field, &drop);
  QCoreApplication::processEvents();  // the text is typed after the drop event
}

enum class Path { CtrlV, CtrlVOnX, ShiftInsert, Drop };

// Ctrl+V as QTest sends it ("v") and as X sends it (the control character 22).
void Paste(Path path, QWidget* field, const QString& text) {
  if (path == Path::Drop) {
    Drop(field, text);
    return;
  }
  QGuiApplication::clipboard()->setText(text);
  switch (path) {
    case Path::CtrlV:
      QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
      break;
    case Path::CtrlVOnX:
      QTest::sendKeyEvent(QTest::Click, field, Qt::Key_V, QString(QChar(0x16)),
                          Qt::ControlModifier);
      break;
    default:
      QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
      break;
  }
}

// The platform's bindings of an edit shortcut, each pressed as QTest sends it, and those of Ctrl
// and a letter also as X sends them, with the control character as their text (Ctrl+C is 3).
using Press = std::pair<QString, std::function<void(QWidget*)>>;

std::vector<Press> Presses(QKeySequence::StandardKey standard) {
  std::vector<Press> presses;
  for (const QKeySequence& sequence : QKeySequence::keyBindings(standard)) {
    const Qt::Key key = sequence[0].key();
    const Qt::KeyboardModifiers modifiers = sequence[0].keyboardModifiers();
    const QString name = sequence.toString();
    presses.emplace_back(name, [=](QWidget* w) { QTest::keyClick(w, key, modifiers); });
    if ((modifiers & ~Qt::ShiftModifier) == Qt::ControlModifier && key >= Qt::Key_A &&
        key <= Qt::Key_Z) {
      const QString control(QChar(static_cast<char16_t>(key - Qt::Key_A + 1)));
      presses.emplace_back(name + " on X", [=](QWidget* w) {
        QTest::sendKeyEvent(QTest::Click, w, key, control, modifiers);
      });
    }
  }
  if (presses.empty()) qFatal("no binding for an edit shortcut");
  return presses;
}

std::vector<Press> Presses(std::initializer_list<QKeySequence::StandardKey> standards) {
  std::vector<Press> presses;
  for (const QKeySequence::StandardKey standard : standards) {
    for (Press& press : Presses(standard)) presses.push_back(std::move(press));
  }
  return presses;
}

const QString kUntouched = QStringLiteral("(untouched)");

}  // namespace

class EditKeysTest : public QObject {
  Q_OBJECT

 private slots:
  void pasteIntoAFieldTypesAsTheKeysWould_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("typed");  // what typing must do to give the same window
    QTest::addColumn<int>("messages");

    QTest::newRow("conversions, letters: the first one's message only") << "conversions"
                                                                        << "abc"
                                                                        << "a" << 1;
    QTest::newRow("conversions, refused characters among allowed ones") << "conversions"
                                                                        << "7h3x 0\n"
                                                                        << "7h3x0\r" << 1;
    QTest::newRow("conversions, a line break converts") << "conversions"
                                                        << "7.5\r\n5"
                                                        << "7.5\r5" << 0;
    QTest::newRow("conversions, the empty-input message ends the paste") << "conversions"
                                                                         << "\nx5"
                                                                         << "\r" << 1;
    QTest::newRow("duration, the start enables the end") << "duration"
                                                         << "99h99"
                                                         << "99h99" << 0;
    QTest::newRow("duration, three fields and the calculation") << "duration"
                                                                << "22h00\n6h00\n1\n"
                                                                << "22h00\r6h00\r1\r" << 0;
    QTest::newRow("duration, the day offset drops . and h silently") << "duration"
                                                                     << "8h00\n17h30\n.h1="
                                                                     << "8h00\r17h30\r.h1=" << 0;
    QTest::newRow("duration, the clock-time message ends the paste") << "duration"
                                                                     << "8\n6h00"
                                                                     << "8\r" << 1;
    QTest::newRow("duration, refused characters, the field's length") << "duration"
                                                                      << "7h30am123"
                                                                      << "7h30a123" << 1;
  }

  void pasteIntoAFieldTypesAsTheKeysWould() {
    QFETCH(QString, window);
    QFETCH(QString, pasted);
    QFETCH(QString, typed);
    QFETCH(int, messages);

    WindowFixture typing;
    ToolWindow* typed_window = OpenTool(typing, window);
    Type(typed);
    const QString expected = Read(typed_window);
    const QStringList expectedMessages = Messages(typing);
    QCOMPARE(expectedMessages.size(), messages);

    for (const Path path : {Path::CtrlV, Path::CtrlVOnX, Path::ShiftInsert, Path::Drop}) {
      WindowFixture pasting;
      ToolWindow* w = OpenTool(pasting, window);
      Paste(path, QApplication::focusWidget(), pasted);
      QCOMPARE(Read(w), expected);
      QCOMPARE(Messages(pasting), expectedMessages);
    }
  }

  // Typed after what the field holds, at the caret, or at the drop point.
  void pasteGoesToTheCaretAndDropToItsPoint() {
    WindowFixture f;
    f.Open();
    QTest::keyClicks(f.Tape(), "7h");
    TFormConv* w = OpenByButton<TFormConv>(f, "BitBtnConv");
    QLineEdit* input = Part<QLineEdit>(w, "ToConvert");
    input->setCursorPosition(2);
    Paste(Path::CtrlV, input, "30");
    QCOMPARE(input->text(), QString("7h30"));
    QMimeData data;
    data.setText("1");
    const QPoint start(1, input->height() / 2);  // before the first character
    QDragEnterEvent enter(start, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(input, &enter);
    QDropEvent drop(start, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(input, &drop);
    QCOMPARE(drop.dropAction(), Qt::CopyAction);
    QCOMPARE(input->text(), QString("7h30"));  // typed once the drop is over
    QCoreApplication::processEvents();
    QCOMPARE(input->text(), QString("17h30"));
    QVERIFY(f.dialogs.shown().empty());
  }

  void middleClickInAFieldTypesTheSelection() {
    if (!QGuiApplication::clipboard()->supportsSelection()) {
      QSKIP("this platform has no selection clipboard");
    }
    WindowFixture f;
    TFormDuree* w = static_cast<TFormDuree*>(OpenTool(f, "duration"));
    QGuiApplication::clipboard()->setText("8h0x0\n", QClipboard::Selection);
    QTest::mouseClick(Part<QLineEdit>(w, "editDebut"), Qt::MiddleButton);
    QCOMPARE(FieldText(w, "editDebut"), QString("8h00"));
    QVERIFY(Part<QLineEdit>(w, "editFin")->isEnabled());
    QCOMPARE(w->focusWidget()->objectName(), QString("editFin"));
    QCOMPARE(Messages(f),
             QStringList({"The character 'x' can't be used\r\nto enter valid hours or numbers."}));
  }

  // Copy, select all, cut, undo and redo in the input fields: no message, and the text changes
  // only by a cut, through a backspace typed in the field.
  void editShortcutsInAField() {
    for (const auto& [name, press] : Presses(QKeySequence::Copy)) {
      WindowFixture f;
      TFormDuree* w = static_cast<TFormDuree*>(OpenTool(f, "duration"));
      QLineEdit* start = Part<QLineEdit>(w, "editDebut");
      Type("8h30");
      start->setSelection(0, 2);
      QGuiApplication::clipboard()->setText(kUntouched);
      press(start);
      QCOMPARE(QGuiApplication::clipboard()->text(), QString("8h"));
      QCOMPARE(start->text(), QString("8h30"));
      QVERIFY2(f.dialogs.shown().empty(), qPrintable(name));
    }
    for (const auto& [name, press] : Presses(QKeySequence::SelectAll)) {
      WindowFixture f;
      TFormConv* w = static_cast<TFormConv*>(OpenTool(f, "conversions"));
      QLineEdit* input = Part<QLineEdit>(w, "ToConvert");
      Type("7h30");
      press(input);
      QCOMPARE(input->selectedText(), QString("7h30"));
      QVERIFY2(f.dialogs.shown().empty(), qPrintable(name));
    }
    for (const auto& [name, press] : Presses(QKeySequence::Cut)) {
      WindowFixture f;
      TFormDuree* w = static_cast<TFormDuree*>(OpenTool(f, "duration"));
      QLineEdit* start = Part<QLineEdit>(w, "editDebut");
      start->setText("8h30");  // as the program sets it: End still disabled
      start->setSelection(1, 3);
      QGuiApplication::clipboard()->setText(kUntouched);
      press(start);
      QCOMPARE(QGuiApplication::clipboard()->text(), QString("h30"));
      QCOMPARE(start->text(), QString("8"));
      // A keystroke of the start field, as a typed backspace.
      QVERIFY2(Part<QLineEdit>(w, "editFin")->isEnabled(), qPrintable(name));
      QVERIFY2(f.dialogs.shown().empty(), qPrintable(name));
      // Nothing selected: nothing to cut, and nothing typed.
      start->deselect();
      press(start);
      QCOMPARE(start->text(), QString("8"));
      QCOMPARE(QGuiApplication::clipboard()->text(), QString("h30"));
    }
    for (const auto& [name, press] : Presses({QKeySequence::Undo, QKeySequence::Redo})) {
      WindowFixture f;
      TFormConv* w = static_cast<TFormConv*>(OpenTool(f, "conversions"));
      QLineEdit* input = Part<QLineEdit>(w, "ToConvert");
      Type("7h3");
      press(input);
      QCOMPARE(input->text(), QString("7h3"));
      QVERIFY2(f.dialogs.shown().empty(), qPrintable(name));
    }
    // Any other control character is still the filter's.
    WindowFixture f;
    TFormConv* w = static_cast<TFormConv*>(OpenTool(f, "conversions"));
    QTest::sendKeyEvent(QTest::Click, Part<QLineEdit>(w, "ToConvert"), Qt::Key_B, QString(QChar(2)),
                        Qt::ControlModifier);
    QCOMPARE(Messages(f), QStringList({"The character '\x02' can't be used\r\nto enter valid "
                                       "hours or numbers."}));
  }

  // On the tape: copy and select all act, the rest does nothing; never a message.
  void editShortcutsOnTheTape() {
    const auto selectResult = [](TapeEdit* tape) {
      QTextCursor cursor(tape->document()->findBlockByNumber(3));
      cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
      tape->setTextCursor(cursor);
    };
    const QString lines = "7h30\n+1h45\n= –––––––\n9h15";
    for (const auto& [name, press] : Presses(QKeySequence::Copy)) {
      WindowFixture f;
      f.Open();
      Type("7h30+1h45\r");
      QGuiApplication::clipboard()->setText(kUntouched);
      press(f.Tape());  // nothing selected
      QCOMPARE(QGuiApplication::clipboard()->text(), kUntouched);
      selectResult(f.Tape());
      press(f.Tape());
      QCOMPARE(QGuiApplication::clipboard()->text(), QString("9h15"));
      QCOMPARE(f.Tape()->toPlainText(), lines);
      QVERIFY2(f.dialogs.shown().empty(), qPrintable(name));
    }
    for (const auto& [name, press] : Presses(QKeySequence::SelectAll)) {
      WindowFixture f;
      f.Open();
      Type("7h30+1h45\r");
      press(f.Tape());
      QCOMPARE(f.Tape()->textCursor().selectedText().replace(QChar::ParagraphSeparator, '\n'),
               lines);
      QVERIFY2(f.dialogs.shown().empty(), qPrintable(name));
    }
    // A cut would take lines behind the engine's back; with nothing undone there is nothing to
    // redo.
    for (const auto& [name, press] : Presses({QKeySequence::Cut, QKeySequence::Redo})) {
      WindowFixture f;
      f.Open();
      Type("7h30+1h45\r");
      selectResult(f.Tape());
      const QString subtotal = f.LabelText("sousTotal");
      QGuiApplication::clipboard()->setText(kUntouched);
      press(f.Tape());
      QCOMPARE(f.Tape()->toPlainText(), lines);
      QCOMPARE(QGuiApplication::clipboard()->text(), kUntouched);
      QCOMPARE(f.LabelText("sousTotal"), subtotal);
      QVERIFY2(f.dialogs.shown().empty(), qPrintable(name));
    }
    // Undo takes the tape's last change back: the tape before Enter, the sum still pending.
    for (const auto& [name, press] : Presses(QKeySequence::Undo)) {
      WindowFixture f;
      f.Open();
      Type("7h30+1h45\r");
      press(f.Tape());
      QCOMPARE(f.Tape()->toPlainText(), QString("7h30\n1h45"));
      QCOMPARE(f.LabelText("sousTotal"), QString("7h30"));
      QVERIFY2(f.dialogs.shown().empty(), qPrintable(name));
    }
  }

  // The read-only result offers Copy and Select All with the mouse.
  void resultFieldHasCopyAndSelectAll() {
    WindowFixture f;
    f.Open();
    QTest::keyClicks(f.Tape(), "7h30");
    TFormConv* w = OpenByButton<TFormConv>(f, "BitBtnConv");
    QTest::keyClick(Part<QLineEdit>(w, "ToConvert"), Qt::Key_Return);
    QLineEdit* result = Part<QLineEdit>(w, "Converti");
    QCOMPARE(result->text(), QString("7,50"));

    const auto openMenu = [result]() -> QMenu* {
      QContextMenuEvent event(QContextMenuEvent::Mouse, result->rect().center(),
                              result->mapToGlobal(result->rect().center()));
      QCoreApplication::sendEvent(result, &event);
      QMenu* menu = nullptr;
      if (!QTest::qWaitFor([&] {
            menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            return menu != nullptr;
          })) {
        qWarning("no context menu");
      }
      return menu;
    };
    const auto action = [](QMenu* menu, const QString& name) -> QAction* {
      for (QAction* a : menu->actions()) {
        if (a->text().remove('&').section('\t', 0, 0) == name) return a;
      }
      return nullptr;
    };
    QMenu* menu = openMenu();
    QVERIFY(menu != nullptr);
    QStringList names;
    for (QAction* a : menu->actions()) {
      if (!a->isSeparator()) names << a->text().remove('&').section('\t', 0, 0);
    }
    QCOMPARE(names, QStringList({"Copy", "Select All"}));
    action(menu, "Select All")->trigger();
    menu->close();
    menu = openMenu();
    QVERIFY(menu != nullptr);
    QGuiApplication::clipboard()->setText(kUntouched);
    action(menu, "Copy")->trigger();
    menu->close();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("7,50"));
    QCOMPARE(result->text(), QString("7,50"));
    QVERIFY(f.dialogs.shown().empty());
  }
};

}  // namespace tarvenock::testing

QTEST_MAIN(tarvenock::testing::EditKeysTest)
#include "edit_keys_test.moc"
