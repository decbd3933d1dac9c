// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The base-time box HeureRef: an editable combo box whose list keeps the order BaseTimes gives it,
// whose typing stops at five characters (texts set by the program are not limited), and which
// remembers the entry last chosen from its list until the user edits the text. Its line edit is a
// FilteredField: text comes in only through the keys.

#include <QComboBox>
#include <QPersistentModelIndex>

#include "base_times/base_times.h"

namespace tarvenock {

class BaseTimeCombo : public QComboBox, public BaseTimeBox {
  Q_OBJECT
 public:
  explicit BaseTimeCombo(QWidget* parent = nullptr);

  std::string Text() const override;
  void SetText(std::string_view text) override;
  std::optional<int> SelectedEntry() const override;
  void InsertEntry(int index, std::string_view text) override;
  void RemoveEntry(int index) override;

  // Types text as a key pressed with these modifiers would (the key preview has run): at the caret,
  // in place of the selection, up to the typing limit.
  void TypeText(const QString& text, Qt::KeyboardModifiers modifiers);

 protected:
  // Typing stops at the limit, also in a longer text set by the program.
  void keyPressEvent(QKeyEvent* event) override;

 signals:
  // The user changed the text: by typing or deleting, or by choosing an entry from the list.
  void userChanged();
  // Text pasted, middle-clicked or dropped in the box, for the window to type key by key (the box
  // never inserts it itself).
  void textArrived(const QString& text);

 private:
  // Runs an operation on the list without letting it change the text or the caret.
  template <class Operation>
  void KeepingText(Operation&& operation);

  // Whether typing one more character would pass the typing limit.
  bool AtTypingLimit() const;

  QPersistentModelIndex selected_;
};

}  // namespace tarvenock
