// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the reading of the tape font: the input (after its first two bytes, the screen's pixels
// per inch) is a settings file. The record must hold only what a window can take, agree with the
// raw keys wherever they are acceptable, and keep each key's default where they are not.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "common/utf8.h"
#include "scratch_settings.h"
#include "settings/layout.h"
#include "settings/settings.h"
#include "settings/tape_font.h"

namespace {

namespace layout = tarvenock::layout;
using tarvenock::TapeFont;

// Aborting turns a broken promise into a crash that the fuzzer reports and keeps the input for;
// the message tells which check failed.
void Check(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "tape_font_fuzzer: %s\n", what);
    std::abort();
  }
}

// Widens before negating, because the lowest 32-bit value has no positive counterpart in 32 bits:
// -2147483648 gives 2147483648.
std::int64_t Magnitude(std::int32_t value) {
  const std::int64_t wide = value;
  return wide < 0 ? -wide : wide;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  // The two bytes are read low byte first and folded into 1 to 2400, so the resolution is never
  // zero: 0x60 0x00 is 96 and gives 97.
  const int ppi = 1 + (data[0] | (data[1] << 8)) % 2400;
  const std::string& path = tarvenock::fuzz::ScratchSettingsFile();
  {
    // The stream lives in its own block so that it is flushed and closed before the settings are
    // read from the same path.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data) + 2, static_cast<std::streamsize>(size - 2));
    Check(static_cast<bool>(out), "cannot write the input file");
  }

  const tarvenock::Settings ini(path);
  const TapeFont font = tarvenock::ReadTapeFont(ini, ppi);
  const TapeFont defaults = tarvenock::DefaultTapeFont();
  Check(font.height != 0 && font.PixelHeight() <= TapeFont::kMaxPixels, "a height out of range");
  Check(font.size >= 1 && TapeFont::PixelsForPoints(font.size, ppi) <= TapeFont::kMaxPixels,
        "a size out of range");
  Check(tarvenock::utf8::Length(font.name) <= layout::kFontNameLength, "a name too long");

  const std::int32_t height = layout::Read(ini, layout::kPoliceHeight);
  // A height may carry either sign, so its magnitude is what is held against the limit; zero is
  // refused.
  const bool heightFits = height != 0 && Magnitude(height) <= TapeFont::kMaxPixels;
  Check(font.height == (heightFits ? height : defaults.height), "the height differs");
  // A size, unlike a height, must be positive, and its limit depends on the resolution because the
  // points are first converted to pixels.
  const std::int32_t points = layout::Read(ini, layout::kPoliceSize);
  const bool sizeFits =
      points >= 1 && TapeFont::PixelsForPoints(points, ppi) <= TapeFont::kMaxPixels;
  Check(font.size == (sizeFits ? points : defaults.size), "the size differs");
  // Colours have no refused values: a negative integer wraps modulo 2^32, so -1 must give
  // 0xFFFFFFFF.
  Check(font.color == static_cast<std::uint32_t>(layout::Read(ini, layout::kPoliceColor)),
        "the colour differs");
  // The record may hold a shortened name, so it is compared with only as many leading bytes of the
  // raw key.
  const std::string name = layout::Read(ini, layout::kPoliceName);
  Check(std::string_view(name).substr(0, font.name.size()) == font.name, "the name is no prefix");
  Check(font.bold == layout::Read(ini, layout::kPoliceBold) &&
            font.italic == layout::Read(ini, layout::kPoliceItalic) &&
            font.underline == layout::Read(ini, layout::kPoliceUnderline) &&
            font.strikeOut == layout::Read(ini, layout::kPoliceStrikeOut),
        "a style differs");
  Check(tarvenock::ReadTapeFont(ini, ppi) == font, "two readings differ");
  return 0;
}
