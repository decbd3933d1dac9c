// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/platform/deferred_icon_style.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QWidget>
#include <functional>
#include <optional>
#include <utility>

namespace tarvenock {
namespace {

// An icon that is made by a function the first time anything needs its pictures, and from then
// on answers as that icon does.
class DeferredIconEngine : public QIconEngine {
 public:
  explicit DeferredIconEngine(std::function<QIcon()> make) : make_(std::move(make)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, 1.0, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    // QIcon asks for the device pixels; the made icon takes the size in logical pixels.
    return Icon().pixmap(size / scale, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }
  QString iconName() override { return Icon().name(); }
  bool isNull() override { return Icon().isNull(); }
  QString key() const override { return QStringLiteral("tarvenock.deferred"); }
  QIconEngine* clone() const override {
    auto* copy = new DeferredIconEngine(make_);
    copy->icon_ = icon_;
    return copy;
  }

 private:
  QIcon& Icon() {
    if (!icon_) icon_ = make_();
    return *icon_;
  }

  std::function<QIcon()> make_;
  std::optional<QIcon> icon_;
};

}  // namespace

DeferredIconStyle::DeferredIconStyle(QStyle* base) : QProxyStyle(base) {}

QIcon DeferredIconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                      const QWidget* widget) const {
  // Only the icon asked for without an option, whose answer does not hang on a passing object.
  if (standardIcon != SP_ToolBarHorizontalExtensionButton || option != nullptr) {
    return QProxyStyle::standardIcon(standardIcon, option, widget);
  }
  // Both may be gone by the time the icon is drawn (QPointer takes no pointer to const).
  QPointer<QStyle> base(baseStyle());
  QPointer<QWidget> asker(const_cast<QWidget*>(widget));
  return QIcon(new DeferredIconEngine([base, asker, standardIcon] {
    return base ? base->standardIcon(standardIcon, nullptr, asker.data()) : QIcon();
  }));
}

void UseDeferredIconStyle() {
  QStyle* base = QStyleFactory::create(QApplication::style()->name());
  if (base == nullptr) return;  // a style that cannot be made twice stays as it is
  QApplication::setStyle(new DeferredIconStyle(base));
}

}  // namespace tarvenock
