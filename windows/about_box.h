#pragma once

// The About box: not modal, owned by the main window; its OK button releases it, its close box
// only hides it.

#include <QDialog>
#include <functional>
#include <string>

class QPushButton;

namespace tarvenock {

class ClickablePanel;

class TAboutBox : public QDialog {
  Q_OBJECT
 public:
  // showHelp opens a help file of the program's folder by its name.
  TAboutBox(QWidget* owner, std::function<void(const std::string&)> showHelp);

  void bitOKClick();
  void InfoVeltClick();

  QPushButton* bitOK() const { return bitOK_; }

 private:
  std::function<void(const std::string&)> showHelp_;
  QPushButton* bitOK_;
  ClickablePanel* infoVelt_;
};

}  // namespace tarvenock
