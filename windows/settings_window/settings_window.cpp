// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/settings_window/settings_window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QSignalBlocker>
#include <QTabWidget>

#include "settings/look_settings.h"
#include "settings/tape_font.h"
#include "windows/adapters/tape_font_qt.h"
#include "windows/platform/fonts.h"
#include "windows/platform/platform_colour.h"
#include "windows/platform/window_place.h"
#include "windows/tools/tool_controls.h"
#include "windows/widgets/paired_radio.h"
#include "windows/widgets/text_control.h"

namespace tarvenock {
namespace {

QWidget* AddPage(QTabWidget* pages, const char* name, const QString& caption) {
  auto* page = new QWidget(pages);
  page->setObjectName(QString::fromLatin1(name));
  page->setAccessibleName(caption.trimmed());
  pages->addTab(page, caption);
  return page;
}

}  // namespace

TFormPrefs::TFormPrefs(const WindowContext& context)
    : ToolWindow(context, "FormPrefs", tr("Settings"), kClientSize, StackTier::AboveOwner),
      options_(*context.settings),
      pageControl1_(new QTabWidget(this)) {
  setFont(WindowFont());
  pageControl1_->setObjectName(QStringLiteral("PageControl1"));
  pageControl1_->setGeometry(-1, 0, 198, 181);
  // The three captions fit side by side in the page control's width only with narrow margins.
  pageControl1_->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 2px 4px; }"));
  pageControl1_->setUsesScrollButtons(false);

  QWidget* colours = AddPage(pageControl1_, "TabCouleurs", tr("Colors/Font "));
  ToolBevel(colours, "Bevel1", QRect(12, 16, 157, 121));
  actionBoxes_[0] = AddActionBox(colours, "cbCouleurCalc", tr("Calculating area..."),
                                 QRect(28, 36, 133, 17), &TFormPrefs::ChooseCalcAreaColor);
  actionBoxes_[1] = AddActionBox(colours, "cbCouleurOutils", tr("Tools panels..."),
                                 QRect(28, 68, 121, 17), &TFormPrefs::ChooseToolsPanelsColor);
  actionBoxes_[2] = AddActionBox(colours, "cbPolice", tr("Calculator's font..."),
                                 QRect(28, 100, 137, 17), &TFormPrefs::ChooseTapeFont);

  QWidget* formats = AddPage(pageControl1_, "TabFormats", tr("Formats "));
  auto* group = new QGroupBox(tr("Numbers display"), formats);
  group->setObjectName(QStringLiteral("GroupBox1"));
  group->setGeometry(12, 11, 157, 65);
  radioStandard_ = AddTextControl<PairedRadioButton>(group, "RadioStandard", tr("Standard"),
                                                     QRect(16, 20, 93, 17));
  radioDecimales_ = AddTextControl<PairedRadioButton>(
      group, "RadioDecimales", tr("2 decimal places"), QRect(16, 40, 113, 17));
  ToolBevel(formats, "Bevel3", QRect(12, 82, 157, 55));
  // "&&" shows one ampersand: a single one would mark a shortcut letter.
  forcerTiers_ =
      AddTextControl<QCheckBox>(formats, "ForcerTiers", tr("Precisions 1/3 && 2/3"),
                                QRect(28, 91, 129, 17), {.spokenName = tr("Precisions 1/3 & 2/3")});
  checkPad_ =
      AddTextControl<QCheckBox>(formats, "CheckPad", tr("Virtual numpad"), QRect(28, 112, 133, 17));

  QWidget* defaults = AddPage(pageControl1_, "TabDefaut", tr(" Default  "));
  ToolBevel(defaults, "Bevel2", QRect(12, 16, 157, 121));
  actionBoxes_[3] = AddActionBox(defaults, "cbDefautCalc", tr("Calculating area"),
                                 QRect(28, 36, 117, 17), &TFormPrefs::ResetCalcAreaColors);
  actionBoxes_[4] = AddActionBox(defaults, "cbDefautOutils", tr("Tools panels"),
                                 QRect(28, 68, 121, 17), &TFormPrefs::ResetToolsPanelsColors);
  actionBoxes_[5] = AddActionBox(defaults, "cbDefautPolice", tr("Calculator's font"),
                                 QRect(28, 100, 133, 17), &TFormPrefs::ResetTapeFont);
  pageControl1_->setCurrentIndex(0);

  AddOkButton(QRect(208, 28, 75, 25));

  // The option controls' design state, then their changes, whoever makes them.
  ShowOptions();
  const auto follow = [this](QAbstractButton* control, OptionBox box) {
    connect(control, &QAbstractButton::toggled, this,
            [this, box](bool state) { OptionChanged(box, state); });
  };
  follow(radioStandard_, OptionBox::RadioStandard);
  follow(radioDecimales_, OptionBox::RadioDecimales);
  follow(forcerTiers_, OptionBox::ForcerTiers);
  follow(checkPad_, OptionBox::CheckPad);

  FinishControls();
  FormCreate();
}

QCheckBox* TFormPrefs::AddActionBox(QWidget* page, const char* name, const QString& text,
                                    QRect place, void (TFormPrefs::*action)()) {
  auto* box = AddTextControl<QCheckBox>(page, name, text, place);
  // Every change of the mark that the user makes, by a click, the space bar or a screen reader's
  // toggle action; FormShow unmarks the boxes with their signals blocked.
  connect(box, &QCheckBox::toggled, this,
          [this, action] { Guard([this, action] { (this->*action)(); }); });
  return box;
}

TFormPrefs* TFormPrefs::Prfrences1Click(const WindowContext& context) {
  auto* window = new TFormPrefs(context);
  window->OpenBesideMainWindow(kOffset);
  return window;
}

void TFormPrefs::FormCreate() {
  // Every settings window's messages go from the place that the newest one is given.
  if (context().settingsPlace != nullptr) {
    *context().settingsPlace = FrameCorner(*context().mainWindow) + kOffset;
  }
  // A failed write shows the error box; the controls not set yet keep their state.
  Guard([this] { options_.ReadFromFile(); });
  ShowOptions();
}

void TFormPrefs::showEvent(QShowEvent* event) {
  // Qt shows a window again when it comes back from being minimised: FormShow is the first one's.
  if (!shownOnce_) {
    shownOnce_ = true;
    FormShow();
  }
  ToolWindow::showEvent(event);
}

void TFormPrefs::FormShow() {
  for (QCheckBox* box : actionBoxes_) {
    const QSignalBlocker blocker(box);
    box->setChecked(false);
  }
}

void TFormPrefs::OptionChanged(OptionBox box, bool state) {
  // The program shows the options with the signals blocked, so this is the user's change. A radio
  // button that goes off is the other one of the pair being selected, whose own change follows.
  const bool radio = box == OptionBox::RadioStandard || box == OptionBox::RadioDecimales;
  if (radio && !state) return;
  Guard([&] { options_.Set(box, state); });
  ShowOptions();
}

void TFormPrefs::ShowOptions() {
  {
    // Selecting one button of the pair unselects the other: neither may report it.
    const QSignalBlocker standard(radioStandard_);
    const QSignalBlocker decimales(radioDecimales_);
    radioStandard_->SetSelected(options_.State(OptionBox::RadioStandard));
    radioDecimales_->SetSelected(options_.State(OptionBox::RadioDecimales));
  }
  const auto show = [this](QAbstractButton* control, OptionBox box) {
    const QSignalBlocker blocker(control);
    control->setChecked(options_.State(box));
  };
  show(forcerTiers_, OptionBox::ForcerTiers);
  show(checkPad_, OptionBox::CheckPad);
}

DialogPosition TFormPrefs::DialogPlace() const {
  const QPoint place = context().settingsPlace != nullptr ? *context().settingsPlace : QPoint();
  return SettingsDialogPosition(place.x(), place.y());
}

void TFormPrefs::ChooseTapeFont() {
  MainWindowLook& look = *context().look;
  const int ppi = context().mainWindow->logicalDpiY();
  const TapeFont start =
      TapeFontOf(look.ShownTapeFont(), PlatformFromColor(look.ShownTapeColor()), ppi);
  const std::optional<TapeFont> chosen = context().fontChooser->Choose(start);
  if (!chosen) return;
  look.SetTapeFont(TapeFontAsChosen(*chosen, look.ShownTapeFont()),
                   ColorFromPlatform(chosen->color));
  const Settings& file = *context().settings;
  SaveIfConfirmed(dialogs(), DialogPlace(), [&] { WriteTapeFont(file, *chosen); });
}

void TFormPrefs::ChooseCalcAreaColor() {
  MainWindowLook& look = *context().look;
  ColorChooser& chooser = *context().colorChooser;
  chooser.Load(look.CalcAreaColor());
  const std::optional<std::uint32_t> chosen = chooser.Run();
  if (!chosen) return;
  look.SetCalcAreaColor(*chosen);
  const Settings& file = *context().settings;
  SaveIfConfirmed(dialogs(), DialogPlace(), [&] { WriteCalcAreaColor(file, *chosen); });
}

void TFormPrefs::ChooseToolsPanelsColor() {
  // Not loaded: the chooser starts from the colour it holds.
  const std::optional<std::uint32_t> chosen = context().colorChooser->Run();
  if (!chosen) return;
  context().look->SetToolsPanelsColor(*chosen);
  const Settings& file = *context().settings;
  SaveIfConfirmed(dialogs(), DialogPlace(), [&] { WriteToolsPanelsColor(file, *chosen); });
}

void TFormPrefs::ResetTapeFont() {
  MainWindowLook& look = *context().look;
  const TapeFont font = DefaultTapeFont();
  look.SetTapeFont(TapeFontAsChosen(font, look.ShownTapeFont()), ColorFromPlatform(font.color));
  WriteDefaultTapeFont(*context().settings);
}

void TFormPrefs::ResetCalcAreaColors() {
  context().look->SetCalcAreaColor(kDefaultCalcAreaColor);
  WriteDefaultCalcAreaColor(*context().settings);
}

void TFormPrefs::ResetToolsPanelsColors() {
  context().look->SetToolsPanelsColor(kDefaultToolsPanelsColor);
  WriteDefaultToolsPanelsColor(*context().settings);
}

}  // namespace tarvenock
