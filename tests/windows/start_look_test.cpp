// SPDX-License-Identifier: GPL-3.0-or-later
// What the start builds without reading picture files: the program icon, made from pixels decoded
// at build time, and the style whose menu bar icon is read when first drawn; and what it puts off
// until the window shows: the gap display's font. Each must look exactly as what it replaces.

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "settings/kept_tape_place.h"
#include "tape/tape_keeper.h"
#include "tests/support/temp_dir.h"
#include "tests/windows/window_fixture.h"
#include "windows/platform/deferred_icon_style.h"
#include "windows/platform/fonts.h"
#include "windows/platform/program_icon.h"

namespace tarvenock::testing {

class StartLookTest : public QObject {
  Q_OBJECT

 private:
  // The main window as it shows at start, caret steady.
  static QImage StartWindow() {
    WindowFixture fixture;
    fixture.Open();
    return fixture.window->grab().toImage();
  }

 private slots:
  void initTestCase() { QApplication::setCursorFlashTime(0); }

  void theProgramIconHoldsThePicturesOfItsFiles() {
    const QIcon icon = ProgramIcon();
    QCOMPARE(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {64, 64}}));
    for (const int size : {16, 32, 64}) {
      const QImage file(
          QStringLiteral(TARVENOCK_SOURCE_DIR "/windows/icons/tarvenock-%1.png").arg(size));
      QVERIFY(!file.isNull());
      QCOMPARE(icon.pixmap(size, size).toImage(), QPixmap::fromImage(file).toImage());
    }
  }

  // The gap display, empty at start, takes its font once the window is painted, or with its
  // first text if that comes sooner. A gap looks as on a display that had its font from the start:
  // typed once the font came, typed at once, and kept from the last run.
  void theGapLooksAsWithItsFontFromTheStart() {
    enum class Gap { TypedLater, TypedAtOnce, Kept };
    const auto shown = [](Gap gap, bool fontFromTheStart) {
      WindowFixture fixture;
      if (gap == Gap::Kept) {
        TapeState kept;
        kept.text = "7h30\n";
        kept.engine.status = " Result...";
        kept.engine.gapText = " -25h45";
        kept.engine.gapColor = kColorRed;
        WriteFile(KeptTapeFileFor(fixture.Ini()), TapeKeeper(kept).FileText());
      }
      fixture.beforeShow = [&](TCalculette& window) {
        if (fontFromTheStart) {
          window.findChild<QLineEdit*>(QStringLiteral("Ecart"))->setFont(ArialFont(13, true));
        }
        if (gap == Gap::Kept) window.KeepTapeIn(KeptTapeFileFor(fixture.Ini()));
      };
      fixture.Open();
      if (gap == Gap::TypedLater && !QTest::qWaitFor([&] {
            return fixture.Control("Ecart")->testAttribute(Qt::WA_SetFont);
          })) {
        qFatal("the gap display never took its font");
      }
      if (gap != Gap::Kept) {
        QTest::keyClicks(fixture.Tape(), "7h30+1h45");
        QTest::keyClick(fixture.Tape(), Qt::Key_Return);
      }
      if (fixture.Gap() != QStringLiteral(" -25h45")) qFatal("no gap shown");
      return fixture.window->grab().toImage();
    };
    for (const Gap gap : {Gap::TypedLater, Gap::TypedAtOnce, Gap::Kept}) {
      QCOMPARE(shown(gap, false), shown(gap, true));
    }
  }

  // Last: it changes the application's style for good.
  void theDeferredIconStyleLooksAsItsBaseDoes() {
    const QString styleName = QApplication::style()->name();
    const QPalette palette = QApplication::palette();
    const QImage before = StartWindow();

    UseDeferredIconStyle();
    QVERIFY(dynamic_cast<DeferredIconStyle*>(QApplication::style()) != nullptr);
    QCOMPARE(QApplication::palette(), palette);
    QCOMPARE(StartWindow(), before);

    // The menu bar's extension button, drawn when the menus do not fit, shows the base's icon.
    WindowFixture fixture;
    fixture.Open();
    auto* extension =
        fixture.window->menuBar()->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    QVERIFY(extension != nullptr);
    const std::unique_ptr<QStyle> base(QStyleFactory::create(styleName));
    const QIcon expected = base->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    QVERIFY(!extension->icon().isNull());
    QCOMPARE(extension->icon().availableSizes(), expected.availableSizes());
    for (const QSize& size : expected.availableSizes()) {
      QCOMPARE(extension->icon().pixmap(size).toImage(), expected.pixmap(size).toImage());
      QCOMPARE(extension->icon().pixmap(size, QIcon::Disabled).toImage(),
               expected.pixmap(size, QIcon::Disabled).toImage());
    }
  }
};

}  // namespace tarvenock::testing

QTEST_MAIN(tarvenock::testing::StartLookTest)
#include "start_look_test.moc"
