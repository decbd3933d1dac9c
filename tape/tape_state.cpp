// SPDX-License-Identifier: GPL-3.0-or-later
#include "tape/tape_state.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <limits>

#include "common/message_dialog.h"
#include "common/utf8.h"

namespace tarvenock {
namespace {

constexpr std::string_view kHeading = "tarvenock-tape ";
constexpr std::string_view kEnd = "end";
// The highest code a message box answers with.
constexpr int kLastDialogAnswer = kDialogNo;

// The fields after the heading, in the order they are written and must be read.
enum class Field {
  Status,
  Sign,
  Subtotal,
  GapText,
  GapColor,
  PourCent,
  Keys,
  PrevSubtotal,
  PrevSign,
  PercentError,
  OperandError,
};

struct FieldName {
  Field field;
  std::string_view name;
};

// The order here is the order in the file: moving, renaming or inserting an entry makes texts
// already written under the same version number unreadable. A new text field also needs its case
// in TextField, or both directions would dereference the null it returns.
constexpr FieldName kFields[] = {
    {Field::Status, "status"},
    {Field::Sign, "sign"},
    {Field::Subtotal, "subtotal"},
    {Field::GapText, "gap"},
    {Field::GapColor, "gapcolor"},
    {Field::PourCent, "percent"},
    {Field::Keys, "typed"},
    {Field::PrevSubtotal, "prevsubtotal"},
    {Field::PrevSign, "prevsign"},
    {Field::PercentError, "percenterror"},
    {Field::OperandError, "operanderror"},
};

void AppendEscaped(std::string& out, std::string_view s) {
  // The runs between the characters to escape go in whole, found by a search for each of them:
  // a long line has none to escape, and its every key passes it through here.
  constexpr std::string_view kEscaped = "\\\n\r";
  // next[k] is where kEscaped[k] stands next, or npos. Only the character just written is searched
  // for again, since the other two positions still lie ahead. With a, backslash, b, line feed,
  // next starts as 1, 3, npos; after the backslash is written, start is 2 and next is npos, 3,
  // npos.
  std::size_t next[3];
  for (std::size_t k = 0; k < 3; ++k) next[k] = s.find(kEscaped[k]);
  std::size_t start = 0;
  for (;;) {
    const auto k = static_cast<std::size_t>(std::min_element(next, next + 3) - next);
    const std::size_t at = next[k];
    // npos is the largest size_t, so it is the minimum only when none of the three characters is
    // left.
    if (at == std::string_view::npos) break;
    out.append(s.substr(start, at - start));
    out += k == 0 ? "\\\\" : k == 1 ? "\\n" : "\\r";
    start = at + 1;
    next[k] = s.find(kEscaped[k], start);
  }
  out.append(s.substr(start));
}

// Whether text holds a character that no line or display of the tape can: the keys let none of
// them through, and the tape's document would take a carriage return or a separator as a line
// break and a NUL would cut a message short.
bool HoldsForeignCharacter(std::string_view text) {
  std::size_t length = 0;
  for (std::size_t pos = 0; pos < text.size(); pos += length) {
    const char32_t c = utf8::DecodeAt(text, pos, &length);
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return true;  // C0, DEL and C1
    if (c == 0x2028 || c == 0x2029) return true;            // the line and paragraph separators
    if (c == 0xFDD0 || c == 0xFDD1) return true;            // the document's frame marks
  }
  return false;
}

std::optional<std::string> Unescape(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  if (!AppendUnescaped(out, s)) return std::nullopt;
  if (!utf8::IsValid(out) || HoldsForeignCharacter(out)) return std::nullopt;
  return out;
}

bool OneOf(std::string_view value, std::initializer_list<std::string_view> values) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

// The texts the engine shows in the status bar.
bool IsEngineStatus(std::string_view s) {
  return OneOf(s, {"", " Ready...", " Result...", " Adding...", " Subtracting...",
                   " Multiplying...", " Dividing...", " Once more...", " Start again !..."});
}

bool IsOperator(std::string_view s) { return OneOf(s, {"", "+", "-", "\u00D7", "\u00F7"}); }

// The gap display: empty, or a space before the gap the engine computed, an hour text of at most
// eight digits of hours (the minutes are a 32-bit count), or nothing when it could not be computed.
bool IsGapText(std::string_view s) {
  if (s.empty()) return true;
  if (s.front() != ' ') return false;
  s.remove_prefix(1);
  if (s.empty()) return true;
  if (s.front() == '-') s.remove_prefix(1);
  const std::size_t h = s.find('h');
  if (h == std::string_view::npos || h == 0 || h > 8 || s.size() != h + 3) return false;
  return std::all_of(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(h),
                     [](char c) { return c >= '0' && c <= '9'; }) &&
         s[h + 1] >= '0' && s[h + 1] <= '5' && s[h + 2] >= '0' && s[h + 2] <= '9';
}

// Whether a text field holds what the engine can have put there; the subtotals are a line's
// text as typed or a result, as long as a line can be.
bool IsKeptValue(Field field, std::string_view s) {
  switch (field) {
    case Field::Status:
      return IsEngineStatus(s);
    case Field::Sign:
    case Field::PrevSign:
      return IsOperator(s);
    case Field::GapText:
      return IsGapText(s);
    case Field::PourCent:
      return s.empty() || s == "%";
    case Field::Keys:
      return s.empty() || s == "C";
    default:
      return true;
  }
}

template <typename Integer>
std::optional<Integer> ParseInteger(std::string_view s) {
  Integer value{};
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  // from_chars also succeeds when it stops early, so "12x" would read as 12 without the comparison
  // of end. A number too large for Integer sets error.
  if (error != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
  return value;
}

// The text field's member, for a state and for a state to read into alike.
template <typename State>
auto* TextField(State& state, Field field) {
  switch (field) {
    case Field::Status:
      return &state.status;
    case Field::Sign:
      return &state.sign;
    case Field::Subtotal:
      return &state.subtotal;
    case Field::GapText:
      return &state.gapText;
    case Field::PourCent:
      return &state.pourCent;
    case Field::Keys:
      return &state.keys;
    case Field::PrevSubtotal:
      return &state.prevSubtotal;
    case Field::PrevSign:
      return &state.prevSign;
    default:
      // The colour and the two error flags are not strings; callers handle them before they get
      // here. The cast gives this return the same type as the others, which the deduced return
      // type requires.
      return static_cast<decltype(&state.status)>(nullptr);
  }
}

// The text's lines one by one, each without its line feed.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : text_(text) {}
  std::optional<std::string_view> Next() {
    if (pos_ >= text_.size()) return std::nullopt;
    const std::size_t feed = text_.find('\n', pos_);
    if (feed == std::string_view::npos) {  // a last line without its line feed: cut short
      // Moving to the end makes AtEnd true, by which ReadTapeState tells a cut text from a wrong
      // one.
      pos_ = text_.size();
      return std::nullopt;
    }
    const std::string_view line = text_.substr(pos_, feed - pos_);
    pos_ = feed + 1;
    return line;
  }
  bool AtEnd() const { return pos_ >= text_.size(); }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

TapeStateRead Refused(TapeStateProblem problem) { return TapeStateRead{std::nullopt, problem}; }

}  // namespace

std::string TapeStateHeading() {
  std::string out(kHeading);
  out += std::to_string(kTapeStateVersion);
  out += '\n';
  return out;
}

bool AppendUnescaped(std::string& out, std::string_view escaped) {
  // Runs without a "\\" go in whole, as in AppendEscaped.
  for (std::size_t start = 0;;) {
    const std::size_t at = escaped.find('\\', start);
    if (at == std::string_view::npos) {
      out.append(escaped.substr(start));
      return true;
    }
    out.append(escaped.substr(start, at - start));
    // A backslash in last place has nothing to escape, and the next line may not read past the
    // view.
    if (at + 1 == escaped.size()) return false;
    switch (escaped[at + 1]) {
      case '\\':
        out += '\\';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      default:
        return false;
    }
    // Skips both characters, so that the second backslash of a pair does not start an escape: two
    // backslashes and an n give a backslash and an n, not a line feed.
    start = at + 2;
  }
}

void AppendStateLine(std::string& out, std::string_view line) {
  out += '|';
  AppendEscaped(out, line);
  out += '\n';
}

void AppendStateTrailer(std::string& out, std::size_t lineCount, const EngineState& engine) {
  out += "lines=";
  out += std::to_string(lineCount);
  out += '\n';
  for (const FieldName& f : kFields) {
    out += f.name;
    out += '=';
    switch (f.field) {
      case Field::GapColor:
        out += std::to_string(engine.gapColor);
        break;
      case Field::PercentError:
        out += std::to_string(engine.percentErrorRaised);
        break;
      case Field::OperandError:
        out += std::to_string(engine.operandErrorRaised);
        break;
      default:
        AppendEscaped(out, *TextField(engine, f.field));
    }
    out += '\n';
  }
  out += kEnd;
  out += '\n';
}

std::vector<std::string> SplitTapeText(std::string_view text) {
  std::vector<std::string> lines;
  for (std::size_t from = 0;;) {
    const std::size_t feed = text.find('\n', from);
    lines.emplace_back(text.substr(from, feed == std::string_view::npos ? feed : feed - from));
    if (feed == std::string_view::npos) return lines;
    // After a line feed in last place, from equals the size, and the next turn adds the empty last
    // line.
    from = feed + 1;
  }
}

std::string WriteTapeState(const TapeState& state) {
  std::string out = TapeStateHeading();
  out.reserve(state.text.size() + state.text.size() / 4 + 256);
  std::size_t count = 0;
  for (std::size_t from = 0;; ++count) {
    const std::size_t feed = state.text.find('\n', from);
    AppendStateLine(
        out,
        std::string_view(state.text).substr(from, feed == std::string::npos ? feed : feed - from));
    // Leaving here skips the last ++count, so count is the number of line feeds: "a\nb" leaves 1
    // and the trailer gets 2. An empty text still writes one line.
    if (feed == std::string::npos) break;
    from = feed + 1;
  }
  AppendStateTrailer(out, count + 1, state.engine);
  return out;
}

TapeStateRead ReadTapeState(std::string_view text) {
  if (text.size() > kTapeStateMaxBytes) return Refused(TapeStateProblem::TooLarge);
  LineReader reader(text);

  const std::optional<std::string_view> heading = reader.Next();
  if (!heading || !heading->starts_with(kHeading)) {
    // A heading cut short by the end of the file is a truncation of a tape.
    if (!heading && std::string_view(kHeading).starts_with(text.substr(0, kHeading.size()))) {
      return Refused(text.empty() ? TapeStateProblem::NotATape : TapeStateProblem::Truncated);
    }
    return Refused(TapeStateProblem::NotATape);
  }
  const std::optional<int> version = ParseInteger<int>(heading->substr(kHeading.size()));
  if (!version || *version < 1) return Refused(TapeStateProblem::NotATape);
  if (*version > kTapeStateVersion) return Refused(TapeStateProblem::NewerVersion);

  TapeState state;
  std::size_t lines = 0;
  std::optional<std::string_view> line = reader.Next();
  for (; line && line->starts_with('|'); line = reader.Next(), ++lines) {
    std::optional<std::string> unescaped = Unescape(line->substr(1));
    if (!unescaped || unescaped->find('\n') != std::string::npos) {
      return Refused(TapeStateProblem::Malformed);
    }
    if (lines > 0) state.text += '\n';
    state.text += *unescaped;
  }
  if (!line) return Refused(TapeStateProblem::Truncated);
  const auto value = [](std::optional<std::string_view> line,
                        std::string_view name) -> std::optional<std::string_view> {
    if (!line || !line->starts_with(name) || line->size() <= name.size() ||
        (*line)[name.size()] != '=') {
      return std::nullopt;
    }
    return line->substr(name.size() + 1);
  };
  const auto broken = [&reader] {
    return Refused(reader.AtEnd() ? TapeStateProblem::Truncated : TapeStateProblem::Malformed);
  };
  const std::optional<std::string_view> count = value(line, "lines");
  if (!count) return broken();
  if (lines == 0 || ParseInteger<std::size_t>(*count) != lines) {
    return Refused(TapeStateProblem::Malformed);
  }

  EngineState& engine = state.engine;
  for (const FieldName& f : kFields) {
    const std::optional<std::string_view> field = value(reader.Next(), f.name);
    if (!field) return broken();
    switch (f.field) {
      case Field::GapColor: {
        const std::optional<std::uint32_t> color = ParseInteger<std::uint32_t>(*field);
        if (!color || (*color != kColorBlack && *color != kColorRed && *color != kColorLime)) {
          return Refused(TapeStateProblem::Malformed);
        }
        engine.gapColor = *color;
        break;
      }
      case Field::PercentError:
      case Field::OperandError: {
        // A message box's answer (OK is 1), or 0 before any.
        const std::optional<int> flag = ParseInteger<int>(*field);
        if (!flag || *flag < 0 || *flag > kLastDialogAnswer) {
          return Refused(TapeStateProblem::Malformed);
        }
        (f.field == Field::PercentError ? engine.percentErrorRaised : engine.operandErrorRaised) =
            *flag;
        break;
      }
      default: {
        std::optional<std::string> unescaped = Unescape(*field);
        if (!unescaped || !IsKeptValue(f.field, *unescaped)) {
          return Refused(TapeStateProblem::Malformed);
        }
        *TextField(engine, f.field) = std::move(*unescaped);
      }
    }
  }
  const std::optional<std::string_view> end = reader.Next();
  if (!end) return Refused(TapeStateProblem::Truncated);
  if (*end != kEnd || !reader.AtEnd()) return Refused(TapeStateProblem::Malformed);
  return TapeStateRead{std::move(state), TapeStateProblem::None};
}

}  // namespace tarvenock
