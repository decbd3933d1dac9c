// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The message dialogs of the core, as real modal Qt message boxes placed by their top-left corner.

#include <QMessageBox>
#include <QPointer>
#include <optional>
#include <string_view>

#include "common/message_dialog.h"

namespace tarvenock {

// A message box whose frame's top-left corner goes to a given screen position (screen pixels) once
// its size is known; an axis without a value centres it on the screen. It offers neither resizing,
// maximising nor minimising.
class PlacedMessageBox : public QMessageBox {
  Q_OBJECT
 public:
  explicit PlacedMessageBox(QWidget* parent = nullptr);
  void SetPlacement(DialogPosition position) { placement_ = position; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  DialogPosition placement_;
};

// Custom: no icon, caption "Tarvenock"; information, confirmation and error: their icon. An
// OK-only box answers kDialogOk however it is closed; a Yes/No box answers kDialogYes or kDialogNo
// (Escape and the close box say No).
class QtMessageDialogs : public MessageDialogs {
 public:
  // owner: the window the boxes stay in front of when they speak for no window (SpeakingFor) and
  // no window of the program is active (may be null).
  explicit QtMessageDialogs(QWidget* owner = nullptr) : owner_(owner) {}
  void SetOwner(QWidget* owner) { owner_ = owner; }

  int Show(DialogKind kind, std::string_view text, DialogButtons buttons,
           DialogPosition position) override;

 private:
  QPointer<QWidget> owner_;
};

// The caption of a box of this kind.
QString DialogCaption(DialogKind kind);

}  // namespace tarvenock
