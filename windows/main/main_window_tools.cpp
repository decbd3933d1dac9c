// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of its tool windows: the commands that open them, and its look as the
// settings window reads and changes it.

#include <QEvent>
#include <QLabel>

#include "windows/main/gap_box.h"
#include "windows/main/main_window.h"
#include "windows/platform/palette_paint.h"
#include "windows/platform/platform_colour.h"
#include "windows/settings_window/settings_window.h"
#include "windows/tools/conversions_window.h"
#include "windows/tools/duration_window.h"
#include "windows/widgets/tape_edit.h"

namespace tarvenock {

// Passes the shared toolContext_ to the tool windows' static click functions, and lets the
// window's look be read and changed. The getters read colours and font from the widgets
// themselves, so no second copy can drift from what is shown; the setters repaint those same
// widgets.
void TCalculette::Prfrences1Click() { TFormPrefs::Prfrences1Click(toolContext_); }

// Keeps only the addresses, so both choosers must outlive every use of toolContext_.
void TCalculette::UseChoosers(FontChooser& fontChooser, ColorChooser& colorChooser) {
  toolContext_.fontChooser = &fontChooser;
  toolContext_.colorChooser = &colorChooser;
}

void TCalculette::BitBtn4Click() { TFormConv::BitBtn4Click(toolContext_); }

void TCalculette::bitBDureeClick() { TFormDuree::bitBDureeClick(toolContext_); }

void TCalculette::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) AfterEngine();
  if (event->type() == QEvent::LanguageChange) tapeTexts_.reset();
  if (event->type() == QEvent::PaletteChange) PaintNotKept();
  QMainWindow::changeEvent(event);
}

// ---- Recolouring -------------------------------------------------------------------------------

QFont TCalculette::ShownTapeFont() const { return donnees_->font(); }

QColor TCalculette::ShownTapeColor() const { return donnees_->palette().color(QPalette::Text); }

// A QFont carries no colour, so the text colour goes into the palette separately.
void TCalculette::SetTapeFont(const QFont& font, const QColor& color) {
  donnees_->setFont(font);
  Paint(donnees_, QPalette::Text, color);
}

std::uint32_t TCalculette::CalcAreaColor() const {
  return PlatformFromColor(donnees_->palette().color(QPalette::Base));
}

void TCalculette::SetCalcAreaColor(std::uint32_t color) {
  Paint(donnees_, QPalette::Base, ColorFromPlatform(color));
  PaintSign(ColorFromPlatform(color));
  donnees_->UpdateMark();
}

void TCalculette::PaintNotKept() {
  // The status bar is the desktop's: its colour can change while the program runs.
  if (keptTapeState_ == nullptr) return;
  Paint(keptTapeState_, QPalette::WindowText,
        ReadableShade(palette().color(QPalette::Window), ColorFromPlatform(kColorRed)));
}

// Reads panel2_ alone to answer for four widgets, which holds as long as they are recoloured
// together through SetToolsPanelsColor.
std::uint32_t TCalculette::ToolsPanelsColor() const {
  return PlatformFromColor(panel2_->palette().color(QPalette::Window));
}

void TCalculette::SetToolsPanelsColor(std::uint32_t color) {
  const QColor shown = ColorFromPlatform(color);
  PaintGround(panel2_, QPalette::Window, shown);
  PaintDisplaysGround(shown);
  gapBox_->SetGroundColor(shown);
}

}  // namespace tarvenock
