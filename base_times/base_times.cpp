// SPDX-License-Identifier: GPL-3.0-or-later
#include "base_times/base_times.h"

#include <algorithm>
#include <utility>

#include "common/error.h"
#include "common/utf8.h"
#include "settings/layout.h"

namespace tarvenock {
namespace {

char32_t FoldCase(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c - U'A' + U'a';
  // Latin-1 capitals, the multiplication sign excepted.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  return c;
}

// The base-time box's questions, and its refusal to lose its last entry, from the main window's
// frame corner.
constexpr DialogOffset kBaseTimeQuestionOffset{65, 140};
constexpr DialogOffset kLastBaseTimeOffset{80, 140};

void ShowCantSave(MessageDialogs& dialogs, WindowCorner window) {
  dialogs.Show(DialogKind::Information, layout::kCantSaveMessage, DialogButtons::Ok,
               DialogPosition::Beside(window.left, window.top, kCantSaveOffset));
}

}  // namespace

bool BaseTimeLess(std::string_view a, std::string_view b) {
  const std::u32string x = utf8::Decode(a);
  const std::u32string y = utf8::Decode(b);
  const std::size_t n = std::min(x.size(), y.size());
  for (std::size_t i = 0; i < n; ++i) {
    const char32_t fx = FoldCase(x[i]);
    const char32_t fy = FoldCase(y[i]);
    if (fx != fy) return fx < fy;
  }
  return x.size() < y.size();
}

int BaseTimeList::Add(std::string text) {
  const auto place = std::upper_bound(
      entries_.begin(), entries_.end(), text,
      [](const std::string& t, const std::string& entry) { return BaseTimeLess(t, entry); });
  const auto inserted = entries_.insert(place, std::move(text));
  return static_cast<int>(inserted - entries_.begin());
}

void BaseTimeList::Remove(int index) {
  if (index < 0 || index >= size()) return;
  entries_.erase(entries_.begin() + index);
}

std::vector<std::string> ReadBaseTimes(const Settings& settings) {
  std::vector<std::string> times;
  int i = 0;
  times.push_back(layout::Read(settings, layout::kBaseTimes, i));
  for (;;) {
    ++i;
    std::string next = layout::Read(settings, layout::kBaseTimes, i);
    if (next.empty()) break;
    times.push_back(std::move(next));
  }
  return times;
}

BaseTimes::BaseTimes(BaseTimeBox& box, MessageDialogs& dialogs, const Settings& settings)
    : box_(box), dialogs_(dialogs), settings_(settings) {}

void BaseTimes::Add(std::string text) {
  const std::string shown = text;
  const int index = list_.Add(std::move(text));
  box_.InsertEntry(index, shown);
}

void BaseTimes::LoadBaseTimes() {
  for (std::string& time : ReadBaseTimes(settings_)) Add(std::move(time));
}

bool AsksToSaveBaseTime(std::string_view text, bool entrySelected) {
  if (text == layout::kDefaultBaseTime) return false;
  if (entrySelected) return false;
  const std::size_t length = utf8::Length(text);
  if (length < 3) return false;
  const char32_t third = utf8::At(text, length - 3);
  return third == U'h' || third == U'H';
}

void BaseTimes::HeureRefChange(WindowCorner window) {
  const std::string text = box_.Text();
  if (!AsksToSaveBaseTime(text, box_.SelectedEntry().has_value())) return;
  const int answer =
      dialogs_.Show(DialogKind::Custom, kSaveBaseTimeQuestion, DialogButtons::YesNo,
                    DialogPosition::Beside(window.left, window.top, kBaseTimeQuestionOffset));
  if (answer == kDialogYes) Add(text);
}

void BaseTimes::HeureRefExit(WindowCorner window) {
  try {
    for (int i = 0; i < list_.size(); ++i)
      layout::Write(settings_, layout::kBaseTimes, i, list_[i]);
  } catch (const WriteError&) {
    ShowCantSave(dialogs_, window);
  }
}

bool BaseTimes::HeureRefKeyDown(int keyCode, WindowCorner window) {
  const std::optional<int> selected = box_.SelectedEntry();
  if (keyCode != kDeleteKeyCode) return true;
  if (list_.size() == 1) {
    dialogs_.Show(DialogKind::Custom, kLastBaseTimeMessage, DialogButtons::Ok,
                  DialogPosition::Beside(window.left, window.top, kLastBaseTimeOffset));
    return true;
  }
  const int answer =
      dialogs_.Show(DialogKind::Custom, kDeleteBaseTimeQuestion, DialogButtons::YesNo,
                    DialogPosition::Beside(window.left, window.top, kBaseTimeQuestionOffset));
  if (answer != kDialogYes) return true;
  if (selected && *selected >= 0 && *selected < list_.size()) {
    list_.Remove(*selected);
    box_.RemoveEntry(*selected);
  }
  box_.SetText(BaseTimeAfterDelete());
  try {
    layout::Erase(settings_, layout::kBaseTimes);
  } catch (const WriteError&) {
    return true;
  }
  return false;
}

std::string EcartON_OFFClick(const Settings& settings, bool checked, std::string_view currentLabel,
                             MessageDialogs& dialogs, WindowCorner window) {
  try {
    layout::Write(settings, layout::kEcarts, checked);
  } catch (const WriteError&) {
    ShowCantSave(dialogs, window);
    return std::string(currentLabel);
  }
  return std::string(checked ? kGapOnLabel : kGapOffLabel);
}

GapLabelClick Label3Click(bool checked) {
  if (checked) return {kGapOffLabel, false};
  return {kGapOnLabel, true};
}

}  // namespace tarvenock
