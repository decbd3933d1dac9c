// SPDX-License-Identifier: GPL-3.0-or-later
// Where the main window opens from its stored place: a place whose top edge is out of reach on
// every screen gives way to the centred place of a start without a settings file.

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <climits>

#include "settings/layout.h"
#include "tests/windows/window_fixture.h"
#include "windows/platform/window_place.h"

namespace tarvenock::testing {

class WindowPlaceTest : public QObject {
  Q_OBJECT

 private slots:
  void storedPlacesOnAndOffTheScreen() {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The window's width as the creation handler sees it, before the first show.
    const int width = WindowFixture().Open().width();
    struct Case {
      const char* what;
      QPoint stored;  // Gauche, Haut
      bool kept;
    };
    const Case cases[] = {
        {"inside", QPoint(100, 80), true},
        {"top-left corner", screen.topLeft(), true},
        {"40 pixels in on the left", QPoint(screen.left() + 40 - width, 80), true},
        {"39 pixels in on the left", QPoint(screen.left() + 39 - width, 80), false},
        {"40 pixels in on the right", QPoint(screen.right() + 1 - 40, 80), true},
        {"39 pixels in on the right", QPoint(screen.right() + 1 - 39, 80), false},
        {"top edge on the last row", QPoint(100, screen.bottom()), true},
        {"below", QPoint(100, screen.bottom() + 1), false},
        {"title bar above the screen", QPoint(100, screen.top() - 1), false},
        {"far off, down and left", QPoint(-5000, 5000), false},
        {"far off, up and right", QPoint(5000, -5000), false},
        {"the largest integers", QPoint(INT_MAX, INT_MAX), false},
        {"the smallest integers", QPoint(INT_MIN, INT_MIN), false},
    };
    for (const Case& c : cases) {
      WindowFixture fixture;
      fixture.WriteIni("[Position]\nHaut=" + std::to_string(c.stored.y()) +
                       "\nGauche=" + std::to_string(c.stored.x()) + "\n");
      TCalculette& window = fixture.Open();
      const QSize outer = window.size();
      const QPoint centred(layout::CentredPosition(screen.width(), outer.width()),
                           layout::CentredPosition(screen.height(), outer.height()));
      const QPoint expected = c.kept ? c.stored : centred;
      QVERIFY2(window.pos() == expected, c.what);

      // Closing stores the place the window has, so a lost window comes back for good.
      QVERIFY(window.close());
      QVERIFY2(fixture.Key("Position", "Gauche") == std::to_string(expected.x()), c.what);
      QVERIFY2(fixture.Key("Position", "Haut") == std::to_string(expected.y()), c.what);
    }
  }

  // With several screens the 40 pixels must lie on one of them: a window across the gap between
  // two screens of different heights is in reach through the one its title bar touches.
  void topEdgeOnOneOfSeveralScreens() {
    const QList<QRect> areas{QRect(0, 0, 1024, 768), QRect(1024, 200, 800, 600)};
    struct Case {
      QRect frame;
      bool reachable;
    };
    const Case cases[] = {
        {QRect(1000, 100, 317, 389), false},  // 24 pixels on the first, above the second
        {QRect(984, 100, 317, 389), true},    // 40 on the first
        {QRect(1000, 300, 317, 389), true},   // on both
        {QRect(1784, 300, 317, 389), true},   // 40 on the second
        {QRect(1785, 300, 317, 389), false}, {QRect(1100, 800, 317, 389), false},  // below both
    };
    for (const Case& c : cases) {
      QCOMPARE(TopEdgeReachable(c.frame.topLeft(), c.frame.size(), areas), c.reachable);
    }
  }
};

}  // namespace tarvenock::testing

QTEST_MAIN(tarvenock::testing::WindowPlaceTest)
#include "window_place_test.moc"
