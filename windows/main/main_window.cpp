// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls in their design state, its menus and its event wiring.

#include "windows/main/main_window.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTextDocument>
#include <QTimer>

#include "settings/layout.h"
#include "windows/adapters/guarded.h"
#include "windows/adapters/paste_keys.h"
#include "windows/adapters/qt_choosers.h"
#include "windows/adapters/qt_tape_outputs.h"
#include "windows/adapters/settling_dialogs.h"
#include "windows/main/box_panel.h"
#include "windows/main/gap_box.h"
#include "windows/main/tape_keeping.h"
#include "windows/platform/fixed_frame.h"
#include "windows/platform/fonts.h"
#include "windows/platform/palette_paint.h"
#include "windows/platform/platform_colour.h"
#include "windows/platform/program_icon.h"
#include "windows/platform/qt_text.h"
#include "windows/widgets/base_time_combo.h"
#include "windows/widgets/help_viewer.h"
#include "windows/widgets/tape_edit.h"
#include "windows/widgets/text_control.h"

namespace tarvenock {
namespace {

QFrame* BoxPanel(QWidget* parent, const char* name, const QString& spokenName, QRect place) {
  auto* panel = new QFrame(parent);
  StyleBoxPanel(panel, name, spokenName, place);
  return panel;
}

// Plain buttons: the glyphs would cost the start the loading of the style's pictures.
QPushButton* CommandButton(QWidget* parent, const char* name, const QString& text,
                           const QString& hint, int top, bool tabStop) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  // remove works in place, so it is given a copy and the caption keeps its mnemonic:
  // "Con&versions..." is shown and "Conversions..." is spoken.
  QString spoken = text;
  button->setAccessibleName(spoken.remove(QLatin1Char('&')));
  button->setToolTip(hint);
  button->setAccessibleDescription(hint);
  button->setGeometry(5, top, 115, 28);
  button->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
  button->setAutoDefault(false);
  return button;
}

// A button of a command that the popup menu has too: the command's caption, and a click runs it.
QPushButton* CommandButton(QWidget* parent, const char* name, QAction* command, const QString& hint,
                           int top, bool tabStop) {
  // The caption is read once, here: a later change of the action's text would not reach the
  // button. The click goes through the action, so button and menu entry end in the same handler.
  QPushButton* button = CommandButton(parent, name, command->text(), hint, top, tabStop);
  QObject::connect(button, &QPushButton::clicked, command, &QAction::trigger);
  return button;
}

}  // namespace

TCalculette::TCalculette(MessageDialogs& dialogs, Settings settings, std::string helpDirectory,
                         QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      dialogs_(dialogs),
      settings_(std::move(settings)),
      helpDirectory_(std::move(helpDirectory)) {
  setObjectName(QStringLiteral("Calculette"));
  setWindowTitle(QStringLiteral("Tarvenock"));
  setAccessibleName(QStringLiteral("Tarvenock"));
  setWindowIcon(ProgramIcon());
  setFont(WindowFont());
  BuildActions();
  BuildControls();
  BuildMenus();
  setFixedSize(kClientWidth, menuBar()->sizeHint().height() + kClientHeight);
  KeepFrameFixed(*this, FrameButtons::MinimiseAndClose);

  settlingDialogs_ = std::make_unique<SettlingDialogs>(dialogs_, [this] { SettleWindow(); });
  keyDialogs_ = std::make_unique<PasteDialogs>(*settlingDialogs_);
  donnees_->Show(tapeLines_);
  // An edit outside a key or a paste (a command, a tool window's text, the kept tape put back)
  // shows at once.
  tapeLines_.OnEdit([this] {
    if (tapeShowHeld_ == 0) donnees_->ShowEdits();
  });
  engine_ = std::make_unique<TapeEngine>(tapeLines_, *this, *keyDialogs_, settings_);
  Render(engine_->State(), true);
  keeping_ = std::make_unique<TapeKeeping>(tapeLines_, *engine_,
                                           [this](std::string_view text) { ShowStatusNote(text); });
  connect(keeping_.get(), &TapeKeeping::keptChanged, this,
          [this](bool kept) { keptTapeState_->setVisible(!kept); });
  fontDialog1_ = std::make_unique<QtFontChooser>(this);
  colorDialog1_ = std::make_unique<QtColorChooser>(this);
  qtTapeOutputs_ = std::make_unique<QtTapeOutputs>(this);
  tapeOutputs_ = qtTapeOutputs_.get();
  toolContext_ = WindowContext{this, &dialogs_,          &settings_,          engine_.get(),  this,
                               this, fontDialog1_.get(), colorDialog1_.get(), &settingsPlace_};
  DescribeTape();
  Guarded(dialogs_, [this] { FormCreate(); });
  donnees_->setFocus();
}

// The controls lose the focus while QWidget's destructor runs, when this class is gone already.
// The kept tape's last write ends before the tape it follows goes.
TCalculette::~TCalculette() {
  keeping_.reset();
  gapBox_->EndFocusWatch();
}

void TCalculette::BuildControls() {
  auto* central = new QWidget(this);
  central->setObjectName(QStringLiteral("Client"));
  central->setFixedSize(kClientWidth, kClientHeight - kStatusBarHeight);
  setCentralWidget(central);

  bevel1_ = new QFrame(central);
  bevel1_->setObjectName(QStringLiteral("Bevel1"));
  bevel1_->setFrameStyle(QFrame::HLine | QFrame::Sunken);
  bevel1_->setGeometry(0, 0, kClientWidth, 2);

  donnees_ = new TapeEdit(central);
  donnees_->setObjectName(QStringLiteral("Donnees"));
  donnees_->setAccessibleName(tr("Calculating tape"));
  donnees_->setGeometry(0, 2, 185, 351);
  donnees_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  donnees_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  donnees_->setTabChangesFocus(true);
  donnees_->setContextMenuPolicy(Qt::NoContextMenu);
  donnees_->setFont(ArialFont(12));
  donnees_->setAutoFillBackground(true);
  Paint(donnees_, QPalette::Base, ColorFromPlatform(kColorBlack));
  Paint(donnees_, QPalette::Text, ColorFromPlatform(layout::kPoliceColor.def));
  donnees_->viewport()->setMouseTracking(true);
  donnees_->viewport()->installEventFilter(this);
  connect(donnees_->document(), &QTextDocument::contentsChanged, this, [this] { DescribeTape(); });
  connect(donnees_, &TapeEdit::textArrived, this, &TCalculette::TypeIntoTape);

  BuildCalculatingDisplays(central);

  barreEtat_ = new QStatusBar(this);
  barreEtat_->setObjectName(QStringLiteral("BarreEtat"));
  barreEtat_->setSizeGripEnabled(false);
  barreEtat_->setFixedHeight(kStatusBarHeight);
  BuildStatusDisplay();
  // Lasts while the tape is not kept, when the status line has long gone on to the next key.
  keptTapeState_ = new QLabel(tr("Not kept"), barreEtat_);
  keptTapeState_->setObjectName(QStringLiteral("KeptTapeState"));
  keptTapeState_->setAccessibleName(tr("Tape not kept"));
  keptTapeState_->setAccessibleDescription(tr("The tape will be lost when the program ends"));
  keptTapeState_->setToolTip(keptTapeState_->accessibleDescription());
  PaintNotKept();
  keptTapeState_->setVisible(false);
  barreEtat_->addPermanentWidget(keptTapeState_);
  setStatusBar(barreEtat_);

  panel2_ = BoxPanel(central, "Panel2", tr("Subtotal box"), QRect(187, 5, 130, 50));
  label12_ = AddTextControl(panel2_, "Label12", tr("Current subtotal"), QPoint(6, 5),
                            {.font = BoxCaptionFont()});
  BuildSubtotalDisplay();

  panel3_ = BoxPanel(central, "Panel3", tr("Commands"), QRect(187, 57, 130, 163));
  panel3_->setAutoFillBackground(false);
  bitBtnClear_ =
      CommandButton(panel3_, "BitBtnClear", clearAll_, tr("Clear the calculating area"), 7, false);
  bitBtnAnnuler_ = CommandButton(panel3_, "BitBtnAnnuler", clearLast_,
                                 tr("Clear the last operation"), 35, false);
  bitBtnConv_ = CommandButton(panel3_, "BitBtnConv", tr("Con&versions..."),
                              tr("Conversions between hours 'xxhxx' and hours 'xx,xx'"), 63, false);
  bitBDuree_ = CommandButton(panel3_, "bitBDuree", tr("&Durations..."),
                             tr("Calculate the duration of a work"), 91, true);
  bitBtnClose_ = CommandButton(panel3_, "BitBtnClose", tr("&Exit"), QString(), 125, true);

  gapBox_ = new GapBox(central, dialogs_, settings_, [this] { return Corner(); });
  connect(&gapBox_->baseTimeBox(), &BaseTimeCombo::textArrived, this,
          &TCalculette::TypeIntoBaseTimeBox);

  QWidget* heureRef = &gapBox_->baseTimeBox();
  setTabOrder(donnees_, heureRef);
  setTabOrder(heureRef, bitBDuree_);
  setTabOrder(bitBDuree_, bitBtnClose_);

  connect(bitBtnConv_, &QPushButton::clicked, this, &TCalculette::BitBtn4Click);
  connect(bitBDuree_, &QPushButton::clicked, this, &TCalculette::bitBDureeClick);
  // A button of the close kind closes its window, which runs FormClose.
  connect(bitBtnClose_, &QPushButton::clicked, this, &QWidget::close);

  // The key preview: every control that can hold the keyboard focus.
  for (QWidget* control :
       std::initializer_list<QWidget*>{donnees_, heureRef, &gapBox_->gapSwitch(), bitBtnClear_,
                                       bitBtnAnnuler_, bitBtnConv_, bitBDuree_, bitBtnClose_}) {
    control->installEventFilter(this);
  }
}

// One action per command, whichever menus and buttons run it, so that each command has one
// caption, one handler and each shortcut one owner.
void TCalculette::BuildActions() {
  const auto action = [this](const char* name, const QString& caption,
                             void (TCalculette::*handler)(), QKeySequence shortcut = {}) {
    auto* made = new QAction(caption, this);
    made->setObjectName(QString::fromLatin1(name));
    if (!shortcut.isEmpty()) {
      made->setShortcut(shortcut);
      // A window shortcut works only while its action belongs to a widget of the window: undo and
      // redo get that from addActions below, the others from the menus of the bar.
      made->setShortcutContext(Qt::WindowShortcut);
    }
    connect(made, &QAction::triggered, this, handler);
    return made;
  };
  prfrences1_ = action("Prfrences1", tr("&Settings..."), &TCalculette::Prfrences1Click);
  clearAll_ = action("Rduire2", tr("&Clear all"), &TCalculette::BitBtn3Click);
  clearLast_ = action("Annuler2", tr("Cle&ar last"), &TCalculette::BitBtn2Click);
  saveTape1_ = action("SaveTape1", tr("Sa&ve tape as..."), &TCalculette::SaveTape1Click,
                      QKeySequence(Qt::CTRL | Qt::Key_S));
  copyTape1_ = action("CopyTape1", tr("C&opy tape"), &TCalculette::CopyTape1Click,
                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  printTape1_ = action("PrintTape1", tr("&Print tape..."), &TCalculette::PrintTape1Click,
                       QKeySequence(Qt::CTRL | Qt::Key_P));
  quitter1_ = action("Quitter1", tr("&Exit"), &TCalculette::Quitter1Click,
                     QKeySequence(Qt::ALT | Qt::Key_F4));
  // Alt+F4 belongs to the File menu's Exit; the popup menu's shows none.
  quitter1_->setShortcutVisibleInContextMenu(false);
  aide1_ = action("Aide1", tr("&Help..."), &TCalculette::Aide1Click, QKeySequence(Qt::Key_F1));
  aPropos1_ = action("APropos1", tr("&About..."), &TCalculette::APropos1Click);
  undoTape1_ =
      action("UndoTape1", tr("&Undo"), &TCalculette::UndoTape, QKeySequence(Qt::CTRL | Qt::Key_Z));
  redoTape1_ = action("RedoTape1", tr("&Redo"), &TCalculette::RedoTape,
                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
  // setShortcuts replaces the whole list, so the shortcut given above is repeated here; it stays
  // first because the first one is what menus show.
  redoTape1_->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  // The window's own actions, so that the shortcuts work from every control but the base-time
  // box, whose text has an undo of its own.
  addActions({undoTape1_, redoTape1_});
}

void TCalculette::BuildMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu1"));
  bar->setAccessibleName(tr("Menu bar"));

  QMenu* file = bar->addMenu(tr("&File"));
  file->setObjectName(QStringLiteral("Outils1"));
  file->addAction(prfrences1_);
  file->addSeparator()->setObjectName(QStringLiteral("N7"));
  file->addActions({saveTape1_, copyTape1_, printTape1_});
  file->addSeparator()->setObjectName(QStringLiteral("NTape1"));
  file->addAction(quitter1_);

  QMenu* help = bar->addMenu(tr("&?"));
  help->setObjectName(QStringLiteral("N1"));
  help->addAction(aide1_);
  help->addSeparator()->setObjectName(QStringLiteral("N2"));
  help->addAction(aPropos1_);

  // The date stands at the right end of the bar; it is set once, at start.
  itemDate_ = new QLabel(bar);
  itemDate_->setObjectName(QStringLiteral("itemDate"));
  itemDate_->setAccessibleName(tr("Today's date"));
  itemDate_->setContentsMargins(0, 0, 6, 0);
  bar->setCornerWidget(itemDate_, Qt::TopRightCorner);

  popupMenu1_ = new QMenu(this);
  popupMenu1_->setObjectName(QStringLiteral("PopupMenu1"));
  popupMenu1_->setAccessibleName(tr("Calculator commands"));
  popupMenu1_->addAction(prfrences1_);
  popupMenu1_->addSeparator()->setObjectName(QStringLiteral("N6"));
  popupMenu1_->addActions({clearAll_, clearLast_, undoTape1_, redoTape1_});
  popupMenu1_->addSeparator()->setObjectName(QStringLiteral("N5"));
  popupMenu1_->addActions({saveTape1_, copyTape1_, printTape1_});
  popupMenu1_->addSeparator()->setObjectName(QStringLiteral("NTape2"));
  popupMenu1_->addAction(quitter1_);
}

void TCalculette::paintEvent(QPaintEvent* event) {
  QMainWindow::paintEvent(event);
  if (painted_) return;
  painted_ = true;
  // Once this first paint has gone to the screen.
  QTimer::singleShot(0, this, [this] { gapBox_->GiveGapItsFont(); });
}

void TCalculette::contextMenuEvent(QContextMenuEvent* event) {
  // popup returns at once and the menu runs in the normal event loop, unlike exec, which would
  // hold up this handler until the menu closes.
  popupMenu1_->popup(event->globalPos());
  event->accept();
}

}  // namespace tarvenock
