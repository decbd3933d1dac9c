// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/widgets/help_viewer.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "windows/platform/screen_pixels.h"
#include "windows/platform/window_place.h"

namespace tarvenock {

HelpViewer::HelpViewer(QWidget* owner) : QWidget(owner, Qt::Window), browser_(new QTextBrowser) {
  setObjectName(QStringLiteral("HelpViewer"));
  setWindowTitle(tr("Tarvenock Help"));
  setAccessibleName(tr("Tarvenock help"));
  browser_->setObjectName(QStringLiteral("HelpText"));
  browser_->setAccessibleName(tr("Help text"));
  browser_->setOpenExternalLinks(false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  resize(kSize);
}

void HelpViewer::keyPressEvent(QKeyEvent* event) {
  // The text leaves Escape to its window, which it closes as it closes a message box.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void HelpViewer::PlaceBesideOwner() {
  const QWidget* owner = parentWidget();
  if (owner == nullptr) return;
  const QRect ownerFrame = owner->frameGeometry();
  const QRect area = owner->screen()->availableGeometry();
  // Before the viewer has been on the screen its frame is not known: the owner's is the best guess.
  const QSize margins = ownerFrame.size() - owner->size();
  QSize frame = size() + margins;
  if (frame.width() > area.width() || frame.height() > area.height()) {
    resize(size().boundedTo(area.size() - margins));
    frame = size() + margins;
  }
  QPoint corner(ownerFrame.right() + 1 + kGap, ownerFrame.top());
  // Moved back onto the screen where the owner stands too near its right or bottom edge.
  corner.setX(std::max(area.left(), std::min(corner.x(), area.right() + 1 - frame.width())));
  corner.setY(std::max(area.top(), std::min(corner.y(), area.bottom() + 1 - frame.height())));
  PlaceFrame(*this, ToScreenPixels(corner));
}

void HelpViewer::ShowFile(const QString& path) {
  const bool sameFile = path == file_ && !missing_ && isVisible();
  if (!sameFile) {
    file_ = path;
    const QFileInfo info(path);
    missing_ = !info.isFile() || !info.isReadable();
    if (missing_) {
      browser_->clear();
      browser_->setHtml(
          tr("<h3>Help is not available</h3><p>The help file <b>%1</b> cannot be found.</p>")
              .arg(path.toHtmlEscaped()));
    } else {
      // A file built into the program (":/...") is read through its qrc: address.
      const QUrl url = path.startsWith(QLatin1String(":/"))
                           ? QUrl(QStringLiteral("qrc") + path)
                           : QUrl::fromLocalFile(info.absoluteFilePath());
      if (browser_->source() == url) {
        browser_->reload();
      } else {
        browser_->setSource(url, QTextDocument::HtmlResource);
      }
    }
    browser_->moveCursor(QTextCursor::Start);
    browser_->verticalScrollBar()->setValue(0);
  }
  if (!isVisible()) PlaceBesideOwner();
  show();
  raise();
  activateWindow();
}

}  // namespace tarvenock
