// SPDX-License-Identifier: GPL-3.0-or-later
#include "tape/tape_engine.h"

#include "common/utf8.h"
#include "hours/decimal_separator.h"
#include "hours/hour_text.h"
#include "hours/operands.h"
#include "settings/option_flags.h"
#include "tape/keys.h"
#include "tape/keystroke_filters.h"
#include "tape/tape_lines.h"
#include "tape/thirds.h"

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

// What the status bar says while an operator waits for its operand, typed or undone back to.
struct OperatorStatus {
  char32_t sign;
  std::string_view status;
};

constexpr OperatorStatus kOperatorStatuses[] = {
    {U'+', " Adding..."},
    {U'-', " Subtracting..."},
    {keys::kTimes, " Multiplying..."},
    {keys::kDivide, " Dividing..."},
};

constexpr std::string_view StatusWhile(char32_t sign) {
  for (const OperatorStatus& entry : kOperatorStatuses) {
    if (entry.sign == sign) return entry.status;
  }
  return {};
}

// The same for a sign as the sign display shows it; empty for no operator.
std::string_view StatusWhileSign(std::string_view sign) {
  for (const OperatorStatus& entry : kOperatorStatuses) {
    if (utf8::Encode(entry.sign) == sign) return entry.status;
  }
  return {};
}

}  // namespace

TapeEngine::TapeEngine(TapeLines& tape, CalculatorDisplay& display, MessageDialogs& dialogs,
                       const Settings& settings)
    : tape_(tape),
      display_(display),
      dialogs_(dialogs),
      settings_(settings),
      flags_(ReadFlags(settings)),
      flagsFollow_(settings.Subscribe([this] { flags_ = ReadFlags(settings_); })) {
  state_.status = " Ready...";  // as the window opens
}

TapeEngine::Flags TapeEngine::ReadFlags(const Settings& settings) {
  return Flags{SettingThirds(settings), SettingTwoDecimals(settings), SettingGaps(settings),
               SettingVirtualPad(settings)};
}

// Each use looks at the file first, so that a change made by hand or by another copy of the program
// is seen at the very next use, as when every use read the file; the look finding a change
// refreshes the flags through the subscription before they are returned.
bool TapeEngine::Thirds() const {
  settings_.Look();
  return flags_.thirds;
}

bool TapeEngine::TwoDecimals() const {
  settings_.Look();
  return flags_.twoDecimals;
}

bool TapeEngine::Gaps() const {
  settings_.Look();
  return flags_.gaps;
}

bool TapeEngine::VirtualPad() const {
  settings_.Look();
  return flags_.virtualPad;
}

char32_t TapeEngine::Padded(char32_t key) const {
  return PadKey(key, [this] { return VirtualPad(); });
}

void TapeEngine::SetKeys(std::string_view keys) { state_.keys = keys; }

void TapeEngine::Restore(const EngineState& state) {
  state_ = state;
  ++statusWrites_;
  display_.Show(state_);
}

void TapeEngine::SetStatus(std::string_view text) {
  state_.status = text;
  ++statusWrites_;
  display_.Show(state_);
}

void TapeEngine::SetSign(std::string_view text) {
  state_.sign = text;
  display_.Show(state_);
}

void TapeEngine::SetSubtotal(std::string_view text) {
  state_.subtotal = text;
  display_.Show(state_);
}

void TapeEngine::SetGapText(std::string_view text) {
  state_.gapText = text;
  display_.Show(state_);
}

void TapeEngine::SetGapColor(std::uint32_t color) {
  state_.gapColor = color;
  display_.Show(state_);
}

std::optional<std::string> TapeEngine::LastLine() const {
  if (tape_.Text().empty()) return std::nullopt;
  return tape_.GetLine(tape_.LineCount() - 1);
}

void TapeEngine::SendToEntryLine(std::string_view text) {
  tape_.PutLine(tape_.LineCount(), text);  // no entry line: nothing changes
  state_.keys.assign(1, 'C');
}

// The virtual numpad runs once: the key preview and the tape's dispatcher both apply it, and the
// map is idempotent.
KeyOutcome TapeEngine::TypeOnTape(char32_t key) {
  key = Padded(key);
  if (key == keys::kNone) return KeyOutcome::Suppressed();  // the preview lets nothing through
  FormKeyPress(key);
  raised_ = Refusal::None;
  const KeyOutcome outcome = DonneesKeyPress(key);
  if (outcome.IsTyped()) tape_.TypeKey(outcome.key);
  return outcome;
}

KeyOutcome TapeEngine::PreviewKey(char32_t key) {
  key = Padded(key);
  if (key == keys::kNone) return KeyOutcome::Suppressed();
  FormKeyPress(key);
  return KeyOutcome::Typed(key);
}

KeyOutcome TapeEngine::RefuseControl(char32_t key) {
  FormKeyPress(Padded(key));
  return KeyOutcome::Refused(Refusal::Character, key);
}

void TapeEngine::ShowRefusedCharacter(const KeyOutcome& outcome) {
  if (!outcome.RefusedCharacter()) return;
  tarvenock::ShowRefusal(dialogs_, outcome, display_.WindowLeft(), display_.WindowTop());
}

void TapeEngine::FormKeyPress(char32_t key) {
  if (key != U'*' && key != U'+' && key != U'-' && key != U'/') state_.keys.assign(1, 'C');
}

KeyOutcome TapeEngine::DonneesKeyPress(char32_t key) {
  const int c = tape_.LineCount();
  const auto typed = [this](char32_t out) {
    if (raised_ != Refusal::None) return KeyOutcome::Refused(raised_);
    return out == keys::kNone ? KeyOutcome::Suppressed() : KeyOutcome::Typed(out);
  };

  switch (key) {
    case keys::kBackspace:
      state_.keys.clear();
      return typed(key);

    case keys::kEnter:
    case U'=':
      if (state_.sign.empty()) {
        SetStatus(" Ready...");
        key = keys::kEnter;  // "=" too types a line break
        SetSubtotal("");
        SetGapText("");
        state_.keys.clear();
        return typed(key);
      }
      key = keys::kNone;
      if (state_.pourCent == kPercentMarker) {
        ComputePercent();
        return typed(key);
      }
      ApplyPending();
      if (RefusalRaised()) {
        ClearRefusalFlags();
        return typed(key);
      }
      SetStatus(" Result...");
      WriteResult();
      key = keys::kBackspace;  // removes the line break after the result
      SetSign("");
      return typed(key);

    case keys::kEscape:
      ClearLast();
      return typed(key);

    case U'%':
      state_.pourCent.assign(1, '%');
      return typed(key);

    case U'*':
      key = keys::kTimes;
      SetStatus(StatusWhile(key));
      state_.keys.clear();
      PushOperator(key);
      return typed(key);

    case U'+':
      SetStatus(StatusWhile(key));
      state_.keys.clear();
      PushOperator(key);
      return typed(key);

    case U'-':
      if (state_.keys == kTypedMarker) {
        SetStatus(StatusWhile(key));
        PushOperator(key);
        state_.keys.clear();
        return typed(key);
      }
      // Nothing typed since the last operator: the minus sign of a new operand, written into the
      // entry line when there is one.
      tape_.PutLine(c, "-");
      key = keys::kNone;
      SetStatus("");
      return typed(key);

    case U'/':
      key = keys::kDivide;
      SetStatus(StatusWhile(key));
      state_.keys.clear();
      PushOperator(key);
      return typed(key);

    default:
      return FilterEntry(key);
  }
}

void TapeEngine::BitBtn2Click() { ClearLast(); }

void TapeEngine::BitBtn3Click() {
  tape_.Clear();
  SetSign("");
  SetSubtotal("");
  SetGapText("");
  state_.pourCent.clear();
  SetStatus(" Once more...");
  state_.keys.clear();
  display_.FocusTape();
}

void TapeEngine::PushOperator(char32_t& key) {
  const std::string sign = utf8::Encode(key);
  const std::string pending = state_.sign;
  if (pending.empty() || pending == sign) {
    SetSign(sign);
    key = keys::kNone;
    ApplyPending();
    if (RefusalRaised()) ClearRefusalFlags();
  } else {
    ApplyPending();  // with the operator that was pending
    SetSign(sign);
    key = keys::kNone;
    if (RefusalRaised()) {
      SetSign(state_.prevSign);
      ClearRefusalFlags();
    }
  }
}

void TapeEngine::ApplyPending() {
  const std::string operand = tape_.GetLine(tape_.LineCount() - 1);
  const std::string subtotal = state_.subtotal;
  state_.prevSubtotal = subtotal;
  state_.prevSign = state_.sign;

  if (subtotal.empty()) {
    StartSubtotal();
    RefreshGap();
    return;
  }

  EchoOperand();

  const std::string sign = state_.sign;
  if (sign == kPlus || sign == kMinus) {
    const std::string r =
        sign == kPlus ? AddOperands(subtotal, operand) : SubtractOperands(subtotal, operand);
    if (r.empty()) {
      Refuse(Refusal::InvalidData);
      return;
    }
    SetSubtotal(FormatResult(r));
  } else if (sign == kTimesSign) {
    std::string r = MultiplyOperands(subtotal, operand);
    if (r.empty()) {
      Refuse(Refusal::HoursByHours);
      return;
    }
    if (Thirds()) {
      const auto exact = ExactThirdOfMultiplier(operand, utf8::Encode(DecimalSeparator()));
      if (exact) r = MultiplyOperands(subtotal, *exact);
    }
    SetSubtotal(FormatResult(r));
  } else if (sign == kDivideSign) {
    if (state_.pourCent == kPercentMarker) {
      ClearLast();
      state_.percentErrorRaised = ShowRefusal(Refusal::PercentDivision);
      state_.pourCent.clear();
      return;
    }
    // No refusal exists for a division: the quotient is taken as it comes.
    SetSubtotal(FormatResult(DivideOperands(subtotal, operand)));
  }

  RefreshGap();
}

void TapeEngine::StartSubtotal() {
  const int n = tape_.LineCount();
  tape_.PutLine(n - 1, FormatResult(tape_.GetLine(n - 1)));
  tape_.AppendLine("");
  SetSubtotal(tape_.GetLine(n - 1));
}

void TapeEngine::EchoOperand() {
  const int n = tape_.LineCount();
  tape_.PutLine(n - 1, state_.sign + FormatResult(tape_.GetLine(n - 1)));
  tape_.AppendLine("");
}

void TapeEngine::WriteResult() {
  const std::string r = FormatResult(state_.subtotal);
  tape_.AppendLine(kRuleLine);
  tape_.AppendLine(r);
  SetSubtotal("");
}

void TapeEngine::ClearLast() {
  const int n = tape_.LineCount();
  tape_.DeleteLine(n - 1);
  if (n == 1) {
    SetStatus(" Start again !...");
    SetSubtotal("");
    SetSign("");
    display_.FocusTape();
  } else if (n >= 2 && n <= kUndoLineLimit) {
    SetSubtotal(state_.prevSubtotal);
    SetSign(state_.prevSign);
    if (const std::string_view status = StatusWhileSign(state_.prevSign); !status.empty()) {
      SetStatus(status);
    }
    display_.FocusTape();
  }
  state_.keys.clear();
}

void TapeEngine::RefreshGap() {
  const std::string s = state_.subtotal;
  if (!IsHourText(s)) return;
  if (!Gaps()) return;
  const std::string b = display_.BaseTime();
  if (b.empty()) return;
  std::string gap = " ";
  gap += SubtractOperands(s, b);
  SetGapText(gap);
  SetGapColor(utf8::At(gap, 1) == U'-' ? kColorRed : kColorLime);
}

std::string TapeEngine::FormatResult(std::string_view text) const {
  if (IsHourText(text)) return NormalizeHourText(text);
  if (!TwoDecimals()) return std::string(text);
  // A number written in scientific form (beyond 15 digits, or below 0,001) has no two decimals to
  // keep: cutting its text would cut the mantissa, and appending zeros after the exponent would
  // make a text that no step can read back.
  if (text.find_first_of("Ee") != std::string_view::npos) return std::string(text);

  const std::u32string chars = utf8::Decode(text);
  const char32_t separator = DecimalSeparator();
  const std::size_t found = chars.find(separator);
  if (found == std::u32string::npos) return std::string(text) + utf8::Encode(separator) + "00";
  const std::size_t p = found + 1;  // counted from 1
  if (chars.size() - p == 1) return std::string(text) + "0";
  return utf8::Prefix(text, p + 2);  // a text ending with the separator stays whole
}

int TapeEngine::ShowRefusal(Refusal refusal) {
  raised_ = refusal;
  return tarvenock::ShowRefusal(dialogs_, refusal, 0, display_.WindowLeft(), display_.WindowTop());
}

void TapeEngine::Refuse(Refusal operandRefusal) {
  ClearLast();
  if (state_.pourCent == kPercentMarker) {
    state_.percentErrorRaised = ShowRefusal(Refusal::PercentFirst);
    state_.pourCent.clear();
  } else {
    state_.operandErrorRaised = ShowRefusal(operandRefusal);
  }
}

bool TapeEngine::RefusalRaised() const {
  return (state_.percentErrorRaised | state_.operandErrorRaised) == kDialogOk;
}

void TapeEngine::ClearRefusalFlags() {
  state_.percentErrorRaised = 0;
  state_.operandErrorRaised = 0;
}

}  // namespace tarvenock
