// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of every window against what it is painted on, read from the window's pixels: under
// a light desktop and a dark one, and on panels of colours the user chose. A text on a background
// the program paints must read there whatever the desktop's own text colour is.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <optional>

#include "tests/windows/tool_window_fixture.h"
#include "windows/adapters/qt_choosers.h"
#include "windows/platform/readable_ink.h"
#include "windows/settings_window/settings_window.h"
#include "windows/tools/about_box.h"
#include "windows/tools/conversions_window.h"
#include "windows/tools/duration_window.h"

namespace tarvenock::testing {
namespace {

// A dark desktop's palette, as a dark colour scheme sets it on the application.
QPalette DarkPalette(QPalette palette) {
  palette.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
  palette.setColor(QPalette::WindowText, Qt::white);
  palette.setColor(QPalette::Base, Qt::black);
  palette.setColor(QPalette::AlternateBase, QColor(0x20, 0x20, 0x20));
  palette.setColor(QPalette::Text, Qt::white);
  palette.setColor(QPalette::Button, QColor(0x40, 0x40, 0x40));
  palette.setColor(QPalette::ButtonText, Qt::white);
  palette.setColor(QPalette::ToolTipBase, QColor(0x20, 0x20, 0x20));
  palette.setColor(QPalette::ToolTipText, Qt::white);
  return palette;
}

QString TextOf(const QWidget& control) {
  if (const auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) return button->text();
  if (const auto* group = qobject_cast<const QGroupBox*>(&control)) return group->title();
  // A selected text is on the desktop's own highlight.
  if (const auto* field = qobject_cast<const QLineEdit*>(&control)) {
    return field->hasSelectedText() ? QString() : field->text();
  }
  return QString();
}

// The text of a control against its background in the pixels of its place: the background is the
// place's commonest colour, the text's colour the one that stands out most from it (the core of
// its strokes, where antialiasing leaves the colour whole).
double ContrastIn(const QImage& shot, const QRegion& place) {
  QHash<QRgb, int> counts;
  for (const QRect& rect : place) {
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
      for (int x = rect.left(); x <= rect.right(); ++x) ++counts[shot.pixel(x, y)];
    }
  }
  QRgb background = 0;
  int most = -1;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    if (it.value() > most) {
      most = it.value();
      background = it.key();
    }
  }
  double best = 1;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    best = std::max(best, ContrastRatio(QColor(it.key()), QColor(background)));
  }
  return best;
}

// The texts of a window's shown, enabled controls that do not read on what they are painted on
// (a disabled control is meant to recede).
QStringList UnreadableTexts(QWidget& window) {
  const QImage shot = window.grab().toImage();
  QStringList faults;
  for (QWidget* control : window.findChildren<QWidget*>()) {
    if (control->window() != &window || !control->isVisible() || !control->isEnabled()) continue;
    const QString text = TextOf(*control);
    if (text.trimmed().isEmpty()) continue;
    QRegion place = control->visibleRegion();
    // A label that another control paints over itself in its place (the sign on the tape).
    if (place.isEmpty()) place = control->rect();
    // Buttons and fields: their frames stay out, the text and its ground inside.
    if (qobject_cast<QAbstractButton*>(control) || qobject_cast<QLineEdit*>(control)) {
      place &= control->rect().adjusted(3, 3, -3, -3);
    }
    place.translate(control->mapTo(&window, QPoint(0, 0)));
    place &= shot.rect();
    if (place.isEmpty()) continue;
    const double contrast = ContrastIn(shot, place);
    if (contrast < kReadableContrast) {
      faults << QStringLiteral("%1/%2 \"%3\": %4:1")
                    .arg(window.objectName(), control->objectName(), text)
                    .arg(contrast, 0, 'f', 2);
    }
  }
  return faults;
}

enum class Desktop { Light, Dark };

// A dark blue, and white (the pale calculating area with the yellow sign on it).
constexpr std::uint32_t kDarkBlue = 0x503010;
constexpr std::uint32_t kWhite = 0xFFFFFF;

}  // namespace

class ReadableTextTest : public QObject {
  Q_OBJECT

 private:
  QPalette light_;

  void UseDesktop(Desktop desktop) {
    QApplication::setPalette(desktop == Desktop::Dark ? DarkPalette(light_) : light_);
  }

 private slots:
  void initTestCase() {
    QApplication::setCursorFlashTime(0);
    light_ = QApplication::palette();
  }
  void cleanup() { QApplication::setPalette(light_); }

  void everyTextReadsOnWhatItIsPaintedOn_data() {
    QTest::addColumn<Desktop>("desktop");
    QTest::addColumn<std::optional<std::uint32_t>>("toolsPanels");
    QTest::addColumn<std::optional<std::uint32_t>>("calculatingArea");
    const std::optional<std::uint32_t> stored;  // no settings file: the design's colours
    QTest::newRow("light desktop") << Desktop::Light << stored << stored;
    QTest::newRow("dark desktop") << Desktop::Dark << stored << stored;
    QTest::newRow("light desktop, dark panels, white tape")
        << Desktop::Light << std::optional(kDarkBlue) << std::optional(kWhite);
    QTest::newRow("dark desktop, dark panels, white tape")
        << Desktop::Dark << std::optional(kDarkBlue) << std::optional(kWhite);
    QTest::newRow("dark desktop, white panels") << Desktop::Dark << std::optional(kWhite) << stored;
  }

  void everyTextReadsOnWhatItIsPaintedOn() {
    QFETCH(Desktop, desktop);
    QFETCH(std::optional<std::uint32_t>, toolsPanels);
    QFETCH(std::optional<std::uint32_t>, calculatingArea);
    UseDesktop(desktop);
    WindowFixture f;
    if (toolsPanels || calculatingArea) {
      f.WriteIni("[Colors]\nOutils=" + std::to_string(toolsPanels.value_or(0x80FFFF)) +
                 "\nCalculette=" + std::to_string(calculatingArea.value_or(0)) + "\n");
    }
    f.Open();
    // A subtotal, a gap and the pending operator's sign on show.
    QTest::keyClicks(f.Tape(), "7h30+1h45");
    QTest::keyClick(f.Tape(), Qt::Key_Return);
    QTest::keyClick(f.Tape(), '+');
    QCOMPARE(f.LabelText("Signe").trimmed(), QStringLiteral("+"));
    QStringList faults = UnreadableTexts(*f.window);

    f.window->findChild<QAction*>("APropos1")->trigger();
    faults << UnreadableTexts(*f.window->findChildren<TAboutBox*>().back());
    faults << UnreadableTexts(*OpenByButton<TFormConv>(f, "BitBtnConv"));
    faults << UnreadableTexts(*OpenByButton<TFormDuree>(f, "bitBDuree"));
    f.window->findChild<QAction*>("Prfrences1")->trigger();
    auto* settings = f.window->findChildren<TFormPrefs*>().back();
    auto* pages = Part<QTabWidget>(settings, "PageControl1");
    for (int page = 0; page < pages->count(); ++page) {
      pages->setCurrentIndex(page);
      faults << UnreadableTexts(*settings);
    }
    QVERIFY2(faults.isEmpty(), qPrintable("\n" + faults.join('\n')));
  }

  // The warning that the tape is not kept is the program's red on the desktop's status bar, also
  // after the desktop changed its colours.
  void theNotKeptWarningReadsOnTheStatusBar_data() {
    QTest::addColumn<Desktop>("atStart");
    QTest::addColumn<Desktop>("later");
    QTest::newRow("light desktop") << Desktop::Light << Desktop::Light;
    QTest::newRow("dark desktop") << Desktop::Dark << Desktop::Dark;
    QTest::newRow("light desktop turned dark") << Desktop::Light << Desktop::Dark;
    QTest::newRow("dark desktop turned light") << Desktop::Dark << Desktop::Light;
  }

  void theNotKeptWarningReadsOnTheStatusBar() {
    QFETCH(Desktop, atStart);
    QFETCH(Desktop, later);
    UseDesktop(atStart);
    WindowFixture f;
    f.Open();
    const std::string folder = f.dir.File("state");
    WriteFile(folder, "");  // a file where the folder should be: no write succeeds
    f.window->KeepTapeIn(folder + "/Quorvane.tape");
    QTest::keyClicks(f.Tape(), "7h30");
    QTRY_VERIFY_WITH_TIMEOUT(f.Control("KeptTapeState")->isVisible(), 30000);
    UseDesktop(later);
    QCoreApplication::processEvents();
    const QStringList faults = UnreadableTexts(*f.window);
    QVERIFY2(faults.isEmpty(), qPrintable("\n" + faults.join('\n')));
  }

  // The font chooser's colour button shows the tape's colour: its caption must read on it.
  void theFontColourButtonReadsOnTheColourItShows() {
    QFETCH(Desktop, desktop);
    QFETCH(std::uint32_t, tapeColour);
    UseDesktop(desktop);
    WindowFixture f;
    f.Open();
    QtFontChooser fonts(f.window.get());
    std::optional<QStringList> faults;
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, &faults] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr || !dialog->isVisible()) return;
      // Stopped first: deleted later only, it could fire again on the next test's dialog.
      timer->stop();
      timer->deleteLater();
      faults = UnreadableTexts(*dialog);
      dialog->reject();
    });
    timer->start(10);
    TapeFont start;
    start.color = tapeColour;
    QVERIFY(!fonts.Choose(start).has_value());
    QVERIFY(faults.has_value());
    QVERIFY2(faults->isEmpty(), qPrintable("\n" + faults->join('\n')));
  }
  void theFontColourButtonReadsOnTheColourItShows_data() {
    QTest::addColumn<Desktop>("desktop");
    QTest::addColumn<std::uint32_t>("tapeColour");
    QTest::newRow("light desktop, white") << Desktop::Light << kWhite;
    QTest::newRow("light desktop, dark blue") << Desktop::Light << kDarkBlue;
    QTest::newRow("dark desktop, white") << Desktop::Dark << kWhite;
    QTest::newRow("dark desktop, dark blue") << Desktop::Dark << kDarkBlue;
  }
};

}  // namespace tarvenock::testing

QTEST_MAIN(tarvenock::testing::ReadableTextTest)
#include "readable_text_test.moc"
