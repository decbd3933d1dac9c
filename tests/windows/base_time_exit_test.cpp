// SPDX-License-Identifier: GPL-3.0-or-later
// When the base-time box's list is written: only when the focus moves from the box to another
// control of the main window. Opening the box's list with the mouse, the menu bar, a message box
// or another window never counts, on a writable file (left untouched) as on a read-only one (no
// message, and the click still opens the list).

#include <sys/stat.h>

#include <QAbstractItemView>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

#include "tests/windows/window_fixture.h"

namespace tarvenock::testing {
namespace {

const QString kCantSave = QStringLiteral("Full or readonly drive :\r\ncan't save your settings.");
// Out of the list's order, so that writing the list shows.
const std::string kStored = "; kept as it is\n[Reference]\n0=7h30\n1=38h00\nEnCours=38h00\n";

ino_t Inode(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

// Clicks the arrow of the box, as a user opening its list, and closes the list again.
void OpenAndCloseTheList(BaseTimeCombo* box) {
  QStyleOptionComboBox option;
  option.initFrom(box);
  option.editable = true;
  const QRect arrow =
      box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, box);
  QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, arrow.center());
  QTRY_VERIFY(box->view()->isVisible());
  QTest::keyClick(box->view(), Qt::Key_Escape);
  QTRY_VERIFY(!box->view()->isVisible());
}

// Opens the File menu of the menu bar with the mouse and closes it.
void OpenAndCloseTheFileMenu(QMainWindow& window) {
  QMenuBar* bar = window.menuBar();
  QAction* file = bar->actions().first();
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(file).center());
  QTRY_VERIFY(file->menu()->isVisible());
  QTest::keyClick(file->menu(), Qt::Key_Escape);
  QTRY_VERIFY(!file->menu()->isVisible());
  QTest::keyClick(bar, Qt::Key_Escape);  // the bar gives the focus back
}

}  // namespace

class BaseTimeExitTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { f = std::make_unique<WindowFixture>(); }
  void cleanup() { f.reset(); }

  void openingTheListOrTheMenuIsNotLeavingTheBox() {
    f->WriteIni(kStored);
    const ino_t before = Inode(f->Ini());
    f->Open();
    BaseTimeCombo* box = f->BaseTimeBox();
    OpenAndCloseTheList(box);  // the first click after start takes the focus into the box
    QVERIFY(box->hasFocus());
    OpenAndCloseTheList(box);
    OpenAndCloseTheFileMenu(*f->window);
    QVERIFY(box->hasFocus());
    QVERIFY(f->dialogs.shown().empty());
    QCOMPARE(ReadFile(f->Ini()), kStored);
    QCOMPARE(Inode(f->Ini()), before);

    // Leaving the box for the tape writes the list.
    QTest::mouseClick(f->Tape()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    QTRY_VERIFY(f->Tape()->hasFocus());
    QCOMPARE(ReadFile(f->Ini()),
             std::string("; kept as it is\n[Reference]\n0=38h00\n1=7h30\nEnCours=38h00\n"));
  }

  void anotherWindowIsNotLeavingTheBox() {
    f->WriteIni(kStored);
    f->Open();
    BaseTimeCombo* box = f->BaseTimeBox();
    box->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(box->hasFocus());
    QWidget other;
    other.setFocusPolicy(Qt::StrongFocus);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    other.setFocus();
    QTRY_VERIFY(other.hasFocus());
    other.close();
    f->window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f->window.get()));
    QTRY_VERIFY(box->hasFocus());
    QVERIFY(f->dialogs.shown().empty());
    QCOMPARE(ReadFile(f->Ini()), kStored);
  }

  void onAReadOnlyFileOpeningTheListShowsNothingAndLeavingShowsTheMessageOnce() {
    f->WriteIni(kStored);
    QCOMPARE(chmod(f->Ini().c_str(), 0444), 0);
    f->Open();
    BaseTimeCombo* box = f->BaseTimeBox();
    OpenAndCloseTheList(box);
    OpenAndCloseTheList(box);
    QVERIFY(f->dialogs.shown().empty());

    QTest::keyClick(box, Qt::Key_Tab);  // to the Durations button: another control of the window
    QTRY_VERIFY(!box->hasFocus());
    QCOMPARE(f->dialogs.shown().size(), std::size_t{1});
    QCOMPARE(Text(f->dialogs.shown()[0]), kCantSave);
    QCOMPARE(AskedPosition(f->dialogs.shown()[0]), f->window->pos() + QPoint(60, 43));
    QCOMPARE(ReadFile(f->Ini()), kStored);
  }

 private:
  std::unique_ptr<WindowFixture> f;
};

}  // namespace tarvenock::testing

QTEST_MAIN(tarvenock::testing::BaseTimeExitTest)
#include "base_time_exit_test.moc"
