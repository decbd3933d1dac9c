// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The readers to tell when the settings change (settings/settings.h). A subscription is a handle:
// the reader is told until the handle goes, and the list may move with its owner meanwhile (the
// handle holds the list, not the owner). A copy of the owner is another object that nobody has
// subscribed to yet, so the list is not copied.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tarvenock {

class ChangeListeners {
 public:
  class Subscription {
   public:
    Subscription() = default;
    Subscription(Subscription&& other) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { End(); }

   private:
    friend class ChangeListeners;
    struct List;
    Subscription(std::weak_ptr<List> list, long id) : list_(std::move(list)), id_(id) {}
    void End();

    std::weak_ptr<List> list_;
    long id_ = 0;
  };

  ChangeListeners();
  ChangeListeners(const ChangeListeners&);
  ChangeListeners& operator=(const ChangeListeners&) { return *this; }  // keeps its own readers
  ChangeListeners(ChangeListeners&&) noexcept = default;
  ChangeListeners& operator=(ChangeListeners&&) noexcept = default;
  ~ChangeListeners();

  [[nodiscard]] Subscription Add(std::function<void()> onChange);
  // Calls every reader subscribed when it begins, in the order they subscribed; one that ends
  // its subscription meanwhile is not called after that.
  void Tell() const;

 private:
  std::shared_ptr<Subscription::List> list_;
};

}  // namespace tarvenock
