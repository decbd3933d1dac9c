#include "windows/default_buttons.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

namespace tarvenock {

DefaultButtons::DefaultButtons(QWidget* window) : QObject(window), window_(window) {
  Watch(window);
  for (QWidget* child : window->findChildren<QWidget*>()) Watch(child);
}

void DefaultButtons::Watch(QWidget* widget) { widget->installEventFilter(this); }

void DefaultButtons::SetDefault(QAbstractButton* button) {
  if (auto* old = qobject_cast<QPushButton*>(default_.data())) old->setDefault(false);
  default_ = button;
  if (auto* now = qobject_cast<QPushButton*>(button)) now->setDefault(true);
}

void DefaultButtons::SetCancel(QAbstractButton* button) { cancel_ = button; }

bool DefaultButtons::Clickable(const QAbstractButton* button) {
  return button != nullptr && button->isEnabled() && button->isVisibleTo(button->window());
}

bool DefaultButtons::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  // A key that a control leaves unhandled comes again to its parents; by then no role applied (the
  // first delivery would have clicked), so the second one passes it on as well.
  Q_UNUSED(watched);
  const auto* key = static_cast<QKeyEvent*>(event);
  const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
  if (modifiers != Qt::NoModifier) return false;
  QAbstractButton* button = nullptr;
  if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
    button = default_;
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
