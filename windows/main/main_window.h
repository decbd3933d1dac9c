// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window Calculette: the tape and its displays, the command buttons, the gap box (GapBox,
// with the gap switch and the base-time box), the menu bar and the popup menu. The calculating is
// the tape engine's, and the displays show its state (Render); this class builds the controls,
// restores and saves the window's settings, and turns Qt events into the handlers' calls, each
// behind the error guard.

#include <QMainWindow>
#include <QPointer>
#include <memory>
#include <optional>
#include <string>

#include "base_times/base_times.h"
#include "common/message_dialog.h"
#include "settings/settings.h"
#include "tape/calculator_display.h"
#include "tape/memory_tape.h"
#include "tape/tape_engine.h"
#include "tape/tape_export.h"
#include "windows/main/paste_breaks.h"
#include "windows/tools/window_context.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QStatusBar;

namespace tarvenock {

class GapBox;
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

  // CalculatorDisplay. While a key or a paste is under way the window shows the engine's state at
  // its end, at its breaks and before its messages, not at every change.
  void Show(const EngineState& state) override;
  std::string BaseTime() const override;
  void FocusTape() override;
  int WindowLeft() const override;
  int WindowTop() const override;
  // What the displays show, whole: the engine's state, and the status line's own message while it
  // lasts (the subtotal display may show its text cut).
  const std::string& Status() const;
  const std::string& Sign() const { return engine_->Sign(); }
  const std::string& Subtotal() const { return engine_->Subtotal(); }
  const std::string& GapText() const { return engine_->GapText(); }
  std::uint32_t GapColor() const { return engine_->GapColor(); }

  TapeEngine& engine() { return *engine_; }
  TapeEdit& tape() { return *donnees_; }
  MemoryTape& tapeLines() { return tapeLines_; }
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
  void FormCreate();
  void RestoreTapeFont();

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
  // Shows the engine's state and notes the change for the kept tape after the engine ran, unless
  // a key or a paste holds the displays. afterKey: at the end of a key on the tape, whose repaint
  // comes next.
  void AfterEngine(bool afterKey = false);
  void ShowEngine(bool afterKey);
  // Puts the state on the displays that show other texts; each display compares with what it was
  // last given, never with its widget's text. all: every display, as the window is built.
  void Render(const EngineState& state, bool all = false);
  void RenderStatus(const EngineState& state, bool all);
  // A message of the window's own in the status line (the kept tape's), until the engine's next
  // status.
  void ShowStatusNote(std::string_view text);
  void DescribeTape();
  // The displays, each made where the window's design puts it among the other controls: the sign
  // and the hidden markers over the tape, the status in the status bar, the subtotal in its box.
  void BuildCalculatingDisplays(QWidget* central);
  void BuildStatusDisplay();
  void BuildSubtotalDisplay();
  // From the start of a key or a paste until its end (--holds_), the engine's changes wait for
  // SettleWindow or the end to be shown.
  void HoldDisplays() {
    if (holds_++ == 0) cornerOf_.reset();
  }
  // Before a message of a key or a paste and at a paste's breaks: the tape's pending edit, then the
  // engine's state (the hold goes on).
  void SettleWindow();
  WindowCorner Corner() const;
  // FrameCorner, looked up once per window position while a key or a paste holds the displays.
  QPoint HeldCorner() const;

  MessageDialogs& dialogs_;
  Settings settings_;
  std::string helpDirectory_;

  // Controls, named as in the window's design.
  QFrame* bevel1_ = nullptr;
  TapeEdit* donnees_ = nullptr;
  QStatusBar* barreEtat_ = nullptr;
  QLabel* keptTapeState_ = nullptr;  // shown while the tape is not kept
  QFrame* panel2_ = nullptr;
  QLabel* label12_ = nullptr;
  QFrame* panel3_ = nullptr;
  QPushButton* bitBtnClear_ = nullptr;
  QPushButton* bitBtnAnnuler_ = nullptr;
  QPushButton* bitBtnConv_ = nullptr;
  QPushButton* bitBDuree_ = nullptr;
  QPushButton* bitBtnClose_ = nullptr;
  GapBox* gapBox_ = nullptr;  // Panel4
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
  void PaintSign(const QColor& calculatingArea);
  // The tools panels' colour on the displays that stand on them.
  void PaintDisplaysGround(const QColor& toolsPanels);
  // The red of "Not kept", in a shade that reads on the status bar.
  void PaintNotKept();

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
  std::unique_ptr<TapeKeeping> keeping_;
  // FontDialog1 and ColorDialog1, shared by every settings window for the whole run.
  std::unique_ptr<FontChooser> fontDialog1_;
  std::unique_ptr<ColorChooser> colorDialog1_;
  std::unique_ptr<TapeOutputs> qtTapeOutputs_;
  TapeOutputs* tapeOutputs_ = nullptr;
  QPoint settingsPlace_;
  WindowContext toolContext_{};
  // The texts of the tape's description as translated, looked up again after a change of language.
  struct TapeTexts {
    QString empty, oneLine, lines, last;
  };
  std::optional<TapeTexts> tapeTexts_;
  // The displays of the engine's state: their controls and what each was last given. They are
  // made, painted and shown by main_window_displays.cpp alone, so that a display of a new field of
  // the state is added there and nowhere else in the window.
  struct Displays;
  std::unique_ptr<Displays, void (*)(Displays*)> displays_{nullptr, nullptr};
  // Keys and pastes under way, which hold the displays; the frame's corner while they do, and the
  // window position it was found for: finding the screen of a position costs more than a key, and
  // the window only moves when events are processed.
  int holds_ = 0;
  mutable std::optional<QPoint> cornerOf_;
  mutable QPoint corner_;
  PasteBreakTimes pasteBreakTimes_;
};

}  // namespace tarvenock
