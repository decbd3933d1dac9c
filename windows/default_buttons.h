#pragma once

// Default and cancel buttons of a window: Enter clicks the enabled default button and Escape the
// enabled cancel button, before the focused control sees the key; with no such button the key goes
// on to the control. Either role can move to another button at any time.

#include <QAbstractButton>
#include <QObject>
#include <QPointer>

namespace tarvenock {

class DefaultButtons : public QObject {
  Q_OBJECT
 public:
  // Watches the keys of window and of every widget in it at this moment; call Watch for widgets
  // added later.
  explicit DefaultButtons(QWidget* window);

  void Watch(QWidget* widget);

  void SetDefault(QAbstractButton* button);
  void SetCancel(QAbstractButton* button);
  QAbstractButton* defaultButton() const { return default_; }
  QAbstractButton* cancelButton() const { return cancel_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  static bool Clickable(const QAbstractButton* button);

  QPointer<QWidget> window_;
  QPointer<QAbstractButton> default_;
  QPointer<QAbstractButton> cancel_;
};

}  // namespace tarvenock
