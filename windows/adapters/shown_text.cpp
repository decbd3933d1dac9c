// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/adapters/shown_text.h"

#include <QCoreApplication>
#include <string>

#include "windows/platform/qt_text.h"

namespace tarvenock {
namespace {

// Translates the fixed English texts of the core just before a window shows them. ShownText first
// tries the patterns with one variable part, then the message about a tape that could not be
// saved, which has two, and last looks up the whole text. A translation is found by its exact
// source text within this one context, so the spellings listed here must match the core's letter
// for letter; a text without a translation comes out in English. ShownPrintout sends the lines of
// a printout down the same path.
constexpr const char* kContext = "tarvenock::CoreTexts";

// Every fixed text of the core that a window shows, for the translation tools to find: the
// statuses, the gap switch's labels, the messages and questions, and the reasons a tape could not
// be saved that the program writes itself (the system's reasons come translated by the system),
// and the window's own message when printing is not available.
[[maybe_unused]] constexpr const char* kFixedTexts[] = {
    QT_TRANSLATE_NOOP("tarvenock::CoreTexts", " Ready..."),
    QT_TRANSLATE_NOOP("tarvenock::CoreTexts", " Result..."),
    QT_TRANSLATE_NOOP("tarvenock::CoreTexts", " Adding..."),
    QT_TRANSLATE_NOOP("tarvenock::CoreTexts", " Subtracting..."),
    QT_TRANSLATE_NOOP("tarvenock::CoreTexts", " Multiplying..."),
    QT_TRANSLATE_NOOP("tarvenock::CoreTexts", " Dividing..."),
    QT_TRANSLATE_NOOP("tarvenock::CoreTexts", " Once more..."),
    QT_TRANSLATE_NOOP("tarvenock::CoreTexts", " Start again !..."),
    QT_TRANSLATE_NOOP("tarvenock::CoreTexts", " Kept tape unreadable, set aside..."),
    QT_TRANSLATE_NOOP("tarvenock::CoreTexts", " Tape not kept: cannot write..."),
    QT_TRANSLATE_NOOP("tarvenock::CoreTexts", " Kept tape unreadable: tape not kept..."),
    QT_TRANSLATE_NOOP("tarvenock::CoreTexts", " Tape too large to keep: the last kept stays..."),
    QT_TRANSLATE_NOOP("tarvenock::CoreTexts", " On"),
    QT_TRANSLATE_NOOP("tarvenock::CoreTexts", " Off"),
    QT_TRANSLATE_NOOP("tarvenock::CoreTexts", "Save this base time ?"),
    QT_TRANSLATE_NOOP("tarvenock::CoreTexts", "Delete this base time ?"),
    QT_TRANSLATE_NOOP("tarvenock::CoreTexts", "The droplist must have\r\na value at least"),
    QT_TRANSLATE_NOOP("tarvenock::CoreTexts",
                      "You have to ask for the result\r\nof your purcent "
                      "operation\r\nbefore any other operation !!!"),
    QT_TRANSLATE_NOOP("tarvenock::CoreTexts", "Invalid data for that operation..."),
    QT_TRANSLATE_NOOP("tarvenock::CoreTexts", "Multiply hours by hours is forbidden..."),
    QT_TRANSLATE_NOOP("tarvenock::CoreTexts",
                      "Division operator is forbidden \r\nwith a purcent operation..."),
    QT_TRANSLATE_NOOP("tarvenock::CoreTexts",
                      "You must enter an hour\r\nbetween 0h00 and 23h59 !!"),
    QT_TRANSLATE_NOOP("tarvenock::CoreTexts",
                      "Full or readonly drive :\r\ncan't save your settings."),
    QT_TRANSLATE_NOOP("tarvenock::CoreTexts", "Save your settings ?"),
    QT_TRANSLATE_NOOP("tarvenock::CoreTexts", "First you have to tape a data to convert !"),
    QT_TRANSLATE_NOOP("tarvenock::CoreTexts", "Not a regular file"),
    QT_TRANSLATE_NOOP("tarvenock::CoreTexts", "The printout could not be made"),
    QT_TRANSLATE_NOOP("tarvenock::CoreTexts", "The printout is incomplete"),
    QT_TRANSLATE_NOOP("tarvenock::CoreTexts",
                      "Can't print the tape :\r\nthe printing module is missing\r\nor can't be "
                      "loaded."),
};

// The texts with a part of their own in them, where %1 stands: the refused character, and the
// printout's title (the date), subtotal, base time and gap.
constexpr const char* kWithPart[] = {
    QT_TRANSLATE_NOOP("tarvenock::CoreTexts",
                      "The character '%1' can't be used\r\nto enter valid hours or numbers."),
    QT_TRANSLATE_NOOP("tarvenock::CoreTexts", "Timesheet, %1"),
    QT_TRANSLATE_NOOP("tarvenock::CoreTexts", "Subtotal: %1"),
    QT_TRANSLATE_NOOP("tarvenock::CoreTexts", "Base time: %1"),
    QT_TRANSLATE_NOOP("tarvenock::CoreTexts", "Gap: %1 (reached)"),
    QT_TRANSLATE_NOOP("tarvenock::CoreTexts", "Gap: %1 (short)"),
};
// The macro only marks the text for the translation tools. %1 takes the path and %2 the reason;
// the two constants below repeat the English around them and must change together with this text.
constexpr const char* kTapeNotSaved =
    QT_TRANSLATE_NOOP("tarvenock::CoreTexts", "Can't save the tape in %1 :\r\n%2.");
constexpr std::string_view kTapeNotSavedStart = "Can't save the tape in ";
constexpr std::string_view kTapeNotSavedMiddle = " :\r\n";

QString Translated(std::string_view text) {
  // The copy supplies the closing zero that translate needs and a string_view does not promise.
  const std::string source(text);
  return QCoreApplication::translate(kContext, source.c_str());
}

}  // namespace

QString ShownText(std::string_view text) {
  for (const char* pattern : kWithPart) {
    const std::string_view whole(pattern);
    // The split relies on each entry of kWithPart holding %1 exactly once.
    const std::size_t at = whole.find("%1");
    const std::string_view before = whole.substr(0, at);
    const std::string_view after = whole.substr(at + 2);
    // The strict length test turns down an empty part and keeps the start and the end from
    // overlapping in a short text.
    if (text.size() > before.size() + after.size() && text.starts_with(before) &&
        text.ends_with(after)) {
      // "Gap: 0h15 (short)" has 17 characters; 5 before the part and 8 after it leave the 4 of
      // "0h15". The pattern ending in "(reached)" was tried earlier and failed on its end.
      const std::string_view part =
          text.substr(before.size(), text.size() - before.size() - after.size());
      return QCoreApplication::translate(kContext, pattern).arg(ToQString(part));
    }
  }
  if (text.starts_with(kTapeNotSavedStart) && text.ends_with('.')) {
    const std::string_view rest = text.substr(kTapeNotSavedStart.size());
    // The last separator is taken, so a path that holds the same characters stays whole.
    const std::size_t middle = rest.rfind(kTapeNotSavedMiddle);
    if (middle != std::string_view::npos) {
      const std::string_view path = rest.substr(0, middle);
      std::string_view reason = rest.substr(middle + kTapeNotSavedMiddle.size());
      // The final dot belongs to the pattern, while the listed reasons, such as "Not a regular
      // file", have none and would not be found with it. The test for a closing dot above ensures
      // that there is a character to remove.
      reason.remove_suffix(1);
      // One arg call fills both places in a single pass, so a path that contains "%2" is kept as
      // it is; with two chained calls the reason would be put into the path.
      return QCoreApplication::translate(kContext, kTapeNotSaved)
          .arg(ToQString(path), Translated(reason));
    }
  }
  return Translated(text);
}

std::vector<PrintoutLine> ShownPrintout(std::vector<PrintoutLine> lines) {
  for (PrintoutLine& line : lines) {
    // Right-aligned lines and empty ones pass through unchanged. The others get a new text in
    // place, so the number, order and alignment of the lines stay the same.
    if (!line.alignRight && !line.text.empty()) line.text = ToStdString(ShownText(line.text));
  }
  return lines;
}

}  // namespace tarvenock
