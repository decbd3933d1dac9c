#pragma once

// The tape Donnees: a right-aligned QPlainTextEdit that the engine addresses through TapeLines.
// Lines are the document's blocks, so every operation finds its line in the block map instead of
// scanning the text.

#include <QPlainTextEdit>
#include <QTextBlock>

#include "tape/tape_lines.h"

namespace tarvenock {

class TapeEdit : public QPlainTextEdit, public TapeLines {
  Q_OBJECT
 public:
  explicit TapeEdit(QWidget* parent = nullptr);

  int LineCount() const override;
  std::string GetLine(int i) const override;
  void PutLine(int i, std::string_view s) override;
  void AppendLine(std::string_view s) override;
  void DeleteLine(int i) override;
  void Clear() override;
  void TypeKey(char32_t key) override;
  std::string Text() const override;

 private:
  bool IsEmpty() const;
  // The block the engine means by line i, or an invalid block: -1 is the single line of an empty
  // tape.
  QTextBlock Resolve(int i) const;
  // Makes the cursor the caret and keeps it in view.
  void PlaceCaret(const QTextCursor& cursor);
};

}  // namespace tarvenock
