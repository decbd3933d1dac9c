// SPDX-License-Identifier: GPL-3.0-or-later
#include "hours/conversion.h"

#include <cstdint>
#include <string>
#include <utility>

#include "common/error.h"
#include "common/utf8.h"
#include "hours/clock_markers.h"
#include "hours/decimal_separator.h"
#include "hours/extended_arithmetic.h"
#include "hours/hour_text.h"
#include "hours/number_text.h"

namespace tarvenock {
namespace {

// The longest fraction read when a number becomes hours and minutes.
constexpr std::size_t kFractionLength = 7;

// 7h30 -> 7,50: the hours as written, then the minutes in hundredths of an hour.
std::string ToDecimalHours(std::string_view t, const std::string& separator) {
  const std::string normal = NormalizeHourText(t);
  const std::int32_t minutes = ParseInteger(MinutesPart(normal));
  const std::string hours = HoursPart(normal);
  if (minutes == 0) return hours + separator + "00";
  // minutes * 10 / 6, as a product with the extended sixth; never a half, at most 98.
  const std::int32_t hundredths = extended::RoundToInt32(
      extended::Multiply(extended::Multiply(minutes, 10), extended::kOneSixth));
  return hours + separator + (hundredths < 10 ? "0" : "") + std::to_string(hundredths);
}

// 7,5 -> 7h30. Only the first seven digits of the fraction count: the minutes are the first two
// digits of the fraction times 0,6, rounded at the last digit read.
std::string ToHourText(const std::string& t, const std::string& separator) {
  const std::size_t at = t.find(separator);
  if (at == std::string::npos) return t + "h00";

  std::string whole = t.substr(0, at);
  if (ParseInteger(whole) == 0) whole = !whole.empty() && whole[0] == '-' ? "-0" : "0";

  std::string fraction =
      utf8::Prefix(std::string_view(t).substr(at + separator.size()), kFractionLength);
  // A sign inside the fraction (7,-5) would come out as a sign inside the minutes: the fraction
  // must be digits only.
  if (!fraction.empty() && (fraction[0] == '+' || fraction[0] == '-')) {
    throw InvalidIntegerError(fraction);
  }
  if (ParseInteger(fraction) == 0) {
    fraction = "00";
  } else if (fraction.size() == 1) {
    fraction += '0';  // tenths become hundredths
  }
  const std::size_t length = fraction.size();  // digits only by now, 2 to 7 of them
  const std::int64_t sixfold = static_cast<std::int64_t>(ParseInteger(fraction)) * 6;
  const std::int32_t scaled = extended::RoundToInt32(
      extended::Multiply(static_cast<long double>(sixfold), extended::kOneTenth));
  std::string digits = std::to_string(scaled);
  if (digits.size() < length) digits.insert(0, length - digits.size(), '0');
  return NormalizeHourText(whole + "h" + digits.substr(0, 2));
}

// The reading of a time of day: an hour; optionally ":" and minutes, and then ":" and seconds;
// optionally a morning or afternoon marker (the locale's or AM and PM) in either case; blanks
// before each piece and at the end.
class ClockTimeReader {
 public:
  ClockTimeReader(std::string_view text, ClockMarkers markers)
      : text_(text), markers_(std::move(markers)) {}

  bool Valid() {
    int hour = 0;
    int minute = 0;
    int second = 0;
    if (!Number(&hour)) return false;
    if (Char(':')) {
      if (!Number(&minute)) return false;
      if (Char(':') && !Number(&second)) return false;
    }
    int base = -1;
    if (Marker(markers_.morning) || Marker("AM")) {
      base = 0;
    } else if (Marker(markers_.afternoon) || Marker("PM")) {
      base = 12;
    }
    if (base >= 0) {
      if (hour == 0 || hour > 12) return false;
      hour = hour % 12 + base;
    }
    SkipBlanks();
    return pos_ == text_.size() && hour < 24 && minute < 60 && second < 60;
  }

 private:
  void SkipBlanks() {
    while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
  }

  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

  // One or more digits; the reading stops once the value reaches 1000, which no valid field
  // has, so the digits left over then fail the text.
  bool Number(int* value) {
    SkipBlanks();
    if (pos_ == text_.size() || !IsDigit(text_[pos_])) return false;
    int v = 0;
    while (pos_ < text_.size() && IsDigit(text_[pos_]) && v < 1000) {
      v = v * 10 + (text_[pos_] - '0');
      ++pos_;
    }
    *value = v;
    return true;
  }

  bool Char(char c) {
    SkipBlanks();
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }

  static char AsciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  }

  // Case is ignored for ASCII letters only; an empty marker (a locale without one) never matches.
  bool Marker(std::string_view marker) {
    if (marker.empty()) return false;
    SkipBlanks();
    if (text_.size() - pos_ < marker.size()) return false;
    for (std::size_t i = 0; i < marker.size(); ++i) {
      if (AsciiUpper(text_[pos_ + i]) != AsciiUpper(marker[i])) return false;
    }
    pos_ += marker.size();
    return true;
  }

  std::string_view text_;
  ClockMarkers markers_;
  std::size_t pos_ = 0;
};

}  // namespace

std::string ConvertHourNotation(std::string_view s) {
  const std::string t = StripSpaces(s);
  const std::string separator = utf8::Encode(DecimalSeparator());
  return IsHourText(t) ? ToDecimalHours(t, separator) : ToHourText(t, separator);
}

bool IsValidClockTime(std::string_view s) {
  // The time separator is always ":" here, whatever the locale's: the text's "h" becomes ":".
  std::string t = ReplaceChar(s, U'H', U'h');
  if (t.find('h') == std::string::npos) return false;
  t = ReplaceChar(t, U'h', U':');
  if (t.back() == ':') t += "00";
  return ClockTimeReader(t, CurrentClockMarkers()).Valid();
}

std::string ReplaceChar(std::string_view s, char32_t from, char32_t to) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t pos = 0; pos < s.size();) {
    std::size_t length = 1;
    const char32_t cp = utf8::DecodeAt(s, pos, &length);
    if (cp == from) {
      utf8::Append(out, to);
    } else {
      out.append(s.substr(pos, length));
    }
    pos += length;
  }
  return out;
}

}  // namespace tarvenock
