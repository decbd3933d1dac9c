// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The help viewer: one window of the application that shows a help file written by this project
// (HTML under the names the program asks for), opened at its top. A file that cannot be found is
// reported in the viewer itself.

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace tarvenock {

class HelpViewer : public QWidget {
  Q_OBJECT
 public:
  explicit HelpViewer(QWidget* owner = nullptr);

  // Shows path on its contents (its top), unless it is already the file shown; brings the viewer
  // to the front either way.
  void ShowFile(const QString& path);

  const QString& file() const { return file_; }
  QTextBrowser* browser() const { return browser_; }
  bool fileMissing() const { return missing_; }

 private:
  QTextBrowser* browser_;
  QString file_;
  bool missing_ = false;
};

}  // namespace tarvenock
