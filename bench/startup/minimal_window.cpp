// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the startup benchmark: the smallest Qt Widgets program with the same kinds of
// controls as Tarvenock's main window (a text box, a few labels and buttons, a combo box), of the
// same size and in the same place: centred on the screen, as Tarvenock starts without settings.
// The place matters on X: a virtual server's pointer rests at the screen's centre, and a window
// that appears under the pointer has an enter event and a cursor to load before it is done.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Minimal"));
  window.setFixedSize(317, 371);
  auto* text = new QPlainTextEdit(&window);
  text->setGeometry(0, 2, 185, 351);
  const char* captions[] = {"Current subtotal", "Gap management", "Base time"};
  for (int i = 0; i < 3; ++i) {
    auto* label = new QLabel(QString::fromLatin1(captions[i]), &window);
    label->move(192, 10 + 60 * i);
  }
  const char* buttons[] = {"&Clear all", "Cle&ar last", "&Exit"};
  for (int i = 0; i < 3; ++i) {
    auto* button = new QPushButton(QString::fromLatin1(buttons[i]), &window);
    button->setGeometry(192, 200 + 30 * i, 115, 28);
  }
  auto* combo = new QComboBox(&window);
  combo->setEditable(true);
  combo->addItem(QStringLiteral("35h00"));
  combo->setGeometry(196, 40, 56, 22);
  if (const QScreen* screen = window.screen()) {
    const QRect area = screen->geometry();
    window.move(area.x() + (area.width() - window.width()) / 2,
                area.y() + (area.height() - window.height()) / 2);
  }
  window.show();
  return QApplication::exec();
}
