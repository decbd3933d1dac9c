// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The gap switch and the base-time box of the main window, without the toolkit: the sorted list of
// base times, its loading from and saving to the settings file, and the decisions of the box's
// change, exit and key-down handlers. The window mirrors the list in its combo box through
// BaseTimeBox and passes its own position for the messages.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/message_dialog.h"
#include "settings/layout.h"
#include "settings/settings.h"

namespace tarvenock {

// Texts of the gap switch's label.
inline constexpr std::string_view kGapOnLabel = " On";
inline constexpr std::string_view kGapOffLabel = " Off";

inline constexpr std::string_view kSaveBaseTimeQuestion = "Save this base time ?";
inline constexpr std::string_view kDeleteBaseTimeQuestion = "Delete this base time ?";
inline constexpr std::string_view kLastBaseTimeMessage =
    "The droplist must have\r\na value at least";
// What the box shows after a deletion, the default base time after a blank; the Delete key that
// follows removes the blank.
inline std::string BaseTimeAfterDelete() {
  std::string text(1, ' ');
  text += layout::kDefaultBaseTime;
  return text;
}

// The key code of the Delete key, the only key-down the box does not consume.
inline constexpr int kDeleteKeyCode = 46;

// At most this many characters can be typed into the box; texts set by the program are not limited.
inline constexpr std::size_t kBaseTimeTypingLimit = 5;

// The main window's outer frame on the screen, from which the messages are placed.
struct WindowCorner {
  int left = 0;
  int top = 0;
};

// Where the main window's messages of a failed save go, from its frame corner: the gap switch's
// and the base-time list's failed writes, and the tape's own failed save.
inline constexpr DialogOffset kCantSaveOffset{60, 43};

// The order of the list: case-insensitive (letters compared as lower case), then code points.
bool BaseTimeLess(std::string_view a, std::string_view b);

// The base times in the box's order. Duplicates are kept; a new entry goes after its equals.
class BaseTimeList {
 public:
  // Inserts text at its sorted place and returns that place.
  int Add(std::string text);
  // Removes entry index; nothing happens when there is none.
  void Remove(int index);

  int size() const { return static_cast<int>(entries_.size()); }
  const std::string& operator[](int index) const { return entries_[index]; }
  const std::vector<std::string>& entries() const { return entries_; }

 private:
  std::vector<std::string> entries_;
};

// Reference/0 (default the default base time), then Reference/1, 2, ... up to the first key that is
// missing or empty, in key order.
std::vector<std::string> ReadBaseTimes(const Settings& settings);

// The base-time box as its handlers see it.
class BaseTimeBox {
 public:
  virtual ~BaseTimeBox() = default;
  virtual std::string Text() const = 0;
  // Sets the text from the program (not a user change); the caret goes to the start.
  virtual void SetText(std::string_view text) = 0;
  // The entry last chosen from the list, or none once the user has edited the text.
  virtual std::optional<int> SelectedEntry() const = 0;
  // Mirrors the list: the box keeps the order it is given.
  virtual void InsertEntry(int index, std::string_view text) = 0;
  virtual void RemoveEntry(int index) = 0;
};

// The handlers of the base-time box. The list is kept here and mirrored in the box.
class BaseTimes {
 public:
  // settings must outlive the list.
  BaseTimes(BaseTimeBox& box, MessageDialogs& dialogs, const Settings& settings);
  BaseTimes(BaseTimeBox&, MessageDialogs&, const Settings&&) = delete;

  // Fills the (empty) list from the settings file.
  void LoadBaseTimes();

  // The box's text was changed by the user (typing, deleting or choosing from the list): asks
  // whether to keep a typed base time and adds it on Yes.
  void HeureRefChange(WindowCorner window);

  // The focus left the box: writes the list as Reference/0 .. n - 1. A failed write shows the
  // message and stops.
  void HeureRefExit(WindowCorner window);

  // A key went down in the box. Returns true when the key is consumed (every key but Delete, and
  // Delete unless a deletion went through).
  bool HeureRefKeyDown(int keyCode, WindowCorner window);

  const BaseTimeList& list() const { return list_; }

 private:
  void Add(std::string text);

  BaseTimeBox& box_;
  MessageDialogs& dialogs_;
  const Settings& settings_;
  BaseTimeList list_;
};

// Whether HeureRefChange asks about text: not the default base time, not chosen from the list, and
// at least three characters with "h" or "H" third from the end.
bool AsksToSaveBaseTime(std::string_view text, bool entrySelected);

// The gap switch changed state (by a click or by the program): writes Formats/Ecarts and returns
// the label's new text. When the write fails the message is shown and the label keeps
// currentLabel.
std::string EcartON_OFFClick(const Settings& settings, bool checked, std::string_view currentLabel,
                             MessageDialogs& dialogs, WindowCorner window);

// Label3Click: the label text to show before the switch is flipped, and the switch's new state.
struct GapLabelClick {
  std::string_view label;
  bool checked;
};
GapLabelClick Label3Click(bool checked);

}  // namespace tarvenock
