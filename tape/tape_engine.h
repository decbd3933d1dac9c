// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window's calculator: pending operator, running subtotal, operand echo, results,
// refusals, one-step undo, percent operations and the gap display. It holds the module-level state
// (the hidden markers and the undo step); the tape and the displays are the window's.
//
// Errors of the hour-value arithmetic are not caught here: they end the handling of the key with
// the state as it stood, and the caller reports them (RunGuarded). The steps of every operation run
// in a fixed order because the state an error leaves behind depends on it.
//
// A refusal counts as raised when the two refusal flags ORed together equal the OK code. The
// windows' OK-only message boxes return OK however they are closed, so a refusal is always seen.

#include <optional>
#include <string>
#include <string_view>

#include "common/message_dialog.h"
#include "settings/settings.h"
#include "tape/calculator_display.h"
#include "tape/tape_lines.h"
#include "tape/tape_state.h"

namespace tarvenock {

inline constexpr std::string_view kRuleLine = "= \u2013\u2013\u2013\u2013\u2013\u2013\u2013";

// The engine's refusal messages (custom kind, OK) and where they stand: X is the offset from the
// main window's left, every one stands at its top + kY.
namespace refusal {
inline constexpr std::string_view kPercentFirst =
    "You have to ask for the result\r\nof your purcent operation\r\nbefore any other operation !!!";
inline constexpr std::string_view kInvalidData = "Invalid data for that operation...";
inline constexpr std::string_view kHoursByHours = "Multiply hours by hours is forbidden...";
inline constexpr std::string_view kPercentDivision =
    "Division operator is forbidden \r\nwith a purcent operation...";
inline constexpr int kPercentFirstX = 75;
inline constexpr int kInvalidDataX = 45;
inline constexpr int kHoursByHoursX = 40;
inline constexpr int kPercentDivisionX = 70;
inline constexpr int kY = 85;
}  // namespace refusal

class TapeEngine {
 public:
  // settings is the file the option flags are read from, afresh at every use.
  TapeEngine(TapeLines& tape, CalculatorDisplay& display, MessageDialogs& dialogs,
             Settings settings);

  // Handlers. A key handler returns the key to type, or keys::kNone; the caller types it.
  char32_t FormKeyPress(char32_t key);     // key preview of every control of the main window
  char32_t DonneesKeyPress(char32_t key);  // the tape's own key dispatcher
  void BitBtn2Click();                     // clear last
  void BitBtn3Click();                     // clear all

  // What the tool windows use. The last line of the tape, or nothing when the tape's text is
  // empty (a tape ending with a line break gives the line before the break).
  std::optional<std::string> LastLine() const;
  // Puts text on the entry line when there is one (the tape is empty or ends with a line break),
  // with no line break after it, and marks an operand as typed either way.
  void SendToEntryLine(std::string_view text);

  // Hidden markers: PourCent is "%" or empty, Keys is "C" or empty.
  const std::string& PourCent() const { return pourCent_; }
  const std::string& Keys() const { return keys_; }
  void SetKeys(std::string_view keys);

  // The undo step and the refusal flags, for tests and invariant checks.
  const std::string& PrevSubtotal() const { return prevSubtotal_; }
  const std::string& PrevSign() const { return prevSign_; }
  int PercentErrorRaised() const { return percentErrorRaised_; }
  int OperandErrorRaised() const { return operandErrorRaised_; }

  TapeLines& tape() { return tape_; }

  // The state beside the tape's text that the next key depends on (the displays, the markers, the
  // undo step and the refusal flags), and putting one back. The kept tape and undo capture and
  // restore the engine through these two alone; the text is the tape's (TapeLines::SetText).
  EngineState Snapshot() const;
  void Restore(const EngineState& state);

  // While one exists, the option flags are read once, when it begins, instead of at every use: a
  // paste types its thousands of keys under the flags that stood when it began.
  class HeldFlags {
   public:
    explicit HeldFlags(TapeEngine& engine);
    ~HeldFlags() { engine_.held_.reset(); }
    HeldFlags(const HeldFlags&) = delete;
    HeldFlags& operator=(const HeldFlags&) = delete;

   private:
    TapeEngine& engine_;
  };

 private:
  struct Flags {
    bool thirds;
    bool twoDecimals;
    bool gaps;
    bool virtualPad;
  };
  // The flags, held or read afresh.
  bool Thirds() const;
  bool TwoDecimals() const;
  bool Gaps() const;
  bool VirtualPad() const;

  // The steps of the handlers.
  void PushOperator(char32_t& key);
  void ApplyPending();
  void StartSubtotal();
  void EchoOperand();
  void WriteResult();
  void ClearLast();
  void RefreshGap();
  std::string FormatResult(std::string_view text) const;
  std::string ForceThirds(std::string_view text) const;
  void ComputePercent();  // Enter with an operator pending and the percent marker set

  bool RefusalRaised() const;
  void ClearRefusalFlags();
  // Refusals A and B: undo the echoed operand, then the percent message when a percentage is being
  // typed, else the operand's own message.
  void Refuse(std::string_view operandMessage, int operandX);
  // Shows a refusal message at its offset from the main window and returns the dialog's code.
  int ShowRefusal(std::string_view message, int xOffset);
  // The multipliers that stand for thirds: 0,33 0,66 1,33 1,66.
  bool IsThirdsMultiplier(std::string_view operand) const;

  TapeLines& tape_;
  CalculatorDisplay& display_;
  MessageDialogs& dialogs_;
  Settings settings_;

  std::string pourCent_;
  std::string keys_;
  std::string prevSubtotal_;
  std::string prevSign_;
  int percentErrorRaised_ = 0;
  int operandErrorRaised_ = 0;
  std::optional<Flags> held_;
};

}  // namespace tarvenock
