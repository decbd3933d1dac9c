// SPDX-License-Identifier: GPL-3.0-or-later
// The gap box driven with real keys and clicks: the gap switch and its label, and the base-time
// box with its list, its question, its Delete key and its writes on leaving.

#include <QAbstractItemView>
#include <QPushButton>
#include <QTest>

#include "tests/windows/window_fixture.h"

namespace tarvenock::testing {

// Sends keys and clicks to the gap switch and the base-time box of an open window, then reads back
// labels, list entries, dialogs and settings keys. Qt Test calls init before each slot and cleanup
// after it, so every slot has its own window and settings file. Stored settings must be written
// before Open, because the window reads them at start. The list of shown dialogs grows through a
// slot, so each expected count includes the earlier questions. Answers queued in the dialogs are
// used by the questions that follow, in order.
class GapBoxTest : public QObject {
  Q_OBJECT

 private slots:
  // Creates the fixture without opening it, which leaves a slot time to write a settings file
  // first.
  void init() { f = std::make_unique<WindowFixture>(); }
  void cleanup() { f.reset(); }

  void switchAndLabelWriteTheFlag() {
    f->Open();
    auto* box = f->Control<QCheckBox>("EcartON_OFF");
    QVERIFY(box->isChecked());
    QCOMPARE(f->LabelText("Label3"), QString(" On"));
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(!box->isChecked());
    QCOMPARE(f->LabelText("Label3"), QString(" Off"));
    QCOMPARE(f->Key("Formats", "Ecarts"), std::string("0"));

    // The label is a second handle for the same switch: a click on it toggles the box, rewrites
    // its own text and stores the flag, just as a click on the box does.
    QTest::mouseClick(f->Control("Label3"), Qt::LeftButton);
    QVERIFY(box->isChecked());
    QCOMPARE(f->LabelText("Label3"), QString(" On"));
    QCOMPARE(f->Key("Formats", "Ecarts"), std::string("1"));
    // Two quick clicks count as two toggles, off and on again, so the flag ends at 1. Losing the
    // second one as part of a double click would leave 0.
    QTest::mouseClick(f->Control("Label3"), Qt::LeftButton);
    QTest::mouseClick(f->Control("Label3"), Qt::LeftButton);
    QVERIFY(box->isChecked());
    QCOMPARE(f->Key("Formats", "Ecarts"), std::string("1"));
    QVERIFY(f->dialogs.shown().empty());
  }

  void switchedOffTheGapKeepsItsLastValue() {
    f->Open();
    // The "+" makes 7h30 the subtotal, and against the default base time of 35h00 the gap is 7h30
    // - 35h00 = -27h30.
    QTest::keyClicks(f->Tape(), "7h30+");
    QCOMPARE(f->Gap(), QString(" -27h30"));
    QTest::mouseClick(f->Control("EcartON_OFF"), Qt::LeftButton);
    QTest::keyClicks(f->Tape(), "1h45");
    QTest::keyClick(f->Tape(), Qt::Key_Return);
    QCOMPARE(f->TapeLines().last(), QString("9h15"));
    // The sum is now 9h15, which would give -25h45. The old value shows that a switched-off gap is
    // neither recomputed nor emptied.
    QCOMPARE(f->Gap(), QString(" -27h30"));
    // Switching it on shows nothing new until the subtotal changes.
    QTest::mouseClick(f->Control("EcartON_OFF"), Qt::LeftButton);
    QCOMPARE(f->Gap(), QString(" -27h30"));
    // The operator takes the result 9h15 as the new subtotal, and this change triggers the gap:
    // 9h15 - 35h00 = -25h45.
    QTest::keyClicks(f->Tape(), "+");
    QCOMPARE(f->Gap(), QString(" -25h45"));
  }

  void typingABaseTimeAsksOnceAtItsLastCharacter() {
    f->Open();
    // A known window position lets the question's place be checked as an offset from the window's
    // corner.
    f->window->move(50, 60);
    BaseTimeCombo* box = f->BaseTimeBox();
    box->setFocus();
    box->lineEdit()->selectAll();
    // Four characters with a single digit after the "h" are not yet a full time, so nothing is
    // asked.
    QTest::keyClicks(box, "38h0");
    QVERIFY(f->dialogs.shown().empty());
    QTest::keyClicks(box, "0");
    QCOMPARE(box->currentText(), QString("38h00"));
    QCOMPARE(f->dialogs.shown().size(), std::size_t{1});
    const ShownDialog& question = f->dialogs.shown()[0];
    QCOMPARE(Text(question), QString("Save this base time ?"));
    QCOMPARE(question.kind, DialogKind::Custom);
    QCOMPARE(question.buttons, DialogButtons::YesNo);
    QCOMPARE(AskedPosition(question), QPoint(50 + 65, 60 + 140));
    // No answer was queued, and the entry is added: the fixture's dialogs answer Yes unless told
    // otherwise.
    QCOMPARE(box->count(), 2);
    QCOMPARE(box->itemText(0), QString("35h00"));
    QCOMPARE(box->itemText(1), QString("38h00"));
    // The key preview saw the keys; the box stops typing at five characters.
    QCOMPARE(f->window->engine().Keys(), std::string("C"));
    // A sixth character is dropped, and it must not bring the question back; the count of three at
    // the end of this slot confirms it.
    QTest::keyClicks(box, "1");
    QCOMPARE(box->currentText(), QString("38h00"));
    QVERIFY(!std::filesystem::exists(f->Ini()));  // adding writes nothing

    // The list is in text order, not time order; No adds nothing.
    box->lineEdit()->selectAll();
    // Here four characters are enough, since two digits follow the "h". The question comes at once
    // and its default Yes adds the entry.
    QTest::keyClicks(box, "7h30");
    // Queued only after 7h30 has been asked about, so that the No goes to 8h05.
    f->dialogs.answers = {kDialogNo};
    box->lineEdit()->selectAll();
    QTest::keyClicks(box, "8h05");
    QStringList items;
    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
    // As texts, "38h00" sorts before "7h30" because "3" comes before "7"; by time 7h30 would be
    // first.
    QCOMPARE(items, QStringList({"35h00", "38h00", "7h30"}));
    QCOMPARE(f->dialogs.shown().size(), std::size_t{3});
  }

  void theBoxTakesTheNumpadAndLimitsOnlyTyping() {
    f->Open();
    BaseTimeCombo* box = f->BaseTimeBox();
    box->setFocus();
    box->lineEdit()->selectAll();
    // On the virtual numpad "è" stands for 7, while "h" has no digit and stays as typed.
    TypeText(box, QString::fromUtf8("èh"));
    QCOMPARE(box->currentText(), QString("7h"));
    // The keys give 5 and 2, so 7h becomes 7h52. The translated text is what completes the time
    // and brings up the one question.
    QTest::keyClicks(box, "ik");
    QCOMPARE(box->currentText(), QString("7h52"));
    QCOMPARE(f->dialogs.shown().size(), std::size_t{1});

    // A text set by the program may be longer; typing then only shortens it.
    box->SetText("123456");
    QCOMPARE(box->currentText(), QString("123456"));
    box->lineEdit()->end(false);
    QTest::keyClicks(box, "7");
    QCOMPARE(box->currentText(), QString("123456"));
    QTest::keyClicks(box, "u");  // a numpad key, typed in place of the one pressed
    QCOMPARE(box->currentText(), QString("123456"));
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->currentText(), QString("12345"));
  }

  // The box is editable without a completer: a typed beginning of an entry stays as typed.
  void typingCompletesNoEntry() {
    f->WriteIni("[Reference]\n0=35h00\n1=39h00\n");
    f->Open();
    BaseTimeCombo* box = f->BaseTimeBox();
    QVERIFY(box->isEditable());
    box->setFocus();
    box->lineEdit()->selectAll();
    QTest::keyClicks(box, "35");
    QCOMPARE(box->currentText(), QString("35"));
    // An inline completion would show "35h00" with "h00" selected. The short text and the empty
    // selection together rule that out.
    QCOMPARE(box->lineEdit()->selectedText(), QString());
    QCOMPARE(box->count(), 2);
    QVERIFY(f->dialogs.shown().empty());
  }

  void keyDownsOtherThanDeleteDoNothing() {
    f->WriteIni("[Reference]\n0=35h00\n1=39h00\n");
    f->Open();
    BaseTimeCombo* box = f->BaseTimeBox();
    box->setFocus();
    // The cursor stands between "35" and "h00", so a move to either side or to either end would
    // show. A step down the list would change the text to 39h00.
    box->lineEdit()->setCursorPosition(2);
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End, Qt::Key_Up,
                        Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_F4}) {
      QTest::keyClick(box, key);
    }
    // Alt+Down, like F4 above, normally opens a combo box's list; the hidden view checked below
    // proves that the key was swallowed.
    QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Escape);
    QCOMPARE(box->currentText(), QString("35h00"));
    QCOMPARE(box->lineEdit()->cursorPosition(), 2);
    QVERIFY(!box->view()->isVisible());
    QVERIFY(f->dialogs.shown().empty());
  }

  void deletingTheChosenEntry() {
    f->WriteIni("[Reference]\n0=35h00\n1=39h00\n2=7h30\nEnCours=35h00\n");
    f->Open();
    BaseTimeCombo* box = f->BaseTimeBox();
    QCOMPARE(box->count(), 3);
    box->setFocus();
    // Choosing an entry with the mouse never asks.
    box->showPopup();
    QAbstractItemView* list = box->view();
    // The list opens and closes through the event loop, so both states are waited for rather than
    // read at once.
    QTRY_VERIFY(list->isVisible());
    const QModelIndex entry = list->model()->index(1, 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(entry).center());
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(box->currentText(), QString("39h00"));
    QCOMPARE(box->SelectedEntry(), std::optional<int>(1));
    QVERIFY(f->dialogs.shown().empty());

    QTest::keyClick(box, Qt::Key_Delete);
    QCOMPARE(f->dialogs.shown().size(), std::size_t{1});
    QCOMPARE(Text(f->dialogs.shown()[0]), QString("Delete this base time ?"));
    QCOMPARE(box->count(), 2);
    QCOMPARE(box->itemText(0), QString("35h00"));
    QCOMPARE(box->itemText(1), QString("7h30"));
    QCOMPARE(box->currentText(), QString("35h00"));
    // A confirmed Delete removes the stored keys right away, even key 0 of an entry that is still
    // in the box. The remaining list goes back to the file only when the box is left.
    QCOMPARE(f->Key("Reference", "0"), std::string("<missing>"));
    QCOMPARE(f->Key("Reference", "EnCours"), std::string("<missing>"));

    // Leaving the box writes the list back.
    QTest::keyClick(box, Qt::Key_Tab);
    QVERIFY(!box->hasFocus());
    QCOMPARE(f->Key("Reference", "0"), std::string("35h00"));
    // The entries are renumbered without a hole: 7h30 was stored under 2 and now takes 1.
    QCOMPARE(f->Key("Reference", "1"), std::string("7h30"));
    QCOMPARE(f->Key("Reference", "2"), std::string("<missing>"));
    QCOMPARE(f->Key("Reference", "EnCours"), std::string("<missing>"));
    QCOMPARE(f->dialogs.shown().size(), std::size_t{1});
  }

  void deletingAfterEditingRemovesNoEntry() {
    f->WriteIni("[Reference]\n0=35h00\n1=39h00\n");
    f->Open();
    BaseTimeCombo* box = f->BaseTimeBox();
    box->setFocus();
    box->lineEdit()->selectAll();
    // Used in order: No to saving the typed time, then Yes to deleting.
    f->dialogs.answers = {kDialogNo, kDialogYes};
    QTest::keyClicks(box, "39h00");  // equal to an entry, but typed: asks, and No
    QVERIFY(!box->SelectedEntry());
    // With no entry selected, a confirmed Delete takes nothing from the list. The text still
    // returns to the first entry and the stored keys are still removed.
    QTest::keyClick(box, Qt::Key_Delete);
    QCOMPARE(f->dialogs.shown().size(), std::size_t{2});
    QCOMPARE(Text(f->dialogs.shown()[0]), QString("Save this base time ?"));
    QCOMPARE(Text(f->dialogs.shown()[1]), QString("Delete this base time ?"));
    QCOMPARE(box->count(), 2);
    QCOMPARE(box->currentText(), QString("35h00"));
    QCOMPARE(f->Key("Reference", "1"), std::string("<missing>"));

    // With one entry left, Delete only says so.
    WindowFixture single;
    single.WriteIni("[Reference]\n0=35h00\n");
    single.Open();
    single.BaseTimeBox()->setFocus();
    QTest::keyClick(single.BaseTimeBox(), Qt::Key_Delete);
    QCOMPARE(single.dialogs.shown().size(), std::size_t{1});
    QCOMPARE(Text(single.dialogs.shown()[0]),
             QString("The droplist must have\r\na value at least"));
    // The notice opens 80 right and 140 below the window's corner, wherever the window stands.
    QCOMPARE(AskedPosition(single.dialogs.shown()[0]), single.window->pos() + QPoint(80, 140));
    QCOMPARE(single.BaseTimeBox()->currentText(), QString("35h00"));
    QCOMPARE(single.BaseTimeBox()->count(), 1);
  }

  void focusMovesThatAreNotLeavingTheBoxWriteNothing() {
    f->Open();
    BaseTimeCombo* box = f->BaseTimeBox();
    box->setFocus();
    // The events are sent by hand because only their reason matters: the box's own list opening,
    // then another window becoming active. Neither counts as leaving the box.
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QCoreApplication::sendEvent(box, &popup);
    QFocusEvent otherWindow(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(box, &otherWindow);
    QVERIFY(!std::filesystem::exists(f->Ini()));
    // Moving the focus to the tape is a real departure, so the list is written even though nothing
    // in it was edited.
    QTest::mouseMove(f->Tape()->viewport(), QPoint(100, 100));  // the tape takes the focus
    QTRY_VERIFY(f->Tape()->hasFocus());
    QCOMPARE(f->Key("Reference", "0"), std::string("35h00"));
  }

 private:
  std::unique_ptr<WindowFixture> f;
};

}  // namespace tarvenock::testing

// Supplies main and the QApplication that widgets need. The .moc file is included after it because
// the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(tarvenock::testing::GapBoxTest)
#include "gap_box_test.moc"
