// SPDX-License-Identifier: GPL-3.0-or-later
#include "tape/tape_engine.h"

#include <utility>

#include "common/utf8.h"
#include "hours/decimal_separator.h"
#include "hours/hour_text.h"
#include "hours/operands.h"
#include "settings/option_flags.h"
#include "tape/keys.h"
#include "tape/keystroke_filters.h"

namespace tarvenock {

namespace {

// The hidden markers' values. They are set with assign(1, c): GCC 12 at -O2 warns falsely
// (-Wrestrict) about assigning these views to a string.
constexpr std::string_view kPercentMarker = "%";
constexpr std::string_view kTypedMarker = "C";

// Undo restores the previous step only on tapes up to this many lines.
constexpr int kUndoLineLimit = 500;

const std::string kPlus = "+";
const std::string kMinus = "-";
const std::string kTimesSign = utf8::Encode(keys::kTimes);
const std::string kDivideSign = utf8::Encode(keys::kDivide);

}  // namespace

TapeEngine::TapeEngine(TapeLines& tape, CalculatorDisplay& display, MessageDialogs& dialogs,
                       Settings settings)
    : tape_(tape), display_(display), dialogs_(dialogs), settings_(std::move(settings)) {}

TapeEngine::HeldFlags::HeldFlags(TapeEngine& engine) : engine_(engine) {
  const Settings& file = engine.settings_;
  engine_.held_ = Flags{SettingThirds(file), SettingTwoDecimals(file), SettingGaps(file),
                        SettingVirtualPad(file)};
}

bool TapeEngine::Thirds() const { return held_ ? held_->thirds : SettingThirds(settings_); }

bool TapeEngine::TwoDecimals() const {
  return held_ ? held_->twoDecimals : SettingTwoDecimals(settings_);
}

bool TapeEngine::Gaps() const { return held_ ? held_->gaps : SettingGaps(settings_); }

bool TapeEngine::VirtualPad() const {
  return held_ ? held_->virtualPad : SettingVirtualPad(settings_);
}

void TapeEngine::SetKeys(std::string_view keys) { keys_ = keys; }

EngineState TapeEngine::Snapshot() const {
  EngineState state;
  state.status = display_.Status();
  state.sign = display_.Sign();
  state.subtotal = display_.Subtotal();
  state.gapText = display_.GapText();
  state.gapColor = display_.GapColor();
  state.pourCent = pourCent_;
  state.keys = keys_;
  state.prevSubtotal = prevSubtotal_;
  state.prevSign = prevSign_;
  state.percentErrorRaised = percentErrorRaised_;
  state.operandErrorRaised = operandErrorRaised_;
  return state;
}

void TapeEngine::Restore(const EngineState& state) {
  display_.SetStatus(state.status);
  display_.SetSign(state.sign);
  display_.SetSubtotal(state.subtotal);
  display_.SetGapColor(state.gapColor);
  display_.SetGapText(state.gapText);
  pourCent_ = state.pourCent;
  keys_ = state.keys;
  prevSubtotal_ = state.prevSubtotal;
  prevSign_ = state.prevSign;
  percentErrorRaised_ = state.percentErrorRaised;
  operandErrorRaised_ = state.operandErrorRaised;
}

std::optional<std::string> TapeEngine::LastLine() const {
  if (tape_.Text().empty()) return std::nullopt;
  return tape_.GetLine(tape_.LineCount() - 1);
}

void TapeEngine::SendToEntryLine(std::string_view text) {
  tape_.PutLine(tape_.LineCount(), text);  // no entry line: nothing changes
  keys_.assign(1, 'C');
}

char32_t TapeEngine::FormKeyPress(char32_t key) {
  if (VirtualPad()) key = VirtualPadKey(key);
  if (key != U'*' && key != U'+' && key != U'-' && key != U'/') keys_.assign(1, 'C');
  return key;
}

char32_t TapeEngine::DonneesKeyPress(char32_t key) {
  const int c = tape_.LineCount();
  if (VirtualPad()) key = VirtualPadKey(key);

  switch (key) {
    case keys::kBackspace:
      keys_.clear();
      return key;

    case keys::kEnter:
    case U'=':
      if (display_.Sign().empty()) {
        display_.SetStatus(" Ready...");
        key = keys::kEnter;  // "=" too types a line break
        display_.SetSubtotal("");
        display_.SetGapText("");
        keys_.clear();
        return key;
      }
      key = keys::kNone;
      if (pourCent_ == kPercentMarker) {
        ComputePercent();
        return key;
      }
      ApplyPending();
      if (RefusalRaised()) {
        ClearRefusalFlags();
        return key;
      }
      display_.SetStatus(" Result...");
      WriteResult();
      key = keys::kBackspace;  // removes the line break after the result
      display_.SetSign("");
      return key;

    case keys::kEscape:
      ClearLast();
      return key;

    case U'%':
      pourCent_.assign(1, '%');
      return key;

    case U'*':
      display_.SetStatus(" Multiplying...");
      key = keys::kTimes;
      keys_.clear();
      PushOperator(key);
      return key;

    case U'+':
      display_.SetStatus(" Adding...");
      keys_.clear();
      PushOperator(key);
      return key;

    case U'-':
      if (keys_ == kTypedMarker) {
        display_.SetStatus(" Subtracting...");
        PushOperator(key);
        keys_.clear();
        return key;
      }
      // Nothing typed since the last operator: the minus sign of a new operand, written into the
      // entry line when there is one.
      tape_.PutLine(c, "-");
      key = keys::kNone;
      display_.SetStatus("");
      return key;

    case U'/':
      display_.SetStatus(" Dividing...");
      key = keys::kDivide;
      keys_.clear();
      PushOperator(key);
      return key;

    default:
      return FilterEntryChar(key, dialogs_, display_.WindowLeft(), display_.WindowTop());
  }
}

void TapeEngine::BitBtn2Click() { ClearLast(); }

void TapeEngine::BitBtn3Click() {
  tape_.Clear();
  display_.SetSign("");
  display_.SetSubtotal("");
  display_.SetGapText("");
  pourCent_.clear();
  display_.SetStatus(" Once more...");
  keys_.clear();
  display_.FocusTape();
}

void TapeEngine::PushOperator(char32_t& key) {
  const std::string sign = utf8::Encode(key);
  const std::string pending = display_.Sign();
  if (pending.empty() || pending == sign) {
    display_.SetSign(sign);
    key = keys::kNone;
    ApplyPending();
    if (RefusalRaised()) ClearRefusalFlags();
  } else {
    ApplyPending();  // with the operator that was pending
    display_.SetSign(sign);
    key = keys::kNone;
    if (RefusalRaised()) {
      display_.SetSign(prevSign_);
      ClearRefusalFlags();
    }
  }
}

void TapeEngine::ApplyPending() {
  const std::string operand = tape_.GetLine(tape_.LineCount() - 1);
  const std::string subtotal = display_.Subtotal();
  prevSubtotal_ = subtotal;
  prevSign_ = display_.Sign();

  if (subtotal.empty()) {
    StartSubtotal();
    RefreshGap();
    return;
  }

  EchoOperand();

  const std::string sign = display_.Sign();
  if (sign == kPlus || sign == kMinus) {
    const std::string r =
        sign == kPlus ? AddOperands(subtotal, operand) : SubtractOperands(subtotal, operand);
    if (r.empty()) {
      Refuse(refusal::kInvalidData, refusal::kInvalidDataX);
      return;
    }
    display_.SetSubtotal(FormatResult(r));
  } else if (sign == kTimesSign) {
    std::string r = MultiplyOperands(subtotal, operand);
    if (r.empty()) {
      Refuse(refusal::kHoursByHours, refusal::kHoursByHoursX);
      return;
    }
    if (Thirds() && IsThirdsMultiplier(operand)) {
      r = MultiplyOperands(subtotal, ForceThirds(operand));
    }
    display_.SetSubtotal(FormatResult(r));
  } else if (sign == kDivideSign) {
    if (pourCent_ == kPercentMarker) {
      ClearLast();
      percentErrorRaised_ = ShowRefusal(refusal::kPercentDivision, refusal::kPercentDivisionX);
      pourCent_.clear();
      return;
    }
    // No refusal exists for a division: the quotient is taken as it comes.
    display_.SetSubtotal(FormatResult(DivideOperands(subtotal, operand)));
  }

  RefreshGap();
}

void TapeEngine::StartSubtotal() {
  const int n = tape_.LineCount();
  tape_.PutLine(n - 1, FormatResult(tape_.GetLine(n - 1)));
  tape_.AppendLine("");
  display_.SetSubtotal(tape_.GetLine(n - 1));
}

void TapeEngine::EchoOperand() {
  const int n = tape_.LineCount();
  tape_.PutLine(n - 1, display_.Sign() + FormatResult(tape_.GetLine(n - 1)));
  tape_.AppendLine("");
}

void TapeEngine::WriteResult() {
  const std::string r = FormatResult(display_.Subtotal());
  tape_.AppendLine(kRuleLine);
  tape_.AppendLine(r);
  display_.SetSubtotal("");
}

void TapeEngine::ClearLast() {
  const int n = tape_.LineCount();
  tape_.DeleteLine(n - 1);
  if (n == 1) {
    display_.SetStatus(" Start again !...");
    display_.SetSubtotal("");
    display_.SetSign("");
    display_.FocusTape();
  } else if (n >= 2 && n <= kUndoLineLimit) {
    display_.SetSubtotal(prevSubtotal_);
    display_.SetSign(prevSign_);
    if (prevSign_ == kPlus) {
      display_.SetStatus(" Adding...");
    } else if (prevSign_ == kMinus) {
      display_.SetStatus(" Subtracting...");
    } else if (prevSign_ == kTimesSign) {
      display_.SetStatus(" Multiplying...");
    } else if (prevSign_ == kDivideSign) {
      display_.SetStatus(" Dividing...");
    }
    display_.FocusTape();
  }
  keys_.clear();
}

void TapeEngine::RefreshGap() {
  const std::string s = display_.Subtotal();
  if (!IsHourText(s)) return;
  if (!Gaps()) return;
  const std::string b = display_.BaseTime();
  if (b.empty()) return;
  std::string gap = " ";
  gap += SubtractOperands(s, b);
  display_.SetGapText(gap);
  display_.SetGapColor(utf8::At(gap, 1) == U'-' ? kColorRed : kColorLime);
}

std::string TapeEngine::FormatResult(std::string_view text) const {
  if (IsHourText(text)) return NormalizeHourText(text);
  if (!TwoDecimals()) return std::string(text);

  const std::u32string chars = utf8::Decode(text);
  const char32_t separator = DecimalSeparator();
  const std::size_t found = chars.find(separator);
  if (found == std::u32string::npos) return std::string(text) + utf8::Encode(separator) + "00";
  const std::size_t p = found + 1;  // counted from 1
  if (chars.size() - p == 1) return std::string(text) + "0";
  return utf8::Prefix(text, p + 2);  // a text ending with the separator stays whole
}

std::string TapeEngine::ForceThirds(std::string_view text) const {
  const std::string sep = utf8::Encode(DecimalSeparator());
  if (text == "0" + sep + "33" || text == "33") return "0" + sep + "333333";
  if (text == "0" + sep + "66" || text == "66") return "0" + sep + "666666";
  if (text == "1" + sep + "33") return "1" + sep + "333333";
  if (text == "1" + sep + "66") return "1" + sep + "666666";
  return std::string(text);
}

bool TapeEngine::IsThirdsMultiplier(std::string_view operand) const {
  const std::string sep = utf8::Encode(DecimalSeparator());
  return operand == "0" + sep + "33" || operand == "0" + sep + "66" ||
         operand == "1" + sep + "33" || operand == "1" + sep + "66";
}

int TapeEngine::ShowRefusal(std::string_view message, int xOffset) {
  return dialogs_.Show(
      DialogKind::Custom, message, DialogButtons::Ok,
      DialogPosition::Beside(display_.WindowLeft(), display_.WindowTop(), xOffset, refusal::kY));
}

void TapeEngine::Refuse(std::string_view operandMessage, int operandX) {
  ClearLast();
  if (pourCent_ == kPercentMarker) {
    percentErrorRaised_ = ShowRefusal(refusal::kPercentFirst, refusal::kPercentFirstX);
    pourCent_.clear();
  } else {
    operandErrorRaised_ = ShowRefusal(operandMessage, operandX);
  }
}

bool TapeEngine::RefusalRaised() const {
  return (percentErrorRaised_ | operandErrorRaised_) == kDialogOk;
}

void TapeEngine::ClearRefusalFlags() {
  percentErrorRaised_ = 0;
  operandErrorRaised_ = 0;
}

}  // namespace tarvenock
