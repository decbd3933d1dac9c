// SPDX-License-Identifier: GPL-3.0-or-later
// Places at a scaled display (run with QT_SCALE_FACTOR=2): the settings file and the fixed offsets
// of the dialogs are in screen pixels, while Qt places windows in device-independent pixels, here
// two screen pixels each. A stored place may come back one screen pixel off, since only every
// second screen pixel can be reached.

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <cstdlib>

#include "tests/windows/modal_box.h"
#include "tests/windows/window_fixture.h"
#include "windows/adapters/message_boxes.h"
#include "windows/tools/about_box.h"

namespace tarvenock::testing {
namespace {

// The frame's corner of a window in screen pixels.
QPoint ScreenCorner(const QWidget& window) { return window.frameGeometry().topLeft() * 2; }

bool Near(QPoint a, QPoint b) {
  return std::abs(a.x() - b.x()) <= 1 && std::abs(a.y() - b.y()) <= 1;
}

int StoredInt(const WindowFixture& f, const char* key) { return std::stoi(f.Key("Position", key)); }

}  // namespace

class ScaledPlaceTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0);
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 800, 500));
  }

  void storedPlaceIsInScreenPixels() {
    for (const QPoint stored : {QPoint(100, 60), QPoint(301, 151)}) {
      WindowFixture f;
      f.WriteIni("[Position]\nHaut=" + std::to_string(stored.y()) +
                 "\nGauche=" + std::to_string(stored.x()) + "\n");
      f.Open();
      QVERIFY(Near(ScreenCorner(*f.window), stored));
      QVERIFY(f.window->close());
      QVERIFY(Near(QPoint(StoredInt(f, "Gauche"), StoredInt(f, "Haut")), stored));
    }

    // A stored place that fitted at a smaller scale: the frame's bottom would fall off the screen.
    {
      WindowFixture f;
      f.WriteIni("[Position]\nHaut=400\nGauche=100\n");
      f.Open();
      const QRect frame(ScreenCorner(*f.window), f.window->frameGeometry().size() * 2);
      QVERIFY(Near(frame.topLeft(), QPoint(100, 1000 - frame.height())));
      QVERIFY(f.window->close());
      QVERIFY(Near(QPoint(StoredInt(f, "Gauche"), StoredInt(f, "Haut")), frame.topLeft()));
    }

    // A window the user moved is stored at its screen pixels.
    WindowFixture f;
    f.Open();
    f.window->move(151, 45);
    QVERIFY(f.window->close());
    QCOMPARE(f.Key("Position", "Gauche"), std::string("302"));
    QCOMPARE(f.Key("Position", "Haut"), std::string("90"));
  }

  void dialogOffsetsAreScreenPixels() {
    WindowFixture f;
    f.Open();
    f.window->move(100, 50);  // screen pixels 200, 100
    QTest::keyClicks(f.Tape(), "7h30+2");
    QTest::keyClick(f.Tape(), Qt::Key_Return);
    QCOMPARE(f.dialogs.shown().size(), std::size_t{1});
    QCOMPARE(AskedPosition(f.dialogs.shown()[0]), QPoint(200 + 45, 100 + 85));

    f.window->findChild<QAction*>(QStringLiteral("APropos1"))->trigger();
    const auto* about = f.window->findChild<TAboutBox*>();
    QVERIFY(about != nullptr);
    QTRY_VERIFY(Near(ScreenCorner(*about), QPoint(200 + 5, 100 + 40)));
  }

  void messageBoxFrameAtScreenPixels() {
    QtMessageDialogs dialogs;
    QPoint corner;
    OnNextModalBox([&](QMessageBox& box) {
      corner = ScreenCorner(box);
      box.button(QMessageBox::Yes)->click();
    });
    QCOMPARE(dialogs.Show(DialogKind::Custom, "Save this base time ?", DialogButtons::YesNo,
                          DialogPosition::At(265, 143)),
             kDialogYes);
    QVERIFY2(Near(corner, QPoint(265, 143)),
             qPrintable(QStringLiteral("at %1, %2").arg(corner.x()).arg(corner.y())));
  }
};

}  // namespace tarvenock::testing

QTEST_MAIN(tarvenock::testing::ScaledPlaceTest)
#include "scaled_place_test.moc"
