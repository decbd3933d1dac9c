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

// xkeyboard-config's names of the French AZERTY layouts, as a keymap copied from an X server
// names its first group, with the variant each stands for. Every Belgian layout's name begins
// with "Belgian".
struct NamedVariant {
  std::string_view name;
  std::string_view variant;
};
constexpr std::array<NamedVariant, 12> kFrenchAzertyNames = {{
    {"French", ""},
    {"French (no dead keys)", "nodeadkeys"},
    {"French (alt.)", "oss"},
    {"French (alt., Latin-9 only)", "oss_latin9"},
    {"French (alt., no dead keys)", "oss_nodeadkeys"},
    {"French (legacy, alt.)", "latin9"},
    {"French (legacy, alt., no dead keys)", "latin9_nodeadkeys"},
    {"French (AZERTY)", "azerty"},
    {"French (AZERTY, AFNOR)", "afnor"},
    {"French (Macintosh)", "mac"},
    {"French (Sun Type 6/7)", "sun_type6"},
    {"Occitan", "oci"},
}};

// The text between the double quotes that follow text's first occurrence of key (after blanks and
// an equals sign: `name[Group1]= "French"`), or nothing.
std::optional<std::string_view> QuotedAfter(std::string_view text, std::string_view key) {
  const std::size_t at = text.find(key);
  if (at == std::string_view::npos) return std::nullopt;
  std::string_view rest = text.substr(at + key.size());
  while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t' || rest.front() == '=')) {
    rest.remove_prefix(1);
  }
  if (rest.empty() || rest.front() != '"') return std::nullopt;
  rest.remove_prefix(1);
  const std::size_t end = rest.find('"');
  if (end == std::string_view::npos) return std::nullopt;
  return rest.substr(0, end);
}

// The first group of a symbols section's name: the part after the model's "pc" base, without a
// vendor's folder ("sun_vndr/fr(sun_type6)") or a group index of 1.
std::optional<XkbRulesNames> GroupOfSectionName(std::string_view name) {
  std::string_view part = name.substr(0, name.find('+'));
  if (part == "pc") {
    if (name.find('+') == std::string_view::npos) return std::nullopt;
    name.remove_prefix(name.find('+') + 1);
    part = name.substr(0, name.find('+'));
  }
  if (const std::size_t slash = part.find('/'); slash != std::string_view::npos) {
    part.remove_prefix(slash + 1);
  }
  if (const std::size_t colon = part.find(':'); colon != std::string_view::npos) {
    if (part.substr(colon) != ":1") return std::nullopt;
    part = part.substr(0, colon);
  }
  if (part.empty() || part.front() == '(') return std::nullopt;
  XkbRulesNames names;
  names.layout = std::string(part);  // "fr(oss)": IsAzertyKeyboard reads the variant there
  return names;
}

std::optional<XkbRulesNames> GroupOfDescription(std::string_view description) {
  if (description.empty()) return std::nullopt;
  XkbRulesNames names;
  if (description.substr(0, 7) == "Belgian") {
    names.layout = "be";
    return names;
  }
  for (const NamedVariant& named : kFrenchAzertyNames) {
    if (named.name == description) {
      names.layout = "fr";
      names.variant = std::string(named.variant);
      return names;
    }
  }
  names.layout = std::string(description);
  return names;
}

// A shell assignment's value: the rest of the line, without its quotes.
std::string_view Unquoted(std::string_view value) {
  while (!value.empty() && (value.back() == ' ' || value.back() == '\t' || value.back() == '\r')) {
    value.remove_suffix(1);
  }
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return value;
}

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

std::optional<XkbRulesNames> KeymapLayout(std::string_view keymap) {
  const std::size_t symbols = keymap.find("xkb_symbols");
  if (symbols == std::string_view::npos) return std::nullopt;
  keymap.remove_prefix(symbols);
  if (const std::optional<std::string_view> name = QuotedAfter(keymap, "xkb_symbols");
      name && !name->empty() && *name != "(unnamed)") {
    if (std::optional<XkbRulesNames> group = GroupOfSectionName(*name)) return group;
  }
  for (const std::string_view key : {"name[Group1]", "name[group1]"}) {
    if (const std::optional<std::string_view> description = QuotedAfter(keymap, key)) {
      return GroupOfDescription(*description);
    }
  }
  return std::nullopt;
}

std::optional<XkbRulesNames> ParseKeyboardDefaults(std::string_view text) {
  XkbRulesNames names;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    if (line.substr(0, 7) == "export ") line.remove_prefix(7);
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    const std::string_view key = line.substr(0, equals);
    if (key == "XKBLAYOUT") names.layout = std::string(Unquoted(line.substr(equals + 1)));
    if (key == "XKBVARIANT") names.variant = std::string(Unquoted(line.substr(equals + 1)));
  }
  if (names.layout.empty()) return std::nullopt;
  return names;
}

bool VirtualPadDefaultFor(const std::optional<XkbRulesNames>& keyboard) {
  return keyboard.has_value() && IsAzertyKeyboard(keyboard->layout, keyboard->variant);
}

bool IsAzertyWindowsLayout(std::string_view klid) {
  static constexpr std::string_view kAzerty[] = {"0000040c", "0001040c", "0000080c", "00000813",
                                                 "0001080c"};
  if (klid.size() != 8) return false;
  std::string lower(klid);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  for (const std::string_view azerty : kAzerty) {
    if (lower == azerty) return true;
  }
  return false;
}

}  // namespace tarvenock
