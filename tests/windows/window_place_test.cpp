// SPDX-License-Identifier: GPL-3.0-or-later
// Where the main window opens from its stored place: a place at which the whole frame lies on a
// screen is kept, any other gives way to the nearest one that does.

#include <sys/stat.h>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <climits>
#include <string>

#include "settings/layout.h"
#include "tests/support/recording_dialogs.h"
#include "tests/support/temp_dir.h"
#include "tests/windows/window_fixture.h"
#include "windows/platform/window_place.h"

namespace tarvenock::testing {

class WindowPlaceTest : public QObject {
  Q_OBJECT

 private slots:
  void saveWindowPositionWritesTopThenLeft() {
    TempDir dir;
    const std::string path = dir.File("Quorvane.ini");
    RecordingDialogs dialogs;
    SaveWindowPosition(Settings(path), 120, -8, dialogs);
    QVERIFY(dialogs.shown().empty());
    QCOMPARE(ReadFile(path), std::string("[Position]\nHaut=120\nGauche=-8\n"));
  }

  void aFailedSaveShowsTheMessageAndGoesNoFurther() {
    TempDir dir;
    const std::string path = dir.File("Quorvane.ini");
    const std::string before = "[Position]\nHaut=1\nGauche=2\n";
    WriteFile(path, before);
    QCOMPARE(chmod(path.c_str(), 0444), 0);
    RecordingDialogs dialogs;
    SaveWindowPosition(Settings(path), 100, 200, dialogs);  // no WriteError comes out
    QCOMPARE(dialogs.shown().size(), std::size_t{1});
    QVERIFY(dialogs.shown()[0].kind == DialogKind::Information);
    QCOMPARE(dialogs.shown()[0].text,
             std::string("Full or readonly drive :\r\ncan't save your settings."));
    QVERIFY(dialogs.shown()[0].buttons == DialogButtons::Ok);
    QVERIFY(dialogs.shown()[0].position == DialogPosition::At(235, 143));
    QCOMPARE(ReadFile(path), before);
  }

  void storedPlacesOnAndOffTheScreen() {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize size = WindowFixture().Open().frameGeometry().size();
    const int right = screen.right() + 1 - size.width();  // the rightmost place that fits
    const int bottom = screen.bottom() + 1 - size.height();
    struct Case {
      const char* what;
      QPoint stored;  // Gauche, Haut
      QPoint placed;
    };
    const Case cases[] = {
        {"inside", QPoint(100, 80), QPoint(100, 80)},
        {"top-left corner", screen.topLeft(), screen.topLeft()},
        {"bottom-right corner", QPoint(right, bottom), QPoint(right, bottom)},
        {"one pixel out on the left", QPoint(screen.left() - 1, 80), QPoint(screen.left(), 80)},
        {"one pixel out on the right", QPoint(right + 1, 80), QPoint(right, 80)},
        {"one pixel out at the bottom", QPoint(100, bottom + 1), QPoint(100, bottom)},
        {"title bar above the screen", QPoint(100, screen.top() - 1), QPoint(100, screen.top())},
        {"top edge on the last row", QPoint(100, screen.bottom()), QPoint(100, bottom)},
        {"far off, down and left", QPoint(-5000, 5000), QPoint(screen.left(), bottom)},
        {"far off, up and right", QPoint(5000, -5000), QPoint(right, screen.top())},
        {"the largest integers", QPoint(INT_MAX, INT_MAX), QPoint(right, bottom)},
        {"the smallest integers", QPoint(INT_MIN, INT_MIN), screen.topLeft()},
    };
    for (const Case& c : cases) {
      WindowFixture fixture;
      fixture.WriteIni("[Position]\nHaut=" + std::to_string(c.stored.y()) +
                       "\nGauche=" + std::to_string(c.stored.x()) + "\n");
      TCalculette& window = fixture.Open();
      QVERIFY2(window.pos() == c.placed, c.what);
      QVERIFY2(screen.contains(window.frameGeometry()), c.what);

      // Closing stores the place the window has, so a lost window comes back for good.
      QVERIFY(window.close());
      QVERIFY2(fixture.Key("Position", "Gauche") == std::to_string(c.placed.x()), c.what);
      QVERIFY2(fixture.Key("Position", "Haut") == std::to_string(c.placed.y()), c.what);
    }
  }

  // With several screens the frame must lie whole on one of them; else it goes to the one that
  // holds most of it, or to the first (the primary screen) when none holds any.
  void placeOnOneOfSeveralScreens() {
    const QList<QRect> areas{QRect(0, 0, 1024, 768), QRect(1024, 200, 800, 600)};
    const QSize size(317, 389);
    struct Case {
      QPoint corner;
      QPoint placed;
    };
    const Case cases[] = {
        {QPoint(700, 300), QPoint(700, 300)},    // whole on the first
        {QPoint(1400, 300), QPoint(1400, 300)},  // whole on the second
        {QPoint(800, 300), QPoint(707, 300)},    // mostly on the first
        {QPoint(1000, 300), QPoint(1024, 300)},  // mostly on the second
        {QPoint(1100, 100), QPoint(1100, 200)},  // mostly on the second, above its top
        {QPoint(1100, 700), QPoint(1100, 411)},  // mostly on the second, below its bottom
        {QPoint(800, 500), QPoint(707, 379)},    // below the second's top, more on the first
        {QPoint(1700, 300), QPoint(1507, 300)},  // out on the right of the second
        {QPoint(3000, 3000), QPoint(707, 379)},  // on none: the first
        {QPoint(-400, -400), QPoint(0, 0)},      // on none: the first
    };
    for (const Case& c : cases) {
      QCOMPARE(PlaceOnScreen(c.corner, size, areas), c.placed);
    }
    // A frame larger than the area keeps its corner on it.
    QCOMPARE(PlaceOnScreen(QPoint(-50, 100), QSize(1200, 900), {QRect(0, 0, 1024, 768)}),
             QPoint(0, 0));
    QCOMPARE(PlaceOnScreen(QPoint(-50, 100), size, {}), QPoint(-50, 100));
  }

  // Run on a Wayland compositor (window_place_test_wayland): the position Qt reports there is
  // made up, and closing must not store it over the one the user's last X11 session stored.
  void closingOnWaylandKeepsTheStoredPlace() {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
      QSKIP("runs on a Wayland compositor");
    }
    WindowFixture fixture;
    fixture.WriteIni("[Position]\nHaut=80\nGauche=100\n");
    fixture.Open();
    QVERIFY(fixture.window->close());
    QCOMPARE(fixture.Key("Position", "Gauche"), std::string("100"));
    QCOMPARE(fixture.Key("Position", "Haut"), std::string("80"));
  }

  void platformsThatTellWindowPlaces() {
    for (const char* name : {"xcb", "offscreen", "windows", "cocoa"}) {
      QVERIFY2(TellsWindowPlaces(QString::fromLatin1(name)), name);
    }
    for (const char* name : {"wayland", "wayland-egl", "wayland-xcomposite-glx"}) {
      QVERIFY2(!TellsWindowPlaces(QString::fromLatin1(name)), name);
    }
  }
};

}  // namespace tarvenock::testing

QTEST_MAIN(tarvenock::testing::WindowPlaceTest)
#include "window_place_test.moc"
