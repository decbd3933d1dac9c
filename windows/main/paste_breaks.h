// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The breaks of a long paste. A paste types without a pause for its first half second; from then
// on, every tenth of a second, the window shows what is typed so far and repaints, and the user's
// input is looked at: Escape, or closing a window, cancels the paste (what is typed so far stays);
// any other input (keys, clicks, drops) is dropped, since it would act on a tape halfway typed.

#include <QObject>
#include <chrono>
#include <functional>

namespace tarvenock {

struct PasteBreakTimes {
  std::chrono::milliseconds first{500};
  std::chrono::milliseconds every{100};
};

class PasteBreaks : public QObject {
 public:
  explicit PasteBreaks(PasteBreakTimes times);

  // Call after each key: when a break is due, runs show() and processes the pending events.
  // True once the paste is cancelled.
  bool Cancelled(const std::function<void()>& show);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  using Clock = std::chrono::steady_clock;

  PasteBreakTimes times_;
  Clock::time_point next_;
  bool cancelled_ = false;
};

}  // namespace tarvenock
