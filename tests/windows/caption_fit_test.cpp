// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of every window fits: each window is opened as a user opens it, and every label,
// button, check box, radio button, group title and tab of it is measured with its own font and the
// style's margins. A text must fit inside its control, inside the frame or panel around it, and
// keep clear of every control beside it. The test runs at the scales and in the languages its CMake
// entries give it (QT_SCALE_FACTOR, LANG): the windows' texts in each translated language under its
// locale, with its long dates and the decimal comma.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <cmath>

#include "tests/windows/tool_window_fixture.h"
#include "windows/platform/fonts.h"
#include "windows/platform/translations.h"
#include "windows/settings_window/settings_window.h"
#include "windows/tools/about_box.h"
#include "windows/tools/conversions_window.h"
#include "windows/tools/duration_window.h"

namespace tarvenock::testing {
namespace {

// The clear space, in device-independent pixels, that a text keeps from the controls beside it
// and from the edge of what holds it.
constexpr int kClearance = 2;

// The text as the control shows it: "&&" is one ampersand, a single "&" marks a shortcut letter.
QString Shown(QString text) {
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove(QLatin1Char('&'));
  text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  return text;
}

int Advance(const QFont& font, const QString& text) {
  return static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
}

// Where a control draws its text, in its parent's coordinates, and the room the control has for
// it; an empty room means a text with nothing to measure.
struct TextPlace {
  QRect text;
  QRect room;
};

TextPlace PlaceOf(const QLabel& label) {
  const QRect room = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(),
                                                   -label.margin());
  const QFontMetricsF metrics(label.font());
  QRect text;
  if (label.wordWrap()) {
    text = metrics
               .boundingRect(room, static_cast<int>(label.alignment()) | Qt::TextWordWrap,
                             label.text())
               .toAlignedRect();
  } else {
    const QString shown = label.buddy() != nullptr ? Shown(label.text()) : label.text();
    text = QStyle::alignedRect(label.layoutDirection(), label.alignment(),
                               QSize(Advance(label.font(), shown), qCeil(metrics.height())), room);
    // Blanks around a caption take room but draw nothing: a neighbour may stand under them.
    const QString ink = shown.trimmed();
    const int before = static_cast<int>(shown.indexOf(ink));
    const int after = static_cast<int>(shown.size() - before - ink.size());
    text.adjust(Advance(label.font(), shown.left(before)), 0,
                -Advance(label.font(), shown.right(after)), 0);
  }
  return {text.translated(label.pos()), room.translated(label.pos())};
}

// A check box or radio button draws its text in the style's contents rectangle, after the
// indicator and its spacing.
TextPlace PlaceOf(const QAbstractButton& box, QStyle::SubElement contents) {
  QStyleOptionButton option;
  option.initFrom(&box);
  option.text = box.text();
  const QRect room = box.style()->subElementRect(contents, &option, &box);
  const QRect text(room.left(), room.top(), Advance(box.font(), Shown(box.text())), room.height());
  return {text.translated(box.pos()), room.translated(box.pos())};
}

// A push button centres its icon and text inside its frame and the style's button margins.
TextPlace PlaceOf(const QPushButton& button) {
  const QStyle* style = button.style();
  const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button) / 2 +
                     style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
  const QRect room = button.rect().adjusted(margin, 0, -margin, 0);
  int width = Advance(button.font(), Shown(button.text()));
  if (!button.icon().isNull()) width += button.iconSize().width() + 4;
  const QRect text = QStyle::alignedRect(button.layoutDirection(), Qt::AlignCenter,
                                         QSize(width, room.height()), room);
  return {text.translated(button.pos()), room.translated(button.pos())};
}

std::optional<TextPlace> PlaceOf(const QWidget& control) {
  if (const auto* label = qobject_cast<const QLabel*>(&control)) {
    if (label->text().isEmpty()) return std::nullopt;
    return PlaceOf(*label);
  }
  if (const auto* box = qobject_cast<const QCheckBox*>(&control)) {
    if (box->text().isEmpty()) return std::nullopt;
    return PlaceOf(*box, QStyle::SE_CheckBoxContents);
  }
  if (const auto* radio = qobject_cast<const QRadioButton*>(&control)) {
    if (radio->text().isEmpty()) return std::nullopt;
    return PlaceOf(*radio, QStyle::SE_RadioButtonContents);
  }
  if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
    if (button->text().isEmpty()) return std::nullopt;
    return PlaceOf(*button);
  }
  return std::nullopt;
}

QString NameOf(const QWidget& control) {
  QString name = control.objectName();
  if (name.isEmpty()) name = QString::fromLatin1(control.metaObject()->className());
  const QWidget* window = control.window();
  return window->objectName() + "/" + name;
}

// Every fault of one control's text, one line each.
QStringList FaultsOf(const QWidget& control, const TextPlace& place) {
  QStringList faults;
  const QString name = NameOf(control);
  const auto describe = [](const QRect& r) {
    return QStringLiteral("[%1..%2, %3..%4]")
        .arg(r.left())
        .arg(r.right())
        .arg(r.top())
        .arg(r.bottom());
  };
  if (!place.room.contains(place.text)) {
    faults << name + ": text " + describe(place.text) + " is cut by its control " +
                  describe(place.room);
  }
  const QWidget* parent = control.parentWidget();
  const QRect inside = parent->contentsRect().adjusted(kClearance, 0, -kClearance, 0);
  if (!inside.contains(QRect(place.text.left(), inside.top(), place.text.width(), 1))) {
    faults << name + ": text " + describe(place.text) + " leaves " + NameOf(*parent) + " " +
                  describe(inside);
  }
  const QRect clear = place.text.adjusted(-kClearance, 0, kClearance, 0);
  for (const QObject* object : parent->children()) {
    const auto* other = qobject_cast<const QWidget*>(object);
    if (other == nullptr || other == &control || !other->isVisible() || other->isWindow()) continue;
    const QRect there = other->geometry();
    if (there.contains(control.geometry())) {
      // A frame around the control: the text stays inside its lines.
      const auto* frame = qobject_cast<const QFrame*>(other);
      const int line = frame != nullptr ? frame->frameWidth() : 0;
      if (!there.adjusted(line, line, -line, -line).contains(clear)) {
        faults << name + ": text " + describe(place.text) + " touches the frame " + NameOf(*other) +
                      " " + describe(there);
      }
    } else if (clear.intersects(there)) {
      faults << name + ": text " + describe(place.text) + " touches " + NameOf(*other) + " " +
                    describe(there);
    }
  }
  return faults;
}

// A group box's title and a tab bar's captions, which are no controls of their own.
QStringList TitleFaultsOf(const QWidget& control) {
  QStringList faults;
  if (const auto* group = qobject_cast<const QGroupBox*>(&control)) {
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect frame = group->rect();
    const int width = Advance(group->font(), Shown(group->title()));
    // The title is drawn from a short indent inside the frame's corner.
    const QRect label = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                       QStyle::SC_GroupBoxLabel, group);
    if (label.left() + width + kClearance > frame.right()) {
      faults << NameOf(control) + ": title is cut by its frame";
    }
  }
  if (const auto* tabs = qobject_cast<const QTabBar*>(&control)) {
    const int room = tabs->parentWidget()->width();
    const int need = tabs->sizeHint().width();
    if (need > room) {
      faults << NameOf(control) +
                    QStringLiteral(": the tabs need %1 pixels, there are %2").arg(need).arg(room);
    }
    for (int i = 0; i < tabs->count(); ++i) {
      if (tabs->tabRect(i).width() < Advance(tabs->font(), Shown(tabs->tabText(i)))) {
        faults << NameOf(control) + ": tab " + tabs->tabText(i) + " is cut";
      }
    }
  }
  return faults;
}

QStringList FaultsOfWindow(const QWidget& window) {
  QStringList faults;
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    // A control of another window, on a page not shown or hidden itself shows no text.
    if (control->window() != &window || !control->isVisible()) continue;
    if (const std::optional<TextPlace> place = PlaceOf(*control)) {
      faults << FaultsOf(*control, *place);
    }
    faults << TitleFaultsOf(*control);
  }
  return faults;
}

// The widest long date of a year in the locale, so that the menu bar is measured on its worst day.
QString WidestDate(const QFont& font) {
  QString widest;
  for (QDate day(2025, 1, 1); day.year() == 2025; day = day.addDays(1)) {
    const QString text = QLocale().toString(day, QLocale::LongFormat);
    if (Advance(font, text) > Advance(font, widest)) widest = text;
  }
  return widest;
}

// The menu bar's menus and the date at its right end, each whole and apart.
QStringList MenuBarFaults(QMenuBar& bar) {
  QStringList faults;
  auto* date = qobject_cast<QLabel*>(bar.cornerWidget(Qt::TopRightCorner));
  if (date == nullptr) return {"no date in the menu bar"};
  date->setText(WidestDate(date->font()));
  // The bar lays its corner widget out again at its next resize.
  bar.resize(bar.width() - 1, bar.height());
  bar.resize(bar.width() + 1, bar.height());
  const QRect dateText =
      QStyle::alignedRect(date->layoutDirection(), date->alignment(),
                          QSize(Advance(date->font(), date->text()), date->height()),
                          date->contentsRect())
          .translated(date->pos());
  if (!date->geometry().contains(dateText) || dateText.right() > bar.rect().right()) {
    faults << "the date " + date->text() + " is cut";
  }
  for (QAction* menu : bar.actions()) {
    const QRect item = bar.actionGeometry(menu);
    if (item.isEmpty() || item.right() + kClearance > dateText.left()) {
      faults << "the menu " + Shown(menu->text()) + " does not stand clear of the date " +
                    date->text();
    }
  }
  return faults;
}

}  // namespace

class CaptionFitTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // The program's font for everything, as it sets it at start.
    QApplication::setFont(WindowFont());
    // The texts in the environment's language, as the program shows them.
    const QString language = InstallTranslations();
    const QString asked = QLocale::languageToCode(QLocale().language());
    QCOMPARE(language, asked == QStringLiteral("C") ? QString() : asked);
  }

  void everyTextOfEveryWindowFits() {
    WindowFixture f;
    f.Open();
    QStringList faults = FaultsOfWindow(*f.window);
    faults << MenuBarFaults(*f.window->menuBar());

    f.window->findChild<QAction*>("APropos1")->trigger();
    faults << FaultsOfWindow(*f.window->findChildren<TAboutBox*>().back());
    faults << FaultsOfWindow(*OpenByButton<TFormConv>(f, "BitBtnConv"));
    faults << FaultsOfWindow(*OpenByButton<TFormDuree>(f, "bitBDuree"));
    f.window->findChild<QAction*>("Prfrences1")->trigger();
    auto* settings = f.window->findChildren<TFormPrefs*>().back();
    // Each page laid out as it is when shown.
    auto* pages = Part<QTabWidget>(settings, "PageControl1");
    for (int page = 0; page < pages->count(); ++page) {
      pages->setCurrentIndex(page);
      faults << FaultsOfWindow(*settings);
    }
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable("\n" + faults.join('\n')));
  }
};

}  // namespace tarvenock::testing

QTEST_MAIN(tarvenock::testing::CaptionFitTest)
#include "caption_fit_test.moc"
