// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tape's outputs on Qt's own dialogs: QFileDialog to save, QPrintPreviewDialog to print.

#include <QPointer>
#include <QWidget>

#include "windows/adapters/tape_outputs.h"

namespace tarvenock {

class QtTapeOutputs : public TapeOutputs {
 public:
  explicit QtTapeOutputs(QWidget* owner) : owner_(owner) {}
  std::optional<TapeSaveChoice> AskSavePath() override;
  void PrintPreview(const std::function<void(QPrinter&)>& paint) override;

 private:
  QPointer<QWidget> owner_;
};

}  // namespace tarvenock
