// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The help viewer: one window of the application that shows a help file written by this project
// (HTML under the names the program asks for), opened at its top. A file that cannot be found is
// reported in the viewer itself. Each time it opens it stands beside its owner, the main window,
// to the right of its frame as far as the screen leaves room; Escape closes it.

#include <QSize>
#include <QString>
#include <QWidget>

class QTextBrowser;

namespace tarvenock {

class HelpViewer : public QWidget {
  Q_OBJECT
 public:
  // Tall enough for the contents list of the program's help, narrow enough to stand beside the
  // main window on an 800-pixel-wide screen.
  static constexpr QSize kSize{460, 540};
  // The space between the owner's frame and the viewer's.
  static constexpr int kGap = 8;

  explicit HelpViewer(QWidget* owner = nullptr);

  // Shows path on its contents (its top), unless it is already the file shown; brings the viewer
  // to the front either way, placed beside its owner when it was closed.
  void ShowFile(const QString& path);

  const QString& file() const { return file_; }
  QTextBrowser* browser() const { return browser_; }
  bool fileMissing() const { return missing_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void PlaceBesideOwner();

  QTextBrowser* browser_;
  QString file_;
  bool missing_ = false;
};

}  // namespace tarvenock
