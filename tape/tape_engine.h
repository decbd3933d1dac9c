#pragma once

// The main window's calculator: pending operator, running subtotal, operand echo, results,
// refusals, one-step undo, percent operations and the gap display. It holds the module-level state
// (the hidden markers and the undo step); the tape and the displays are the window's.
//
// Errors of the hour-value arithmetic are not caught here: they end the handling of the key with
// the state as it stood, and the caller reports them.

#include <string>
#include <string_view>

#include "common/message_dialog.h"
#include "tape/calculator_display.h"
#include "tape/tape_lines.h"

namespace tarvenock {

inline constexpr std::string_view kRuleLine = "= \u2013\u2013\u2013\u2013\u2013\u2013\u2013";

class TapeEngine {
 public:
  // settingsFile is the file the option flags are read from, afresh at every use.
  TapeEngine(TapeLines& tape, CalculatorDisplay& display, MessageDialogs& dialogs,
             std::string settingsFile);

  // Handlers. A key handler returns the key to type, or keys::kNone; the caller types it.
  char32_t FormKeyPress(char32_t key);     // key preview of every control of the main window
  char32_t DonneesKeyPress(char32_t key);  // the tape's own key dispatcher
  void BitBtn2Click();                     // clear last
  void BitBtn3Click();                     // clear all

  // Engine operations.
  void PushOperator(char32_t& key);
  void ApplyPending();
  void StartSubtotal();
  void EchoOperand();
  void WriteResult();
  void ClearLast();
  void RefreshGap();
  std::string FormatResult(std::string_view text) const;
  std::string ForceThirds(std::string_view text) const;
  void ComputePercent();

  // Hidden markers: PourCent is "%" or empty, Keys is "C" or empty.
  const std::string& PourCent() const { return pourCent_; }
  const std::string& Keys() const { return keys_; }
  void SetKeys(std::string_view keys);  // the duration window marks its result as typed

  const std::string& PrevSubtotal() const { return prevSubtotal_; }
  const std::string& PrevSign() const { return prevSign_; }
  int PercentErrorRaised() const { return percentErrorRaised_; }
  int OperandErrorRaised() const { return operandErrorRaised_; }

  TapeLines& tape() { return tape_; }
  const std::string& settingsFile() const { return settingsFile_; }

 private:
  bool RefusalRaised() const;
  void ClearRefusalFlags();

  TapeLines& tape_;
  CalculatorDisplay& display_;
  MessageDialogs& dialogs_;
  std::string settingsFile_;

  std::string pourCent_;
  std::string keys_;
  std::string prevSubtotal_;
  std::string prevSign_;
  int percentErrorRaised_ = 0;
  int operandErrorRaised_ = 0;
};

}  // namespace tarvenock
