// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/layout.h"

#include <cstdint>

namespace tarvenock::layout {

// Joins the typed key descriptors to Settings: the overload chosen by a descriptor's type decides
// which Settings call is made and how the value is represented. Row and Read take their default
// from the same descriptor, so a listed default and the fallback of a read agree; keyboard flags
// and places have no fixed default and list an empty one. Write lets a WriteError pass to its
// caller, while SaveWindowPosition catches it and shows a message.
std::string BaseTimeKey(int index) { return std::to_string(index); }

SettingRow Row(const FlagKey& k) {
  return {k.section, std::string(k.key), SettingType::Boolean, k.def ? "1" : "0"};
}

SettingRow Row(const IntegerKey& k) {
  return {k.section, std::string(k.key), SettingType::Integer, std::to_string(k.def)};
}

SettingRow Row(const ColourKey& k) {
  // Printed as signed because the integer rule refuses decimals above 2147483647: 0xFFFFFFFF
  // becomes "-1", which reads back as the same 32 bits.
  return {k.section, std::string(k.key), SettingType::Colour,
          std::to_string(static_cast<std::int32_t>(k.def))};
}

SettingRow Row(const TextKey& k) {
  return {k.section, std::string(k.key), SettingType::Text, std::string(k.def)};
}

SettingRow Row(const KeyboardFlagKey& k) {
  return {k.section, std::string(k.key), SettingType::Boolean, ""};  // the keyboard's
}

SettingRow Row(const PlaceKey& k) {
  return {k.section, std::string(k.key), SettingType::Integer, ""};  // centred: CentredPosition
}

// One row stands for the whole list: entry 0, the only one with a default of its own.
SettingRow Row(const ListKey& k) {
  return {k.section, BaseTimeKey(0), SettingType::Text, std::string(k.firstDefault)};
}

bool Read(const Settings& settings, const FlagKey& k) {
  return settings.ReadFlag(k.section, k.key, k.def);
}

bool Read(const Settings& settings, const KeyboardFlagKey& k) {
  return settings.ReadFlag(k.section, k.key, settings.VirtualPadDefault());
}

std::int32_t Read(const Settings& settings, const IntegerKey& k) {
  return settings.ReadInteger(k.section, k.key, k.def);
}

std::uint32_t Read(const Settings& settings, const ColourKey& k) {
  // The colour is a bit pattern: every integer is one.
  return static_cast<std::uint32_t>(
      settings.ReadInteger(k.section, k.key, static_cast<std::int32_t>(k.def)));
}

std::string Read(const Settings& settings, const TextKey& k) {
  return settings.ReadText(k.section, k.key, k.def);
}

// The caller supplies def because a centred position depends on the current screen and window
// sizes.
int Read(const Settings& settings, const PlaceKey& k, int def) {
  return settings.ReadInteger(k.section, k.key, def);
}

std::string Read(const Settings& settings, const ListKey& k, int index) {
  // Later entries fall back to empty text, so a missing one and a stored empty one look alike to
  // the caller.
  return settings.ReadText(k.section, BaseTimeKey(index), index == 0 ? k.firstDefault : "");
}

void Write(const Settings& settings, const FlagKey& k, bool value) {
  settings.WriteFlag(k.section, k.key, value);
}

void Write(const Settings& settings, const KeyboardFlagKey& k, bool value) {
  settings.WriteFlag(k.section, k.key, value);
}

void Write(const Settings& settings, const IntegerKey& k, std::int32_t value) {
  settings.WriteInteger(k.section, k.key, value);
}

void Write(const Settings& settings, const ColourKey& k, std::uint32_t value) {
  // Stored as the signed 32-bit pattern the integer rule reads back.
  settings.WriteInteger(k.section, k.key, static_cast<std::int32_t>(value));
}

void Write(const Settings& settings, const TextKey& k, std::string_view value) {
  settings.WriteText(k.section, k.key, value);
}

void Write(const Settings& settings, const PlaceKey& k, int value) {
  settings.WriteInteger(k.section, k.key, value);
}

void Write(const Settings& settings, const ListKey& k, int index, std::string_view value) {
  settings.WriteText(k.section, BaseTimeKey(index), value);
}

// Write touches a single index, so a shorter list written over a longer one would keep the old
// tail unless the section is erased first.
void Erase(const Settings& settings, const ListKey& k) { settings.EraseSection(k.section); }

int CentredPosition(int screenSize, int windowSize) {
  // Integer division of the difference halves toward zero, as the position defaults need.
  const std::int64_t difference = std::int64_t{screenSize} - windowSize;
  // The 64-bit difference cannot overflow, and its half fits an int. A window larger than the
  // screen gives a negative position: 1080 and 1200 give -60, while 5 and 8 give -1, not -2.
  return static_cast<int>(difference / 2);
}

}  // namespace tarvenock::layout
