// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/widgets/default_buttons.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>
#include <algorithm>

namespace tarvenock {

// Turns Enter and Escape into button clicks by filtering key presses before the watched widgets
// get them. The setters keep a ranked list of default buttons and one cancel button, held in
// pointers that become null when a button is destroyed, and the filter chooses from them at each
// key. Set the order before giving roles, since a new order does not sort buttons already listed.
DefaultButtons::DefaultButtons(QWidget* window) : QObject(window), window_(window) {
  Watch(window);
  for (QWidget* child : window->findChildren<QWidget*>()) Watch(child);
}

void DefaultButtons::Watch(QWidget* widget) { widget->installEventFilter(this); }

void DefaultButtons::SetDefault(QAbstractButton* button) {
  defaults_.clear();
  if (button != nullptr) defaults_.append(button);
  ShowDefaultFrame();
}

// Removing the button first keeps it from being listed twice. It then goes in before the first one
// of higher rank, so equal ranks stay in the order they were added: with the order A, B, C, giving
// B the role while A and C have it makes the list A, B, C.
void DefaultButtons::SetDefault(QAbstractButton* button, bool isDefault) {
  defaults_.removeAll(QPointer<QAbstractButton>(button));
  if (isDefault && button != nullptr) {
    const auto place = std::find_if(defaults_.begin(), defaults_.end(),
                                    [&](const auto& other) { return Rank(other) > Rank(button); });
    defaults_.insert(place, button);
  }
  ShowDefaultFrame();
}

void DefaultButtons::SetDefaultOrder(const QList<QAbstractButton*>& order) {
  order_.clear();
  for (QAbstractButton* button : order) order_.append(button);
}

void DefaultButtons::SetCancel(QAbstractButton* button) { cancel_ = button; }

QAbstractButton* DefaultButtons::defaultButton() const {
  return defaults_.isEmpty() ? nullptr : defaults_.front().data();
}

bool DefaultButtons::IsDefault(const QAbstractButton* button) const {
  return std::any_of(defaults_.begin(), defaults_.end(),
                     [&](const auto& other) { return other == button; });
}

// A button missing from the order ranks after every named one: with three named (0 to 2), it gets
// 3.
int DefaultButtons::Rank(const QAbstractButton* button) const {
  for (int i = 0; i < order_.size(); ++i) {
    if (order_[i] == button) return i;
  }
  return static_cast<int>(order_.size());
}

void DefaultButtons::ShowDefaultFrame() {
  if (window_ == nullptr) return;
  QAbstractButton* first = defaultButton();
  for (QPushButton* button : window_->findChildren<QPushButton*>()) {
    button->setDefault(button == first);
  }
}

// A hidden parent rules the button out too, but whether the window itself is shown does not
// matter.
bool DefaultButtons::Clickable(const QAbstractButton* button) {
  return button != nullptr && button->isEnabled() && button->isVisibleTo(button->window());
}

bool DefaultButtons::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  // A key that a control leaves unhandled comes again to its parents; by then no role applied (the
  // first delivery would have clicked), so the second one passes it on as well.
  Q_UNUSED(watched);
  const auto* key = static_cast<QKeyEvent*>(event);
  // Shift and the keypad's Enter are still Enter; Ctrl, Alt and Meta make other keys.
  const Qt::KeyboardModifiers modifiers =
      key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
  if (modifiers != Qt::NoModifier) return false;
  QAbstractButton* button = nullptr;
  if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
    // A focused button is clicked by Enter itself.
    if (auto* focused = qobject_cast<QAbstractButton*>(watched); focused && focused->hasFocus()) {
      focused->click();
      return true;
    }
    // Defaults that are disabled, hidden or destroyed are passed over, so Enter may click another
    // button than the one showing the frame.
    for (const auto& candidate : defaults_) {
      if (Clickable(candidate)) {
        button = candidate;
        break;
      }
    }
  } else if (key->key() == Qt::Key_Escape) {
    button = cancel_;
  } else {
    return false;
  }
  if (!Clickable(button)) return false;
  button->click();
  return true;
}

}  // namespace tarvenock
