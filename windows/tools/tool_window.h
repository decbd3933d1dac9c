// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The base of the windows that a command of the main window creates anew at every use (the
// conversions, duration and settings windows, the About box): owned by the main window and kept
// in front of it (a transient window, and KeepInStack at its tier; not one on top of every
// program), a fixed client size, the program icon, opened at an offset from the main window's
// frame corner, an OK button, default and cancel buttons, and the error guard. Not modal. Closing
// it with its close box runs FormClose and then releases it, so that opening and closing it all day
// leaves nothing behind.
//
// QDialog's own keys are undone: Escape does not hide the window and no button is auto-default;
// Enter and Escape do only what the window's DefaultButtons say.

#include <QDialog>
#include <QHash>
#include <QList>
#include <QPointer>
#include <functional>
#include <utility>

#include "tape/key_outcome.h"
#include "windows/adapters/dialog_owner.h"
#include "windows/adapters/guarded.h"
#include "windows/adapters/paste_keys.h"
#include "windows/platform/stacking_order.h"
#include "windows/tools/window_context.h"
#include "windows/widgets/default_buttons.h"

class QAbstractButton;
class QPushButton;
class QWindow;

namespace tarvenock {

class FocusLeaveWatch;

class ToolWindow : public QDialog {
  Q_OBJECT
 public:
  // tier: where the window stays in the program's stacking order (KeepInStack).
  ToolWindow(const WindowContext& context, const char* objectName, const QString& caption,
             QSize clientSize, StackTier tier);
  ~ToolWindow() override;

  const WindowContext& context() const { return context_; }
  DefaultButtons& buttons() { return *buttons_; }

  // Hides the window and destroys it once the current event has been handled. When it had the
  // keyboard, the main window gets it.
  void Release();

 protected:
  // How the commands of the main window open a new tool window, once it is made: its frame's
  // corner at the main window's frame corner plus offset (screen pixels), then shown not modal,
  // in front, as the active window.
  void OpenBesideMainWindow(QPoint offset);
  // The window's OK button, bitOK at place: a click releases the window, and FinishControls makes
  // it the default button (Enter clicks it). Made before FinishControls.
  QPushButton* AddOkButton(QRect place);
  // This window's message dialogs: the context's, noting that the box shown is this window's own
  // (coming back from it is not an activation), under the rule of a paste while one is typed.
  MessageDialogs& dialogs() { return pasteDialogs_; }
  // Runs a handler behind the error guard; true when it ran to its end. The boxes and choosers
  // that it shows belong to this window.
  template <class Handler>
  bool Guard(Handler&& handler) {
    const SpeakingFor speaking(this);
    return Guarded(pasteDialogs_, std::forward<Handler>(handler));
  }
  // Calls left() when the focus moves from field to another control of this window.
  void WatchLeaving(QWidget* field, std::function<void()> left);
  // Passes every character typed in field through handler, behind the error guard, before the
  // field sees it: the field then types the key of a typed outcome (the pressed key as it came, or
  // the text of another key inserted in its place), and nothing for any other. Escape never
  // reaches a field of a window with a cancel button (the button takes it when it is enabled);
  // in a window without one it is a character like any other. Ctrl+Enter types a line feed. The
  // edit shortcuts are the field's own (FilteredField): what a FilteredField is pasted, or has
  // dropped on it, is typed key by key as if typed, with the messages of a paste on the tape.
  void WatchKeys(QWidget* field, std::function<KeyOutcome(char32_t)> handler);
  // The allowed-character filter of a key handler (FilterEntry), a refused character's message
  // shown from the outcome at this window's corner, under the rule of a paste.
  KeyOutcome FilterKey(char32_t key);
  // The window's frame corner in screen pixels, where its messages are placed from.
  int Left() const;
  int Top() const;
  // Call once the controls are made: every push button loses QDialog's auto-default, and the
  // default and cancel buttons see the keys of every control before the controls' own handlers.
  // The OK button, if any, is the default button.
  void FinishControls();

  // Each time the window becomes the program's active window, its first showing included; not
  // when it comes back from one of its own message boxes or from another program.
  virtual void FormActivate() {}
  // The close box, before the window is released.
  virtual void FormClose() {}

  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  class OwnDialogs : public MessageDialogs {
   public:
    explicit OwnDialogs(ToolWindow& window) : window_(window) {}
    int Show(DialogKind kind, std::string_view text, DialogButtons buttons,
             DialogPosition position) override;

   private:
    ToolWindow& window_;
  };

  void FocusWindowChanged(QWindow* now);
  // Types text into the focused control, key by key, until a message other than a refused
  // character or the window's release ends it.
  void TypeArrivedText(const QString& text);
  // Before the window goes: the keyboard to the main window, if this one has it.
  void HandKeyboardBack();
  bool eventFilter(QObject* watched, QEvent* event) override;

  WindowContext context_;
  OwnDialogs ownDialogs_{*this};
  PasteDialogs pasteDialogs_{ownDialogs_};
  DefaultButtons* buttons_ = nullptr;
  QPushButton* okButton_ = nullptr;
  QList<FocusLeaveWatch*> watches_;
  QHash<QObject*, std::function<KeyOutcome(char32_t)>> keyHandlers_;
  QMetaObject::Connection focusWindowWatch_;
  bool showingOwnBox_ = false;       // one of this window's message boxes is open
  bool backFromOwnBox_ = false;      // the last window to have the focus was such a box
  QPointer<QWindow> previousFocus_;  // the program's last focus window
};

}  // namespace tarvenock
