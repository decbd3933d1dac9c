// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/tools/about_box.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "windows/platform/program_icon.h"
#include "windows/widgets/clickable.h"
#include "windows/widgets/text_control.h"

namespace tarvenock {
namespace {

// The clear space between a text and the panel's frame.
constexpr int kTextMargin = 3;

}  // namespace

// The controls are placed at fixed pixel positions and belong to their Qt parents, the window or
// one of its panels, which delete them. An empty showHelp is accepted: InfoVeltClick checks for
// it.
TAboutBox::TAboutBox(const WindowContext& context, std::function<void(const std::string&)> showHelp)
    : ToolWindow(context, "AboutBox", tr("About Tarvenock"), QSize(309, 169),
                 StackTier::AboveOwner),
      showHelp_(std::move(showHelp)),
      bitOK_(AddOkButton(QRect(220, 13, 85, 25))),
      infoVelt_(new ClickablePanel(this)) {
  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setAccessibleName(tr("Product information"));
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setLineWidth(2);
  panel->setGeometry(4, 4, 209, 161);

  auto* icon = new QLabel(panel);
  icon->setObjectName(QStringLiteral("ProgramIcon"));
  icon->setAccessibleName(tr("Program icon"));
  icon->setPixmap(ProgramIcon().pixmap(64, 64));
  // The 64 by 64 pixmap is squeezed into the label's 53 by 57 pixels; without scaling it would be
  // cropped.
  icon->setScaledContents(true);
  icon->setGeometry(12, 10, 53, 57);

  AddTextControl(panel, "ProductName", tr("Product : Tarvenock"), QPoint(72, 16));
  // The project's version, as the build knows it.
  AddTextControl(panel, "Version", tr("Version : %1").arg(QStringLiteral(TARVENOCK_VERSION)),
                 QPoint(72, 32));
  // The program's own file, whatever it is called here. A name too long for the panel is
  // shortened in its middle; the tooltip and a screen reader give it whole.
  const QString executable =
      tr("Executable : ") + QFileInfo(QCoreApplication::applicationFilePath()).fileName();
  QLabel* label2 =
      AddTextControl(panel, "Label2", executable, QPoint(72, 48), {.spokenName = executable});
  // The width left from the label's start to the frame, less the margin. With a 2-pixel frame the
  // contents of the 209-pixel panel end at 206, so a label at 72 has 206 - 3 - 72 = 131 pixels.
  const int room = panel->contentsRect().right() - kTextMargin - label2->x();
  if (label2->width() > room) {
    label2->setText(label2->fontMetrics().elidedText(executable, Qt::ElideMiddle, room));
    label2->setToolTip(executable);
    // The label still has the width of the full name, so it is shrunk once the shortened text is
    // in.
    label2->adjustSize();
  }
  AddTextControl(panel, "Credit",
                 tr("Written by the Tarvenock developers for everyone who counts hours."),
                 QRect(8, 84, 193, 26))
      ->setWordWrap(true);
  AddTextControl(panel, "Thanks",
                 tr("Thanks to everyone who tried it out and sent ideas and corrections."),
                 QRect(4, 124, 201, 29))
      ->setWordWrap(true);

  infoVelt_->setObjectName(QStringLiteral("InfoVelt"));
  infoVelt_->setAccessibleName(tr("About the author"));
  infoVelt_->setFrameStyle(QFrame::Panel | QFrame::Raised);
  // Tab reaches the panel, but a mouse click does not move the focus to it.
  infoVelt_->setFocusPolicy(Qt::TabFocus);
  infoVelt_->setGeometry(220, 46, 86, 46);
  infoVelt_->setCursor(Qt::PointingHandCursor);
  // The leading spaces count in the centring and push the word to the right, away from the picture
  // on the left.
  auto* caption = new QLabel(QStringLiteral("             VELT... "), infoVelt_);
  caption->setObjectName(QStringLiteral("InfoVeltCaption"));
  caption->setAlignment(Qt::AlignCenter);
  caption->setGeometry(1, 1, 84, 44);
  // The caption covers nearly the whole panel; clicks have to pass through it to reach infoVelt_,
  // which emits clicked. The picture needs the same.
  caption->setAttribute(Qt::WA_TransparentForMouseEvents);
  // Made after the caption, the picture is stacked above it where the two overlap.
  auto* picture = new QLabel(infoVelt_);
  picture->setObjectName(QStringLiteral("Image2"));
  picture->setAccessibleName(tr("About the author"));
  picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
  picture->setGeometry(5, 5, 34, 32);
  picture->setAttribute(Qt::WA_TransparentForMouseEvents);
  connect(infoVelt_, &ClickablePanel::clicked, this,
          [this] { Guard([this] { InfoVeltClick(); }); });

  setTabOrder(bitOK_, infoVelt_);
  FinishControls();
  // Focus starts on the OK button, and Tab leads from there to infoVelt_.
  bitOK_->setFocus();
}

// Each call builds another box, which keeps showHelp for its own lifetime, so whatever the
// callback captures must live at least as long.
TAboutBox* TAboutBox::APropos1Click(const WindowContext& context,
                                    std::function<void(const std::string&)> showHelp) {
  auto* box = new TAboutBox(context, std::move(showHelp));
  box->OpenBesideMainWindow(kOffset);
  return box;
}

void TAboutBox::InfoVeltClick() {
  // Calling an empty std::function would throw, so without a callback the click only returns the
  // focus to OK.
  if (showHelp_) showHelp_("VeltHelp.hlp");
  bitOK_->setFocus();
}

}  // namespace tarvenock
