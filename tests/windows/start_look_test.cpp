// SPDX-License-Identifier: GPL-3.0-or-later
// What the start builds without reading picture files: the program icon, made from pixels decoded
// at build time, and the style whose menu bar icon is read when first drawn. Both must look exactly
// as what they replace.

#include <QApplication>
#include <QMenuBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "tests/windows/window_fixture.h"
#include "windows/platform/deferred_icon_style.h"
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
