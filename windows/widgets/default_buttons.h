// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Default and cancel buttons of a window: Enter clicks the first enabled default button and Escape
// the enabled cancel button, before the focused control sees the key; with no such button the key
// goes on to the control. A window may have several default buttons at once, tried in the order
// of SetDefaultOrder; either role can move to another button at any time.

#include <QAbstractButton>
#include <QList>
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

  // The one default button, or none.
  void SetDefault(QAbstractButton* button);
  // Gives a button the default role, or takes it away, leaving the other default buttons as they
  // are.
  void SetDefault(QAbstractButton* button, bool isDefault);
  // The order in which Enter tries the default buttons; buttons not named come after.
  void SetDefaultOrder(const QList<QAbstractButton*>& order);
  void SetCancel(QAbstractButton* button);

  // The first default button, enabled or not.
  QAbstractButton* defaultButton() const;
  bool IsDefault(const QAbstractButton* button) const;
  QAbstractButton* cancelButton() const { return cancel_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  static bool Clickable(const QAbstractButton* button);
  int Rank(const QAbstractButton* button) const;
  // The push button that shows the default frame: the first default one.
  void ShowDefaultFrame();

  QPointer<QWidget> window_;
  QList<QPointer<QAbstractButton>> defaults_;  // in the order Enter tries them
  QList<QPointer<QAbstractButton>> order_;
  QPointer<QAbstractButton> cancel_;
};

}  // namespace tarvenock
