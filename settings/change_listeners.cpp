// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/change_listeners.h"

#include <algorithm>

namespace tarvenock {

struct ChangeListeners::Subscription::List {
  struct Entry {
    long id;
    std::function<void()> onChange;
  };
  std::vector<Entry> entries;
  long nextId = 1;
};

ChangeListeners::Subscription& ChangeListeners::Subscription::operator=(
    Subscription&& other) noexcept {
  if (this != &other) {
    End();
    list_ = std::move(other.list_);
    id_ = other.id_;
  }
  return *this;
}

void ChangeListeners::Subscription::End() {
  if (const std::shared_ptr<List> list = list_.lock()) {
    std::erase_if(list->entries, [this](const List::Entry& e) { return e.id == id_; });
  }
  list_.reset();
}

ChangeListeners::ChangeListeners() : list_(std::make_shared<Subscription::List>()) {}

ChangeListeners::ChangeListeners(const ChangeListeners&) : ChangeListeners() {}

ChangeListeners::~ChangeListeners() = default;

ChangeListeners::Subscription ChangeListeners::Add(std::function<void()> onChange) {
  // A moved-from owner gets a new list: its readers went with the move.
  if (!list_) list_ = std::make_shared<Subscription::List>();
  const long id = list_->nextId++;
  list_->entries.push_back({id, std::move(onChange)});
  return Subscription(list_, id);
}

void ChangeListeners::Tell() const {
  if (!list_) return;
  // A reader may end its own subscription, or another's, while it is told: walk the ids, and find
  // each one again before calling it.
  std::vector<long> ids;
  ids.reserve(list_->entries.size());
  for (const Subscription::List::Entry& e : list_->entries) ids.push_back(e.id);
  const std::shared_ptr<Subscription::List> list = list_;
  for (const long id : ids) {
    const auto at = std::find_if(list->entries.begin(), list->entries.end(),
                                 [id](const Subscription::List::Entry& e) { return e.id == id; });
    if (at == list->entries.end()) continue;
    const std::function<void()> onChange = at->onChange;  // the entry may go while it runs
    onChange();
  }
}

}  // namespace tarvenock
