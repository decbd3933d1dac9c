// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/widgets/long_line_shaping.h"

#include <QTextBlock>
#include <QTextLayout>

namespace tarvenock {
namespace {

// Turns the glyph cache on for the long blocks among those from position to position + added.
void ShapeLongBlocks(const QTextDocument& document, int position, int added) {
  const QTextBlock last = document.findBlock(position + added);  // invalid past the end
  for (QTextBlock block = document.findBlock(position); block.isValid(); block = block.next()) {
    // length() counts the block's separator. Only long blocks are asked for their layout: asking
    // would make one for a block that has none yet. A block that shortens keeps its few glyphs.
    if (block.length() > kShapedLineLength) block.layout()->setCacheEnabled(true);
    if (block == last) break;
  }
}

}  // namespace

void KeepLongLinesShaped(QTextDocument& document) {
  // The document signals the change before its layout lays the touched blocks out again, so a
  // block that has just grown long keeps the glyphs of that very pass.
  QObject::connect(&document, &QTextDocument::contentsChange, &document,
                   [&document](int position, int /*removed*/, int added) {
                     ShapeLongBlocks(document, position, added);
                   });
}

}  // namespace tarvenock
