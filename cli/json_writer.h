// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A minimal writer of one-line JSON objects, enough for the command line's output.

#include <cstdint>
#include <string>
#include <string_view>

namespace tarvenock::cli {

// text as a JSON string literal, quotes included: well-formed UTF-8 passes through, each maximal
// ill-formed subpart becomes U+FFFD, controls are escaped.
std::string JsonString(std::string_view text);

// Builds {"key":value,...} in the order the fields are added.
class JsonObject {
 public:
  JsonObject& Text(std::string_view key, std::string_view value);
  JsonObject& Bool(std::string_view key, bool value);
  JsonObject& Integer(std::string_view key, std::int64_t value);
  JsonObject& Null(std::string_view key);
  JsonObject& Raw(std::string_view key, std::string_view json);  // an already written value
  std::string str() const { return body_ + "}"; }

 private:
  void Key(std::string_view key);
  std::string body_ = "{";
};

}  // namespace tarvenock::cli
