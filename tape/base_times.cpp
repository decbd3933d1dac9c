// SPDX-License-Identifier: GPL-3.0-or-later
#include "tape/base_times.h"

#include <algorithm>
#include <utility>

#include "common/error.h"
#include "common/utf8.h"
#include "settings/ini_file.h"
#include "settings/layout.h"

namespace tarvenock {
namespace {

// Keeps a sorted list of base times, mirrors it in the window's box and stores it in the settings.
// Loading and a confirmed save question both go through BaseTimes::Add, which puts the text at the
// same index in the list and the box, so an index selected in the box also names the list entry.
// The list reaches the settings when focus leaves the box, while a confirmed deletion erases the
// stored times at once. The gap switch's handlers at the end share only the failed-save message.
char32_t FoldCase(char32_t c) {
  // Both capital ranges lie 0x20 below their small letters: 0xC9 (É) becomes 0xE9 (é). The same
  // step would turn the multiplication sign 0xD7 into the division sign 0xF7.
  if (c >= U'A' && c <= U'Z') return c - U'A' + U'a';
  // Latin-1 capitals, the multiplication sign excepted.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  return c;
}

void ShowCantSave(MessageDialogs& dialogs, WindowCorner window) {
  dialogs.Show(DialogKind::Information, layout::kCantSaveMessage, DialogButtons::Ok,
               DialogPosition::Beside(window.left, window.top, 60, 43));
}

}  // namespace

// Compares text, not time of day: "12h00" comes before "8h00" because '1' is below '8'. Equal
// texts give false both ways, which the binary search in BaseTimeList::Add needs.
bool BaseTimeLess(std::string_view a, std::string_view b) {
  const std::u32string x = utf8::Decode(a);
  const std::u32string y = utf8::Decode(b);
  const std::size_t n = std::min(x.size(), y.size());
  for (std::size_t i = 0; i < n; ++i) {
    const char32_t fx = FoldCase(x[i]);
    const char32_t fy = FoldCase(y[i]);
    if (fx != fy) return fx < fy;
  }
  // One text starts the other, so the shorter goes first: "8h" before "8h30".
  return x.size() < y.size();
}

int BaseTimeList::Add(std::string text) {
  const auto place = std::upper_bound(
      entries_.begin(), entries_.end(), text,
      [](const std::string& t, const std::string& entry) { return BaseTimeLess(t, entry); });
  // Inserting may move the storage and invalidate place, so the index is taken from the returned
  // iterator.
  const auto inserted = entries_.insert(place, std::move(text));
  return static_cast<int>(inserted - entries_.begin());
}

void BaseTimeList::Remove(int index) {
  if (index < 0 || index >= size()) return;
  entries_.erase(entries_.begin() + index);
}

std::vector<std::string> ReadBaseTimes(const std::string& settingsFile) {
  const IniFile ini(settingsFile);
  std::vector<std::string> times;
  int i = 0;
  times.push_back(ini.ReadSettingText(layout::kReferenceSection, layout::BaseTimeKey(i),
                                      layout::kDefaultBaseTime));
  for (;;) {
    ++i;
    std::string next = ini.ReadSettingText(layout::kReferenceSection, layout::BaseTimeKey(i), "");
    if (next.empty()) break;
    times.push_back(std::move(next));
  }
  return times;
}

BaseTimes::BaseTimes(BaseTimeBox& box, MessageDialogs& dialogs, std::string settingsFile)
    : box_(box), dialogs_(dialogs), settingsFile_(std::move(settingsFile)) {}

void BaseTimes::Add(std::string text) {
  // Copied first, because the list takes over text and the box still needs it.
  const std::string shown = text;
  const int index = list_.Add(std::move(text));
  box_.InsertEntry(index, shown);
}

void BaseTimes::LoadBaseTimes() {
  for (std::string& time : ReadBaseTimes(settingsFile_)) Add(std::move(time));
}

bool AsksToSaveBaseTime(std::string_view text, bool entrySelected) {
  if (text == layout::kDefaultBaseTime) return false;
  if (entrySelected) return false;
  const std::size_t length = utf8::Length(text);
  if (length < 3) return false;
  // Counted in characters from the end: "12h30" has 5, so index 2 is 'h' and the question is due.
  // "12h3" has '2' there, so nothing is asked until both minute digits are in.
  const char32_t third = utf8::At(text, length - 3);
  return third == U'h' || third == U'H';
}

void BaseTimes::HeureRefChange(WindowCorner window) {
  const std::string text = box_.Text();
  if (!AsksToSaveBaseTime(text, box_.SelectedEntry().has_value())) return;
  const int answer = dialogs_.Show(DialogKind::Custom, kSaveBaseTimeQuestion, DialogButtons::YesNo,
                                   DialogPosition::Beside(window.left, window.top, 65, 140));
  if (answer == kDialogYes) Add(text);
}

void BaseTimes::HeureRefExit(WindowCorner window) {
  const IniFile ini(settingsFile_);
  try {
    for (int i = 0; i < list_.size(); ++i) {
      ini.WriteSettingText(layout::kReferenceSection, layout::BaseTimeKey(i), list_[i]);
    }
  } catch (const WriteError&) {
    ShowCantSave(dialogs_, window);
  }
}

bool BaseTimes::HeureRefKeyDown(int keyCode, WindowCorner window) {
  const std::optional<int> selected = box_.SelectedEntry();
  if (keyCode != kDeleteKeyCode) return true;
  if (list_.size() == 1) {
    dialogs_.Show(DialogKind::Custom, kLastBaseTimeMessage, DialogButtons::Ok,
                  DialogPosition::Beside(window.left, window.top, 80, 140));
    return true;
  }
  const int answer =
      dialogs_.Show(DialogKind::Custom, kDeleteBaseTimeQuestion, DialogButtons::YesNo,
                    DialogPosition::Beside(window.left, window.top, 65, 140));
  if (answer != kDialogYes) return true;
  if (selected && *selected >= 0 && *selected < list_.size()) {
    list_.Remove(*selected);
    box_.RemoveEntry(*selected);
  }
  box_.SetText(kBaseTimeAfterDelete);
  try {
    IniFile(settingsFile_).EraseSettingSection(layout::kReferenceSection);
  } catch (const WriteError&) {
    return true;
  }
  return false;
}

std::string EcartON_OFFClick(const std::string& settingsFile, bool checked,
                             std::string_view currentLabel, MessageDialogs& dialogs,
                             WindowCorner window) {
  const IniFile ini(settingsFile);
  try {
    ini.WriteSettingFlag(layout::kEcarts.section, layout::kEcarts.key, checked);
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
