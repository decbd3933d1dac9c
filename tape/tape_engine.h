// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window's calculator: pending operator, running subtotal, operand echo, results,
// refusals, one-step undo, percent operations and the gap display. It keeps its working state in
// its own members (EngineState) and computes with them; the displays show what it sets, and the
// tape is the window's.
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
#include "tape/engine_state.h"
#include "tape/key_outcome.h"
#include "tape/refusals.h"
#include "tape/tape_lines.h"

namespace tarvenock {

class TapeEngine {
 public:
  // settings is the file the option flags come from, looked at again at every use; it must outlive
  // the engine.
  TapeEngine(TapeLines& tape, CalculatorDisplay& display, MessageDialogs& dialogs,
             const Settings& settings);
  TapeEngine(TapeLines&, CalculatorDisplay&, MessageDialogs&, const Settings&&) = delete;
  // The flags' subscription calls back into this object where it stands.
  TapeEngine(const TapeEngine&) = delete;
  TapeEngine& operator=(const TapeEngine&) = delete;

  // A key typed on the tape, the one way in for typed and pasted keys alike: the key preview (the
  // virtual numpad, the typed marker), then the tape's key dispatcher, and the key that comes out
  // is typed on the tape. The outcome says what became of it. A refused character's message is the
  // caller's to show (ShowRefusedCharacter); the engine's own refusals are shown as they arise.
  KeyOutcome TypeOnTape(char32_t key);
  // A key typed in another control of the main window: the key preview alone. The outcome is the
  // key for that control to type (the virtual numpad applied), or suppressed for no key.
  KeyOutcome PreviewKey(char32_t key);
  // A control character of a paste, which is never its key: refused as a character after the key
  // preview.
  KeyOutcome RefuseControl(char32_t key);
  // Shows the message of a refused character at the main window's frame corner.
  void ShowRefusedCharacter(const KeyOutcome& outcome);

  void BitBtn2Click();  // clear last
  void BitBtn3Click();  // clear all

  // What the tool windows use. The last line of the tape, or nothing when the tape's text is
  // empty (a tape ending with a line break gives the line before the break).
  std::optional<std::string> LastLine() const;
  // Puts text on the entry line when there is one (the tape is empty or ends with a line break),
  // with no line break after it, and marks an operand as typed either way.
  void SendToEntryLine(std::string_view text);

  // What the displays show.
  const std::string& Status() const { return state_.status; }
  const std::string& Sign() const { return state_.sign; }
  const std::string& Subtotal() const { return state_.subtotal; }
  const std::string& GapText() const { return state_.gapText; }
  std::uint32_t GapColor() const { return state_.gapColor; }
  // The whole of it, as the displays are given it (CalculatorDisplay::Show).
  const EngineState& State() const { return state_; }
  // How many times the status was written, the same text again included: a window that shows a
  // message of its own in the status line keeps it until the engine's next status.
  unsigned StatusWrites() const { return statusWrites_; }

  // Hidden markers: PourCent is "%" or empty, Keys is "C" or empty.
  const std::string& PourCent() const { return state_.pourCent; }
  const std::string& Keys() const { return state_.keys; }
  void SetKeys(std::string_view keys);

  // The undo step and the refusal flags, for tests and invariant checks.
  const std::string& PrevSubtotal() const { return state_.prevSubtotal; }
  const std::string& PrevSign() const { return state_.prevSign; }
  int PercentErrorRaised() const { return state_.percentErrorRaised; }
  int OperandErrorRaised() const { return state_.operandErrorRaised; }

  TapeLines& tape() { return tape_; }

  // The state beside the tape's text that the next key depends on (the displays, the markers, the
  // undo step and the refusal flags), and putting one back, which the displays then show. The kept
  // tape and undo capture and restore the engine through these two alone; the text is the tape's
  // (TapeLines::SetText).
  EngineState Snapshot() const { return state_; }
  void Restore(const EngineState& state);

 private:
  // The four option flags as the settings file last gave them. The subscription refreshes them
  // after every change that the settings find; each use asks the settings to look at the file
  // first (one stat while it is unchanged), so that a change is seen at the very use after it.
  struct Flags {
    bool thirds;
    bool twoDecimals;
    bool gaps;
    bool virtualPad;
  };
  static Flags ReadFlags(const Settings& settings);
  bool Thirds() const;
  bool TwoDecimals() const;
  bool Gaps() const;
  bool VirtualPad() const;
  // The key as the virtual pad leaves it.
  char32_t Padded(char32_t key) const;

  // The steps of a key: the key preview and the tape's key dispatcher, on a key the virtual numpad
  // has been applied to.
  void FormKeyPress(char32_t key);
  KeyOutcome DonneesKeyPress(char32_t key);

  // A field of the state the displays show, then the displays told.
  void SetStatus(std::string_view text);
  void SetSign(std::string_view text);
  void SetSubtotal(std::string_view text);
  void SetGapText(std::string_view text);
  void SetGapColor(std::uint32_t color);

  // The steps of the handlers.
  void PushOperator(char32_t& key);
  void ApplyPending();
  void StartSubtotal();
  void EchoOperand();
  void WriteResult();
  void ClearLast();
  void RefreshGap();
  std::string FormatResult(std::string_view text) const;
  void ComputePercent();  // Enter with an operator pending and the percent marker set

  bool RefusalRaised() const;
  void ClearRefusalFlags();
  // Refusals A and B: undo the echoed operand, then the percent message when a percentage is being
  // typed, else the operand's own message.
  void Refuse(Refusal operandRefusal);
  // Shows a refusal of the calculation beside the main window, notes it for the key's outcome, and
  // returns the dialog's code.
  int ShowRefusal(Refusal refusal);

  TapeLines& tape_;
  CalculatorDisplay& display_;
  MessageDialogs& dialogs_;
  const Settings& settings_;

  EngineState state_;
  Refusal raised_ = Refusal::None;  // the refusal shown while the current key was handled
  Flags flags_;
  Settings::Subscription flagsFollow_;
  unsigned statusWrites_ = 0;
};

}  // namespace tarvenock
