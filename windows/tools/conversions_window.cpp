// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/tools/conversions_window.h"

#include <QLineEdit>

#include "hours/conversion.h"
#include "tape/keys.h"
#include "tape/keystroke_filters.h"
#include "windows/platform/qt_text.h"
#include "windows/tools/tool_controls.h"
#include "windows/widgets/glyph_button.h"

namespace tarvenock {

// Converts one value with ConvertHourNotation and shows the result in a read-only field. The input
// is typed or comes from the engine's last line, which FormActivate loads again at each
// activation, dropping the former result. A keystroke or a tape fill makes the convert button
// ready; a conversion turns it off and moves the focus to the close button. The input's keys come
// through WatchKeys, and clicks on convert and clear run behind Guard.
TFormConv::TFormConv(const WindowContext& context)
    : ToolWindow(context, "FormConv", tr("Conversions"), kClientSize, StackTier::AboveProgram) {
  ToolBevel(this, "Bevel1", QRect(4, 4, 105, 105));
  AddTextControl(this, "Label1", tr("Convert :"), QPoint(16, 12), ToolCaptionLook());
  toConvert_ = ToolField(this, "ToConvert", tr("Convert"), QRect(14, 29, 85, 21));
  AddTextControl(this, "Label2", tr("Result :"), QPoint(16, 60), ToolCaptionLook());
  converti_ = ToolField(this, "Converti", tr("Result"), QRect(14, 77, 85, 21));
  converti_->setReadOnly(true);
  converti_->setFocusPolicy(Qt::ClickFocus);  // not a tab stop
  // A read-only line edit's own menu, Copy and Select All: the result can be copied by mouse.
  converti_->setContextMenuPolicy(Qt::DefaultContextMenu);

  bitFermer_ =
      new GlyphButton(this, "bitFermer", Glyph::Close, tr("Close the dialog"), QPoint(116, 83));
  bitConv_ =
      new GlyphButton(this, "bitConv", Glyph::Convert, tr("Launch conversion"), QPoint(116, 3));
  bitConv_->setEnabled(false);
  bitConv_->setFocusPolicy(Qt::ClickFocus);  // not a tab stop
  bitClear_ = new GlyphButton(this, "bitClear", Glyph::Clear, tr("Clear all"), QPoint(116, 29));
  bitClear_->setEnabled(false);

  setTabOrder(toConvert_, converti_);
  setTabOrder(converti_, bitFermer_);
  setTabOrder(bitFermer_, bitConv_);
  setTabOrder(bitConv_, bitClear_);

  connect(bitConv_, &QPushButton::clicked, this, [this] { Guard([this] { bitConvClick(); }); });
  connect(bitClear_, &QPushButton::clicked, this, [this] { Guard([this] { bitClearClick(); }); });
  connect(bitFermer_, &QPushButton::clicked, this, &TFormConv::bitFermerClick);
  WatchKeys(toConvert_, [this](char32_t key) { return ToConvertKeyPress(key); });
  // Finds the push buttons among the children and creates the object behind buttons(), so it must
  // come after the buttons are made and before the first MakeConvDefault.
  FinishControls();
  toConvert_->setFocus();
}

TFormConv* TFormConv::BitBtn4Click(const WindowContext& context) {
  const std::optional<std::string> lastLine = context.engine->LastLine();
  auto* window = new TFormConv(context);
  if (lastLine) window->FillFromTape(*lastLine);
  window->OpenBesideMainWindow(kOffset);
  context.display->FocusTape();
  return window;
}

void TFormConv::FillFromTape(const std::string& lastLine) {
  toConvert_->setText(ToQString(lastLine));
  MakeConvDefault();
}

void TFormConv::MakeConvDefault() {
  bitConv_->setEnabled(true);
  buttons().SetDefault(bitConv_);
}

void TFormConv::FormActivate() {
  const std::optional<std::string> lastLine = context().engine->LastLine();
  if (lastLine) {
    FillFromTape(*lastLine);
    converti_->clear();
  } else {
    bitClearClick();
  }
}

KeyOutcome TFormConv::ToConvertKeyPress(char32_t key) {
  // Mapped first, so that the tests below and the filter both see the key that the settings give.
  key = PadKey(*context().settings, key);
  // Both keys launch the conversion and are suppressed, so that no = lands in the input.
  if (key == keys::kEnter || key == U'=') {
    bitConvClick();
    return KeyOutcome::Suppressed();
  }
  const KeyOutcome outcome = FilterKey(key);
  MakeConvDefault();  // also when the filter refused the character
  return outcome;
}

void TFormConv::bitConvClick() {
  if (toConvert_->text().isEmpty()) {
    dialogs().Show(DialogKind::Custom, kNothingToConvert, DialogButtons::Ok,
                   DialogPosition::Beside(Left(), Top(), kMessageOffset));
    toConvert_->setFocus();
    return;
  }
  const std::string result = ConvertHourNotation(ToStdString(toConvert_->text()));
  converti_->setText(ToQString(result));
  // Brings the start of a result wider than the field into view.
  converti_->setCursorPosition(0);
  // The button gives up Enter before it is disabled; the next character typed or tape fill gives
  // it back through MakeConvDefault.
  buttons().SetDefault(bitConv_, false);
  bitConv_->setEnabled(false);
  bitClear_->setEnabled(true);
  bitFermer_->setFocus();
}

// Leaves bitConv_ as it is: a conversion launched on the emptied field ends in the message of
// bitConvClick.
void TFormConv::bitClearClick() {
  toConvert_->clear();
  converti_->clear();
  bitClear_->setEnabled(false);
  toConvert_->setFocus();
}

void TFormConv::bitFermerClick() { Release(); }

}  // namespace tarvenock
