// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/help_viewer.h"

#include <QFileInfo>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace tarvenock {

// Shows one help file in a text browser that fills a window of its own, or a short notice when the
// file cannot be read. ShowFile loads a path only when it has to, then raises the window.
HelpViewer::HelpViewer(QWidget* owner) : QWidget(owner, Qt::Window), browser_(new QTextBrowser) {
  setObjectName(QStringLiteral("HelpViewer"));
  setWindowTitle(QStringLiteral("Tarvenock Help"));
  setAccessibleName(QStringLiteral("Tarvenock help"));
  browser_->setObjectName(QStringLiteral("HelpText"));
  browser_->setAccessibleName(QStringLiteral("Help text"));
  browser_->setOpenExternalLinks(false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  resize(520, 560);
}

void HelpViewer::ShowFile(const QString& path) {
  // A hidden viewer, or one that shows the notice, loads again, so a file that has appeared since
  // is found.
  const bool sameFile = path == file_ && !missing_ && isVisible();
  if (!sameFile) {
    file_ = path;
    const QFileInfo info(path);
    missing_ = !info.isFile() || !info.isReadable();
    if (missing_) {
      browser_->clear();
      browser_->setHtml(
          QStringLiteral("<h3>Help is not available</h3><p>The help file <b>%1</b> cannot be "
                         "found.</p>")
              .arg(path.toHtmlEscaped()));
    } else {
      const QUrl url = QUrl::fromLocalFile(info.absoluteFilePath());
      // setSource does not load a URL again that is already the source, so the same file needs
      // reload.
      if (browser_->source() == url) {
        browser_->reload();
      } else {
        browser_->setSource(url, QTextDocument::HtmlResource);
      }
    }
    browser_->moveCursor(QTextCursor::Start);
    browser_->verticalScrollBar()->setValue(0);
  }
  show();
  raise();
  activateWindow();
}

}  // namespace tarvenock
