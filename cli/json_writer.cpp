// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/json_writer.h"

#include <cstdio>

#include "common/utf8.h"

namespace tarvenock::cli {

// Writes JSON by appending to one string: JsonString quotes and escapes a text, and the JsonObject
// methods each put a key through Key, then add their value and return the object for chaining. The
// text is walked by decoded steps rather than bytes, so that a character of several bytes is
// copied whole.
std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (std::size_t pos = 0; pos < text.size();) {
    const utf8::Step step = utf8::DecodeStep(text, pos);
    if (!step.valid) {
      // A command line can carry any bytes; the output must stay UTF-8 whatever came in.
      utf8::Append(out, utf8::kReplacement);
    } else if (step.length > 1) {
      out.append(text.substr(pos, step.length));
    } else {
      const char c = text[pos];
      switch (c) {
        case '"':
          out += "\\\"";
          break;
        case '\\':
          out += "\\\\";
          break;
        case '\n':
          out += "\\n";
          break;
        case '\r':
          out += "\\r";
          break;
        case '\t':
          out += "\\t";
          break;
        default:
          if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            out += escaped;
          } else {
            out += c;
          }
      }
    }
    pos += step.length;
  }
  return out + "\"";
}

void JsonObject::Key(std::string_view key) {
  // The body starts as "{", so a size of 1 means that no field has been written yet and no comma
  // is due.
  if (body_.size() > 1) body_ += ',';
  body_ += JsonString(key);
  body_ += ':';
}

JsonObject& JsonObject::Text(std::string_view key, std::string_view value) {
  Key(key);
  body_ += JsonString(value);
  return *this;
}

JsonObject& JsonObject::Bool(std::string_view key, bool value) {
  Key(key);
  body_ += value ? "true" : "false";
  return *this;
}

JsonObject& JsonObject::Integer(std::string_view key, std::int64_t value) {
  Key(key);
  body_ += std::to_string(value);
  return *this;
}

JsonObject& JsonObject::Null(std::string_view key) {
  Key(key);
  body_ += "null";
  return *this;
}

// The value goes in unquoted and unchecked, so the caller must pass complete JSON, such as another
// object's str().
JsonObject& JsonObject::Raw(std::string_view key, std::string_view json) {
  Key(key);
  body_ += json;
  return *this;
}

}  // namespace tarvenock::cli
