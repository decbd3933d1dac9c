// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/widgets/base_time_combo.h"

#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

#include "windows/platform/qt_text.h"
#include "windows/widgets/filtered_field.h"
#include "windows/widgets/keystrokes.h"

namespace tarvenock {
namespace {

// Refuses pasting that would make the text longer than the limit. (Qt stops validating a text that
// the program made longer than the limit, so typing is limited in keyPressEvent as well.)
class TypingLimit : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int&) const override {
    return static_cast<std::size_t>(input.toUcs4().size()) <= kBaseTimeTypingLimit ? Acceptable
                                                                                   : Invalid;
  }
};

}  // namespace

BaseTimeCombo::BaseTimeCombo(QWidget* parent) : QComboBox(parent) {
  // Giving the box its line edit makes it editable: setEditable(true) would first build a line
  // edit and a completer of its own, for this one to replace at once. A line edit that comes
  // without a completer gets one made on the box's model, which setCompleter(nullptr) below
  // deletes again; a bare completer of its own is cheaper to make and goes the same way.
  auto* field = new FilteredField(this);
  field->setCompleter(new QCompleter(field));
  setLineEdit(field);
  connect(field, &FilteredField::textArrived, this, &BaseTimeCombo::textArrived);
  setInsertPolicy(QComboBox::NoInsert);
  setDuplicatesEnabled(true);
  setCompleter(nullptr);
  setMaxVisibleItems(10);
  QLineEdit* edit = lineEdit();
  edit->setValidator(new TypingLimit(edit));
  // Leaving the box must not pick the entry that happens to equal the text: only a choice from the
  // list selects an entry.
  QObject::disconnect(edit, &QLineEdit::editingFinished, this, nullptr);
  // Every character goes through the window's key preview as a key event.
  edit->setAttribute(Qt::WA_InputMethodEnabled, false);
  setAttribute(Qt::WA_InputMethodEnabled, false);

  connect(edit, &QLineEdit::textEdited, this, [this] {
    selected_ = QPersistentModelIndex();
    emit userChanged();
  });
  connect(this, qOverload<int>(&QComboBox::activated), this, [this](int index) {
    selected_ = QPersistentModelIndex(model()->index(index, modelColumn(), rootModelIndex()));
    emit userChanged();
  });
}

void BaseTimeCombo::keyPressEvent(QKeyEvent* event) {
  const QString text = event->text();
  const bool printable =
      !text.isEmpty() && text.front().isPrint() && !(event->modifiers() & Qt::ControlModifier);
  if (printable && AtTypingLimit()) {
    event->accept();
    return;
  }
  QComboBox::keyPressEvent(event);
}

bool BaseTimeCombo::AtTypingLimit() const {
  const QLineEdit* edit = lineEdit();
  const auto kept =
      static_cast<std::size_t>(edit->text().toUcs4().size() - edit->selectedText().toUcs4().size());
  return kept >= kBaseTimeTypingLimit;
}

void BaseTimeCombo::TypeText(const QString& text, Qt::KeyboardModifiers modifiers) {
  if (text.isEmpty() || !TypesText(modifiers)) return;
  // As keyPressEvent: a key under Ctrl (AltGr) is left to the validator.
  if (!(modifiers & Qt::ControlModifier) && AtTypingLimit()) return;
  lineEdit()->insert(text);
}

std::string BaseTimeCombo::Text() const { return ToStdString(lineEdit()->text()); }

void BaseTimeCombo::SetText(std::string_view text) {
  lineEdit()->setText(ToQString(text));
  lineEdit()->setCursorPosition(0);
}

std::optional<int> BaseTimeCombo::SelectedEntry() const {
  if (!selected_.isValid()) return std::nullopt;
  return selected_.row();
}

template <class Operation>
void BaseTimeCombo::KeepingText(Operation&& operation) {
  QLineEdit* edit = lineEdit();
  const QString text = edit->text();
  const int caret = edit->cursorPosition();
  operation();
  if (edit->text() != text) {
    edit->setText(text);
    edit->setCursorPosition(caret);
  }
}

void BaseTimeCombo::InsertEntry(int index, std::string_view text) {
  KeepingText([&] { insertItem(index, ToQString(text)); });
}

void BaseTimeCombo::RemoveEntry(int index) {
  KeepingText([&] { removeItem(index); });
}

}  // namespace tarvenock
