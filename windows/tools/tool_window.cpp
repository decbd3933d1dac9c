// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/tools/tool_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QWindow>

#include "tape/keys.h"
#include "tape/keystroke_filters.h"
#include "windows/platform/fixed_frame.h"
#include "windows/platform/program_icon.h"
#include "windows/platform/qt_text.h"
#include "windows/platform/window_place.h"
#include "windows/widgets/filtered_field.h"
#include "windows/widgets/focus_leave.h"
#include "windows/widgets/keystrokes.h"

namespace tarvenock {

ToolWindow::ToolWindow(const WindowContext& context, const char* objectName, const QString& caption,
                       QSize clientSize, StackTier tier)
    : QDialog(context.mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                      Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      context_(context) {
  setObjectName(QString::fromLatin1(objectName));
  setWindowTitle(caption);
  setAccessibleName(caption);
  setWindowIcon(ProgramIcon());
  setFixedSize(clientSize);
  KeepFrameFixed(*this, FrameButtons::Close);
  setModal(false);
  setSizeGripEnabled(false);
  setAttribute(Qt::WA_DeleteOnClose);
  KeepInStack(*this, tier);
  focusWindowWatch_ =
      connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &ToolWindow::FocusWindowChanged);
}

// The controls lose the focus while QWidget's destructor runs, when the window's own class is
// gone already: nothing may call it back from then on.
ToolWindow::~ToolWindow() {
  disconnect(focusWindowWatch_);
  qDeleteAll(watches_);
}

void ToolWindow::OpenBesideMainWindow(QPoint offset) {
  PlaceFrame(*this, FrameCorner(*context_.mainWindow) + offset);
  show();
  raise();
  activateWindow();
}

QPushButton* ToolWindow::AddOkButton(QRect place) {
  okButton_ = new QPushButton(tr("OK"), this);
  okButton_->setObjectName(QStringLiteral("bitOK"));
  okButton_->setAccessibleName(tr("OK"));
  okButton_->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
  okButton_->setGeometry(place);
  connect(okButton_, &QPushButton::clicked, this, &ToolWindow::Release);
  return okButton_;
}

void ToolWindow::Release() {
  HandKeyboardBack();
  hide();
  deleteLater();
}

void ToolWindow::HandKeyboardBack() {
  if (isActiveWindow()) HandKeyboardTo(context_.mainWindow);
}

void ToolWindow::WatchLeaving(QWidget* field, std::function<void()> left) {
  watches_.append(new FocusLeaveWatch(field, std::move(left)));
}

void ToolWindow::WatchKeys(QWidget* field, std::function<KeyOutcome(char32_t)> handler) {
  keyHandlers_.insert(field, std::move(handler));
  field->installEventFilter(this);
  if (auto* filtered = qobject_cast<FilteredField*>(field)) {
    connect(filtered, &FilteredField::textArrived, this, &ToolWindow::TypeArrivedText);
  }
}

KeyOutcome ToolWindow::FilterKey(char32_t key) {
  const KeyOutcome outcome = FilterEntry(key);
  if (outcome.RefusedCharacter()) pasteDialogs_.ShowRefusedCharacter(outcome, Left(), Top());
  return outcome;
}

void ToolWindow::TypeArrivedText(const QString& text) {
  const std::u32string keys = PastedKeys(text.toStdU32String());
  const PasteDialogs::Paste paste(pasteDialogs_);
  for (const char32_t key : keys) {
    // The control a user would be typing into: the field at first, then wherever Enter or a
    // message has put the focus in this window.
    QWidget* target = focusWidget();
    if (target == nullptr || !isVisible()) break;
    // A control character is never its key (Escape, Backspace, Tab): refused as the filter would.
    if (IsPastedControl(key)) {
      Guard([&] {
        pasteDialogs_.ShowRefusedCharacter(KeyOutcome::Refused(Refusal::Character, key), Left(),
                                           Top());
      });
      continue;
    }
    QKeyEvent press = KeyEventFor(key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    if (paste.Stopped()) break;
  }
}

int ToolWindow::Left() const { return FrameCorner(*this).x(); }

int ToolWindow::Top() const { return FrameCorner(*this).y(); }

bool ToolWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const auto handler = keyHandlers_.constFind(watched);
  if (handler == keyHandlers_.constEnd()) return QDialog::eventFilter(watched, event);
  auto* keyEvent = static_cast<QKeyEvent*>(event);
  if (EditShortcutOf(*keyEvent) != EditShortcut::None) return false;
  const std::optional<char32_t> keystroke = KeystrokeOf(*keyEvent);
  if (!keystroke) return false;
  char32_t typed = *keystroke;
  // Where a cancel button stands, Escape is its key alone, clicked or not by DefaultButtons.
  if (typed == keys::kEscape && buttons_ != nullptr && buttons_->cancelButton() != nullptr) {
    return true;
  }
  // Ctrl+Enter is no Enter for the default buttons; it types a line feed, which the fields refuse.
  if (typed == keys::kEnter && (keyEvent->modifiers() & Qt::ControlModifier)) typed = U'\n';
  KeyOutcome outcome;
  Guard([&] { outcome = (*handler)(typed); });
  if (!outcome.IsTyped()) return true;
  if (outcome.key == *keystroke) return false;
  // Another key in place of the one pressed (the virtual numpad, the decimal separator): the field
  // types its text as the key pressed would have.
  auto* field = qobject_cast<QLineEdit*>(watched);
  if (field != nullptr && TypesText(keyEvent->modifiers())) {
    field->insert(ToQString(outcome.Text()));
  }
  return true;
}

void ToolWindow::FinishControls() {
  for (QPushButton* button : findChildren<QPushButton*>()) {
    button->setAutoDefault(false);
    button->setDefault(false);
  }
  buttons_ = new DefaultButtons(this);
  // A button of the OK kind is its window's default button.
  if (okButton_ != nullptr) buttons_->SetDefault(okButton_);
}

void ToolWindow::keyPressEvent(QKeyEvent* event) {
  // QDialog would hide the window on Escape and click an auto-default button on Enter.
  const int key = event->key();
  if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
    event->ignore();
    return;
  }
  QDialog::keyPressEvent(event);
}

void ToolWindow::closeEvent(QCloseEvent* event) {
  Guard([this] { FormClose(); });
  HandKeyboardBack();
  event->accept();  // WA_DeleteOnClose releases the window
}

void ToolWindow::FocusWindowChanged(QWindow* now) {
  // No focus window: another program has the focus. Coming back from it does not change the
  // program's active window, so it is no activation.
  if (now == nullptr) return;
  const bool alreadyHere = previousFocus_ == windowHandle();
  previousFocus_ = now;
  if (now == windowHandle()) {
    const bool back = backFromOwnBox_;
    backFromOwnBox_ = false;
    if (!back && !alreadyHere) Guard([this] { FormActivate(); });
    return;
  }
  // Any other window of the program: one of this window's message boxes, or another window.
  backFromOwnBox_ = showingOwnBox_;
}

int ToolWindow::OwnDialogs::Show(DialogKind kind, std::string_view text, DialogButtons buttons,
                                 DialogPosition position) {
  window_.showingOwnBox_ = true;
  const int answer = window_.context_.dialogs->Show(kind, text, buttons, position);
  window_.showingOwnBox_ = false;
  return answer;
}

}  // namespace tarvenock
