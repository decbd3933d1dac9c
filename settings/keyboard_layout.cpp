// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/keyboard_layout.h"

#include <algorithm>
#include <array>

namespace tarvenock {
namespace {

// The first comma-separated item of a list, blanks around it removed.
std::string_view FirstGroup(std::string_view list) {
  std::string_view first = list.substr(0, list.find(','));
  while (!first.empty() && first.front() == ' ') first.remove_prefix(1);
  while (!first.empty() && first.back() == ' ') first.remove_suffix(1);
  return first;
}

// The French variants whose letter block is AZERTY (with è _ ç à on the digit row and , : ! at
// the bottom right). The others (bepo, bepo_latin9, bepo_afnor, dvorak, bre, geo, us, us-alt,
// us-azerty, and any variant not known here) leave the numpad off: a numpad wrongly on changes
// what is typed without a word, one wrongly off is one click away in the settings window.
constexpr std::array<std::string_view, 14> kFrenchAzerty = {
    "",       "basic",      "oss",    "oss_latin9",        "oss_nodeadkeys",
    "latin9", "nodeadkeys", "azerty", "latin9_nodeadkeys", "afnor",
    "mac",    "oci",        "olpc",   "sun_type6",
};

}  // namespace

XkbRulesNames ParseXkbRulesNames(std::string_view property) {
  std::array<std::string, 5> names;
  for (std::string& name : names) {
    if (property.empty()) break;
    const std::size_t end = property.find('\0');
    name = std::string(property.substr(0, end));
    property.remove_prefix(end == std::string_view::npos ? property.size() : end + 1);
  }
  return {names[0], names[1], names[2], names[3], names[4]};
}

bool IsAzertyKeyboard(std::string_view layouts, std::string_view variants) {
  std::string_view layout = FirstGroup(layouts);
  std::string_view variant = FirstGroup(variants);
  if (const std::size_t open = layout.find('('); open != std::string_view::npos) {
    std::string_view inner = layout.substr(open + 1);
    inner = inner.substr(0, inner.find(')'));
    if (variant.empty()) variant = inner;
    layout = layout.substr(0, open);
  }
  if (layout == "be") return true;
  if (layout == "fr") {
    return std::find(kFrenchAzerty.begin(), kFrenchAzerty.end(), variant) != kFrenchAzerty.end();
  }
  return false;
}

bool VirtualPadDefaultFor(const std::optional<XkbRulesNames>& keyboard) {
  return keyboard.has_value() && IsAzertyKeyboard(keyboard->layout, keyboard->variant);
}

}  // namespace tarvenock
