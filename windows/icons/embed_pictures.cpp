// SPDX-License-Identifier: GPL-3.0-or-later
// Build tool: decodes the program icon's pictures once, at build time, and writes them as C++
// arrays, so that the program makes its icon from pixels at start without the image readers
// (whose first use loads every image-format plugin installed).
//
//   embed_pictures OUTPUT.h PICTURE.png...
//
// Each picture is kept exactly as Qt decodes it: its format, scan lines and colour table.

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTextStream>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s OUTPUT.h PICTURE...\n", argv[0]);
    return 2;
  }
  QString text;
  QTextStream out(&text);
  out << "// Made at build time by embed_pictures from the pictures named below.\n"
         "#pragma once\n\n#include \"windows/platform/embedded_picture.h\"\n\n"
         "namespace tarvenock::embedded {\n";
  QStringList entries;
  for (int i = 2; i < argc; ++i) {
    const QString path = QString::fromLocal8Bit(argv[i]);
    QImage image;
    if (!image.load(path)) {
      std::fprintf(stderr, "embed_pictures: cannot read %s\n", argv[i]);
      return 1;
    }
    const QString name = QStringLiteral("kPicture%1").arg(i - 2);
    out << "\n// " << QFileInfo(path).fileName() << '\n';
    out << "inline constexpr unsigned char " << name << "Bits[] = {";
    const uchar* bits = image.constBits();
    for (qsizetype b = 0; b < image.sizeInBytes(); ++b) {
      out << (b % 24 == 0 ? "\n    " : " ") << bits[b] << ',';
    }
    out << "\n};\n";
    const QList<QRgb> colours = image.colorTable();
    out << "inline constexpr unsigned int " << name << "Colours[] = {";
    for (qsizetype c = 0; c < colours.size(); ++c) {
      out << (c % 6 == 0 ? "\n    " : " ") << "0x" << Qt::hex << colours[c] << Qt::dec << "u,";
    }
    if (colours.isEmpty()) out << "0u";
    out << "\n};\n";
    entries << QStringLiteral("{%1, %2, %3, %4, %5Bits, %5Colours, %6}")
                   .arg(image.width())
                   .arg(image.height())
                   .arg(image.bytesPerLine())
                   .arg(static_cast<int>(image.format()))
                   .arg(name)
                   .arg(colours.size());
  }
  out << "\ninline constexpr EmbeddedPicture kPictures[] = {\n";
  for (const QString& entry : entries) out << "    " << entry << ",\n";
  out << "};\n\n}  // namespace tarvenock::embedded\n";
  out.flush();

  QFile file(QString::fromLocal8Bit(argv[1]));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0 ||
      !file.flush()) {
    std::fprintf(stderr, "embed_pictures: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
