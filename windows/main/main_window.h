// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window Calculette: the tape and its displays, the command buttons, the gap box with the
// gap switch and the base-time box, the menu bar and the popup menu. The calculating is the tape
// engine's and the base-time rules are BaseTimes'; this class builds the controls, restores and
// saves the window's settings, and turns Qt events into the handlers' calls, each behind the error
// guard.

#include <QMainWindow>
#include <QPointer>
#include <memory>
#include <optional>
#include <string>

#include "common/message_dialog.h"
#include "settings/settings.h"
#include "tape/base_times.h"
#include "tape/calculator_display.h"
#include "tape/memory_tape.h"
#include "tape/tape_engine.h"
#include "tape/tape_export.h"
#include "windows/main/held_displays.h"
#include "windows/main/paste_breaks.h"
#include "windows/tools/window_context.h"

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStatusBar;

namespace tarvenock {

class BaseTimeCombo;
class ClickableLabel;
class FocusLeaveWatch;
class HelpViewer;
class PasteDialogs;
class SettlingDialogs;
class TapeEdit;
class TapeKeeping;
class TapeOutputs;

class TCalculette : public QMainWindow, public CalculatorDisplay, public MainWindowLook {
  Q_OBJECT
 public:
  // The client area without the menu bar, and the height of the status bar inside it.
  static constexpr int kClientWidth = 317;
  static constexpr int kClientHeight = 371;
  static constexpr int kStatusBarHeight = 19;

  // settings: the settings file read and written by the window and the engine. helpDirectory:
  // where the help files are (the program's folder, with its final slash). The dialogs show every
  // message of the window; they must outlive it.
  TCalculette(MessageDialogs& dialogs, Settings settings, std::string helpDirectory,
              QWidget* parent = nullptr);
  ~TCalculette() override;

  // CalculatorDisplay, and what the displays show.
  std::string Status() const;
  void SetStatus(std::string_view text) override;
  std::string Sign() const;
  void SetSign(std::string_view text) override;
  std::string Subtotal() const;
  void SetSubtotal(std::string_view text) override;
  std::string GapText() const;
  void SetGapText(std::string_view text) override;
  std::uint32_t GapColor() const { return held_ ? held_->gapColor : gapColor_; }
  void SetGapColor(std::uint32_t color) override;
  std::string BaseTime() const override;
  void FocusTape() override;
  int WindowLeft() const override;
  int WindowTop() const override;

  TapeEngine& engine() { return *engine_; }
  TapeEdit& tape() { return *donnees_; }
  MemoryTape& tapeLines() { return tapeLines_; }
  BaseTimes& baseTimes() { return *baseTimes_; }
  const Settings& settings() const { return settings_; }

  // MainWindowLook, what the settings window changes: the tape's font and colour, the calculating
  // area (tape and sign) and the tools panels (subtotal and gap boxes).
  QFont ShownTapeFont() const override;
  QColor ShownTapeColor() const override;
  void SetTapeFont(const QFont& font, const QColor& color) override;
  std::uint32_t CalcAreaColor() const override;
  void SetCalcAreaColor(std::uint32_t color) override;
  std::uint32_t ToolsPanelsColor() const override;
  void SetToolsPanelsColor(std::uint32_t color) override;

  // What the tool windows get of this window.
  const WindowContext& toolContext() const { return toolContext_; }
  // The font and colour choosers of the settings windows opened from now on, in place of Qt's
  // (tests script them); both must outlive this window's settings windows.
  void UseChoosers(FontChooser& fontChooser, ColorChooser& colorChooser);
  // The save dialog and print preview of the tape commands from now on, in place of Qt's (tests
  // script them); it must outlive this window.
  void UseTapeOutputs(TapeOutputs& outputs) { tapeOutputs_ = &outputs; }

  // From now on the tape is kept between runs in that file (KeptTapeFileFor the settings file, for
  // the program); what it holds is put back on the tape and the displays now.
  void KeepTapeIn(const std::string& path);
  // Undo and redo of the tape's changes (Ctrl+Z; Ctrl+Shift+Z and Ctrl+Y).
  void UndoTape();
  void RedoTape();

  // Handlers named after their control and event.
  void FormClose();
  void Quitter1Click();
  void Aide1Click();
  void APropos1Click();
  void BitBtn2Click();
  void BitBtn3Click();
  void DonneesMouseMove();
  void EcartON_OFFClick();
  void Label3Click();
  void HeureRefChange();
  void HeureRefExit();
  // Returns true when the key is consumed.
  bool HeureRefKeyDown(int keyCode);
  // The commands of the tool windows.
  void Prfrences1Click();
  void BitBtn4Click();
  void bitBDureeClick();
  // The tape's own commands: save it to a file, copy its text, print it.
  void SaveTape1Click();
  void CopyTape1Click();
  void PrintTape1Click();
  // The gap as the exports end with it, and the box of a failed save or print to a file.
  std::optional<TapeGap> ShownTapeGap() const;
  void ShowSaveFailed(const std::string& path, const std::string& reason);

  // When a long paste first repaints the window and looks for Escape, and how often after that
  // (tests make every key a break).
  void SetPasteBreakTimes(PasteBreakTimes times) { pasteBreakTimes_ = times; }

  // Opens a help file of the help folder in the help viewer.
  void ShowHelp(const std::string& fileName);
  HelpViewer* helpViewer() const;

 signals:
  // The program is to end after the current event (the Exit commands, and closing).
  void terminateRequested();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  // The first paint is followed by what the start put off until the window shows.
  void paintEvent(QPaintEvent* event) override;
  // Coming back to the window shows the markers that a tool window may have set meanwhile.
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildActions();
  void BuildControls();
  void BuildMenus();
  void BuildGapBox(QWidget* central);
  void FormCreate();
  void RestoreTapeFont();
  // The gap display's own font, given once.
  void GiveGapItsFont();

  // The key preview: every character typed in a control of the window passes the engine's key
  // preview (TapeEngine::PreviewKey, or TypeOnTape on the tape), then
  // the tape's own handler or the control itself. Returns true when the event is used up.
  bool PreviewKey(QWidget* control, QKeyEvent* event);
  // One key on the tape (TapeEngine::TypeOnTape) and the message of a refused character, behind the
  // error guard and as one edit of the tape. Typed and pasted keys both come here.
  KeyOutcome TapeKey(char32_t key);
  // Text pasted or dropped on the tape, typed key by key until a key's outcome ends it (a refusal
  // of the calculation, an error), or Escape at one of its breaks. The keys are typed into a copy
  // of the tape in memory, which the tape shows at every message, at every break and at the end.
  void TypeIntoTape(const QString& text);
  // Text pasted or dropped in the base-time box, typed key by key as key events to the box.
  void TypeIntoBaseTimeBox(const QString& text);
  // A pasted control character: refused with the filter's message, after the key preview.
  void RefuseControlKey(char32_t key);
  // The base-time box's own events: key-down and the mouse wheel.
  bool BaseTimeBoxEvent(QEvent* event, bool* consumed);
  // Refreshes the hidden markers and the accessible descriptions after the engine ran.
  // afterKey: at the end of a key on the tape, whose repaint comes next.
  void AfterEngine(bool afterKey = false);
  void DescribeTape();
  // The gap box's description: its text and what its colour means; within a tape key, once the
  // key is over (or before a box it shows).
  void DescribeGap();
  void DescribeGapNow();
  // The gap switch's label, kept as the core names it and shown in the user's language.
  void ShowGapLabel(std::string_view label);
  // While a paste types, the displays and the hidden markers keep their texts in held_; these put
  // them on the widgets (the hold goes on).
  void HoldDisplays();
  void ShowHeldDisplays();
  // Puts held texts on the displays that show others.
  void PutDisplays(const HeldDisplays& held);
  // Before a message of a paste and at its breaks: the tape's pending edit, then the held displays.
  void SettleWindow();
  WindowCorner Corner() const;
  // FrameCorner, looked up once per window position while a paste holds the displays.
  QPoint HeldCorner() const;

  MessageDialogs& dialogs_;
  Settings settings_;
  std::string helpDirectory_;

  // Controls, named as in the window's design.
  QFrame* bevel1_ = nullptr;
  TapeEdit* donnees_ = nullptr;
  QLabel* signe_ = nullptr;
  QLabel* pourCent_ = nullptr;
  QLabel* keys_ = nullptr;
  QStatusBar* barreEtat_ = nullptr;
  QLabel* statusPanel_ = nullptr;
  QLabel* keptTapeState_ = nullptr;  // shown while the tape is not kept
  std::string statusText_;           // as the engine wrote it; the panel shows it translated
  QFrame* panel2_ = nullptr;
  QLabel* label12_ = nullptr;
  QLabel* sousTotal_ = nullptr;
  std::string subtotalText_;  // as the engine wrote it; the display may show it cut
  QFrame* panel3_ = nullptr;
  QPushButton* bitBtnClear_ = nullptr;
  QPushButton* bitBtnAnnuler_ = nullptr;
  QPushButton* bitBtnConv_ = nullptr;
  QPushButton* bitBDuree_ = nullptr;
  QPushButton* bitBtnClose_ = nullptr;
  QFrame* panel4_ = nullptr;
  QLabel* label9_ = nullptr;
  QCheckBox* ecartOnOff_ = nullptr;
  ClickableLabel* label3_ = nullptr;
  std::string gapLabel_;  // the gap switch's label as the core names it; shown translated
  BaseTimeCombo* heureRef_ = nullptr;
  QLabel* label1_ = nullptr;
  QLabel* label2_ = nullptr;
  QLineEdit* ecart_ = nullptr;
  QLabel* itemDate_ = nullptr;
  QMenu* popupMenu1_ = nullptr;
  // The commands, each one action wherever it stands: Settings and Exit in the File menu and the
  // popup menu, Clear all and Clear last in the popup menu and on their buttons, the tape's
  // commands in both menus.
  QAction* prfrences1_ = nullptr;
  QAction* clearAll_ = nullptr;
  QAction* clearLast_ = nullptr;
  QAction* saveTape1_ = nullptr;
  QAction* copyTape1_ = nullptr;
  QAction* printTape1_ = nullptr;
  QAction* quitter1_ = nullptr;
  QAction* aide1_ = nullptr;
  QAction* aPropos1_ = nullptr;
  QAction* undoTape1_ = nullptr;
  QAction* redoTape1_ = nullptr;

  // The pending operator's yellow, in a shade that reads on the calculating area's colour.
  static constexpr std::uint32_t kSignColor = 0x00FFFF;
  void PaintSign(const QColor& calculatingArea);
  // The red of "Not kept", in a shade that reads on the status bar.
  void PaintNotKept();

  std::uint32_t gapColor_ = kColorBlack;
  bool painted_ = false;  // the window has had its first paint
  QPointer<HelpViewer> helpViewer_;
  // What the engine and the key path show their messages with: the window's dialogs, after the
  // tape's open edit is settled, and with the paste's message rule.
  std::unique_ptr<SettlingDialogs> settlingDialogs_;
  std::unique_ptr<PasteDialogs> keyDialogs_;
  // The tape's lines, which the engine edits and Donnees shows.
  MemoryTape tapeLines_;
  // While above 0 (a key, a paste), Donnees waits to take the tape's edits until it falls to 0.
  int tapeShowHeld_ = 0;
  std::unique_ptr<TapeEngine> engine_;
  std::unique_ptr<BaseTimes> baseTimes_;
  std::unique_ptr<TapeKeeping> keeping_;
  // FontDialog1 and ColorDialog1, shared by every settings window for the whole run.
  std::unique_ptr<FontChooser> fontDialog1_;
  std::unique_ptr<ColorChooser> colorDialog1_;
  std::unique_ptr<TapeOutputs> qtTapeOutputs_;
  TapeOutputs* tapeOutputs_ = nullptr;
  QPoint settingsPlace_;
  WindowContext toolContext_{};
  // Tape keys being handled, and whether the gap's description waits for their end.
  int keyDepth_ = 0;
  // The texts of the tape's description as translated, looked up again after a change of language.
  struct TapeTexts {
    QString empty, oneLine, lines, last;
  };
  std::optional<TapeTexts> tapeTexts_;
  bool gapToDescribe_ = false;
  std::optional<HeldDisplays> held_;
  PasteBreakTimes pasteBreakTimes_;
  // Runs HeureRefExit when the focus leaves the base-time box for another control of the window.
  FocusLeaveWatch* heureRefLeave_ = nullptr;
};

}  // namespace tarvenock
