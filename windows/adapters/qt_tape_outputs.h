// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tape's outputs on Qt's own dialogs: QFileDialog to save, and to print the print preview of
// the printing module, loaded from its folders the first time it is needed.

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <utility>

#include "windows/adapters/tape_outputs.h"

namespace tarvenock {

class QtTapeOutputs : public TapeOutputs {
 public:
  // The printing module is looked for in moduleFolders, by default in the program's own
  // (PrintingModuleFolders, asked only when the user prints).
  explicit QtTapeOutputs(QWidget* owner, std::optional<QStringList> moduleFolders = std::nullopt)
      : owner_(owner), moduleFolders_(std::move(moduleFolders)) {}
  std::optional<TapeSaveChoice> AskSavePath() override;
  bool PrintPreview(const std::function<void(PrintoutTarget&)>& paint) override;

 private:
  QPointer<QWidget> owner_;
  std::optional<QStringList> moduleFolders_;
};

}  // namespace tarvenock
