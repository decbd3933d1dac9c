// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A picture decoded at build time (windows/icons/embed_pictures.cpp): the QImage it was, in plain
// data, so that no image reader runs at start.

#include <QImage>

namespace tarvenock {

struct EmbeddedPicture {
  int width;
  int height;
  int bytesPerLine;
  int format;  // a QImage::Format
  const unsigned char* bits;
  const unsigned int* colours;
  int colourCount;

  // A copy of the picture, as QImage::load made it.
  QImage Image() const {
    QImage image(bits, width, height, bytesPerLine, static_cast<QImage::Format>(format));
    if (colourCount > 0) image.setColorTable(QList<QRgb>(colours, colours + colourCount));
    return image.copy();
  }
};

}  // namespace tarvenock
