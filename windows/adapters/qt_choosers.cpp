// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/adapters/qt_choosers.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QPushButton>
#include <QVBoxLayout>

#include "windows/adapters/dialog_owner.h"
#include "windows/adapters/tape_font_qt.h"
#include "windows/platform/palette_paint.h"
#include "windows/platform/platform_colour.h"
#include "windows/platform/qt_text.h"

namespace tarvenock {
namespace {

// The font's colour: a button showing it that opens a colour dialog of its own.
class FontColorButton : public QPushButton {
 public:
  FontColorButton(std::uint32_t color, QWidget* parent)
      : QPushButton(QCoreApplication::translate("tarvenock::QtFontChooser", "Colour..."), parent),
        color_(color) {
    setObjectName(QStringLiteral("FontColor"));
    setAccessibleName(QCoreApplication::translate("tarvenock::QtFontChooser", "Font colour"));
    setAutoDefault(false);
    Show();
    connect(this, &QPushButton::clicked, this, [this] {
      QColorDialog dialog(ColorFromPlatform(color_), this);
      dialog.setOptions(QColorDialog::DontUseNativeDialog);
      if (RunModal(dialog) != QDialog::Accepted) return;
      color_ = PlatformFromColor(dialog.selectedColor());
      Show();
    });
  }
  std::uint32_t color() const { return color_; }

 private:
  void Show() { PaintGround(this, QPalette::Button, ColorFromPlatform(color_)); }

  std::uint32_t color_;
};

// The font that start shows, as the chooser names it: QFontDialog selects only a family and a
// style that its lists hold word for word, so they are the resolved ones (a family that several
// foundries make comes with its foundry, as in its list), not the ones asked for ("Arial" for
// Liberation Sans). Anything else would leave it on the first family of its list.
QFont ShownFont(const TapeFont& start, const QFont& base) {
  QFont font = TapeFontAsChosen(start, base);
  const QFontInfo shown(font);
  font.setFamily(shown.family());
  font.setStyleName(shown.styleName());
  return font;
}

}  // namespace

std::optional<TapeFont> QtFontChooser::Choose(const TapeFont& start) {
  QWidget* owner = owner_.data();
  const int ppi = owner != nullptr ? owner->logicalDpiY() : 96;
  QDialog dialog(SpeakingFor::Window(owner));
  dialog.setObjectName(QStringLiteral("FontDialog1"));
  dialog.setWindowTitle(QCoreApplication::translate("tarvenock::QtFontChooser", "Font"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* fonts = new QFontDialog(&dialog);
  fonts->setWindowFlags(Qt::Widget);
  fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
  // Enter and Escape inside the embedded chooser close it as a dialog: they close ours instead.
  QObject::connect(fonts, &QDialog::accepted, &dialog, &QDialog::accept);
  QObject::connect(fonts, &QDialog::rejected, &dialog, &QDialog::reject);
  const QFont shown = ShownFont(start, dialog.font());
  fonts->setCurrentFont(shown);
  layout->addWidget(fonts);
  auto* color = new FontColorButton(start.color, &dialog);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  buttons->addButton(color, QDialogButtonBox::ActionRole);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  if (RunModal(dialog) != QDialog::Accepted) return std::nullopt;
  const QFont picked = fonts->currentFont();
  TapeFont chosen = TapeFontOf(picked, color->color(), ppi);
  // The face that the tape shows keeps the name it was asked by ("Arial" stays "Arial").
  const auto plain = [](const QFont& font) { return PlainFaceName(ToStdString(font.family())); };
  if (plain(picked) == plain(shown)) chosen.name = start.name;
  return chosen;
}

std::optional<std::uint32_t> QtColorChooser::Pick(std::uint32_t start) {
  QColorDialog dialog(ColorFromPlatform(start), SpeakingFor::Window(owner_.data()));
  dialog.setObjectName(QStringLiteral("ColorDialog1"));
  dialog.setOptions(QColorDialog::DontUseNativeDialog);
  if (RunModal(dialog) != QDialog::Accepted) return std::nullopt;
  return PlatformFromColor(dialog.selectedColor());
}

}  // namespace tarvenock
