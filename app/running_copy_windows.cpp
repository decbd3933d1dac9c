// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows form of the show request: a named pipe per tape and user. The running copy keeps
// one instance of it waiting in an overlapped ConnectNamedPipe, whose event a QWinEventNotifier
// watches, so the wait costs the GUI thread nothing, as the socket notifier does on Linux. A
// second start opens the pipe, lets the running copy take the foreground
// (AllowSetForegroundWindow: Windows gives it only to the process the user last used), and then
// writes one byte: the request, sent only once the permission is there, so that the running copy
// never tries to come to the front before it may.
#include <windows.h>
// After <windows.h>, which they need.
#include <aclapi.h>
#include <sddl.h>

#include <QWinEventNotifier>

#include "app/running_copy.h"
#include "files/wide_path_windows.h"

namespace tarvenock {

namespace {

constexpr char kShowRequest = 's';

// This process's user SID as text ("S-1-5-21-..."), empty when the token does not say.
std::wstring UserSid() {
  HANDLE token = nullptr;
  if (OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token) == 0) return {};
  DWORD size = 0;
  GetTokenInformation(token, TokenUser, nullptr, 0, &size);
  std::string buffer(size, '\0');
  std::wstring text;
  if (size > 0 && GetTokenInformation(token, TokenUser, buffer.data(), size, &size) != 0) {
    wchar_t* sid = nullptr;
    if (ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid, &sid) != 0) {
      text = sid;
      LocalFree(sid);
    }
  }
  CloseHandle(token);
  return text;
}

// Whether the pipe at the other end was made by this user: a pipe of that name that someone else
// made first is not given the foreground nor told anything.
bool OwnedByThisUser(HANDLE pipe) {
  PSID owner = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (GetSecurityInfo(pipe, SE_KERNEL_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr, nullptr,
                      nullptr, &descriptor) != ERROR_SUCCESS) {
    return false;
  }
  wchar_t* text = nullptr;
  bool ours = false;
  if (owner != nullptr && ConvertSidToStringSidW(owner, &text) != 0) {
    ours = UserSid() == text;
    LocalFree(text);
  }
  LocalFree(descriptor);
  return ours;
}

}  // namespace

// One pipe instance, its event, and the step it waits in: a client to connect, then its byte.
struct ShowRequestListener::Channel {
  HANDLE pipe = INVALID_HANDLE_VALUE;
  HANDLE event = nullptr;
  OVERLAPPED overlapped{};
  char request = 0;
  bool reading = false;
  std::unique_ptr<QWinEventNotifier> notifier;

  ~Channel() {
    notifier.reset();
    if (pipe != INVALID_HANDLE_VALUE) {
      // The system writes into overlapped and request until the cancelled wait has ended.
      CancelIoEx(pipe, &overlapped);
      DWORD n = 0;
      GetOverlappedResult(pipe, &overlapped, &n, TRUE);
      CloseHandle(pipe);
    }
    if (event != nullptr) CloseHandle(event);
  }

  // Starts the next wait; false when the pipe no longer works. A step that ended at once still
  // sets the event, so the notifier handles every ending in one place.
  bool Wait() {
    ResetEvent(event);
    overlapped = OVERLAPPED{};
    overlapped.hEvent = event;
    const BOOL done = reading ? ReadFile(pipe, &request, 1, nullptr, &overlapped)
                              : ConnectNamedPipe(pipe, &overlapped);
    const DWORD error = done != 0 ? ERROR_SUCCESS : GetLastError();
    if (error == ERROR_IO_PENDING) return true;
    // A client that came between two waits (connected) or already left (no data, broken) is
    // still a request.
    if (error == ERROR_SUCCESS || error == ERROR_PIPE_CONNECTED || error == ERROR_NO_DATA ||
        error == ERROR_BROKEN_PIPE) {
      SetEvent(event);
      return true;
    }
    return false;
  }

  // The step that ended; true when a request is complete (its byte, or its client gone).
  bool Ended() {
    DWORD n = 0;
    const BOOL ok = GetOverlappedResult(pipe, &overlapped, &n, FALSE);
    const DWORD error = ok != 0 ? ERROR_SUCCESS : GetLastError();
    if (!reading && (error == ERROR_SUCCESS || error == ERROR_PIPE_CONNECTED)) {
      reading = true;
      return false;
    }
    DisconnectNamedPipe(pipe);
    reading = false;
    return true;
  }
};

std::string ShowRequestSocketFor(const KeptTapeLock& lock) {
  if (lock.canonicalPath().empty()) return {};
  const std::wstring sid = UserSid();
  if (sid.empty()) return {};
  return "\\\\.\\pipe\\" + ShowRequestBaseName(lock.canonicalPath()) + "-" + system::Narrow(sid);
}

bool AskRunningCopyToShow(const std::string& socketPath) {
  if (socketPath.empty()) return false;
  // Identification only: a pipe's server may learn who asks, never act as this user.
  const HANDLE pipe = CreateFileW(
      system::Widen(socketPath).c_str(), GENERIC_WRITE | FILE_READ_ATTRIBUTES | READ_CONTROL, 0,
      nullptr, OPEN_EXISTING, SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION, nullptr);
  if (pipe == INVALID_HANDLE_VALUE) return false;
  bool asked = false;
  if (OwnedByThisUser(pipe)) {
    ULONG server = 0;
    if (GetNamedPipeServerProcessId(pipe, &server) != 0) AllowSetForegroundWindow(server);
    DWORD n = 0;
    asked = WriteFile(pipe, &kShowRequest, 1, &n, nullptr) != 0 && n == 1;
  }
  CloseHandle(pipe);
  return asked;
}

ShowRequestListener::ShowRequestListener(const std::string& socketPath, std::function<void()> show)
    : show_(std::move(show)) {
  if (socketPath.empty()) return;
  const std::wstring sid = UserSid();
  // The owner and the only one let in: this user. Protected, so no inherited entry adds anyone.
  const std::wstring sddl = L"O:" + sid + L"D:P(A;;GA;;;" + sid + L")";
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (sid.empty() || ConvertStringSecurityDescriptorToSecurityDescriptorW(
                         sddl.c_str(), SDDL_REVISION_1, &descriptor, nullptr) == 0) {
    return;
  }
  SECURITY_ATTRIBUTES attributes{sizeof attributes, descriptor, FALSE};
  auto channel = std::make_unique<Channel>();
  // The first instance or none: a pipe already there under this name is not ours to share.
  channel->pipe =
      CreateNamedPipeW(system::Widen(socketPath).c_str(),
                       PIPE_ACCESS_INBOUND | FILE_FLAG_OVERLAPPED | FILE_FLAG_FIRST_PIPE_INSTANCE,
                       PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS,
                       1, 0, 16, 0, &attributes);
  LocalFree(descriptor);
  if (channel->pipe == INVALID_HANDLE_VALUE) return;
  channel->event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  if (channel->event == nullptr || !channel->Wait()) return;
  channel->notifier = std::make_unique<QWinEventNotifier>(channel->event);
  QObject::connect(channel->notifier.get(), &QWinEventNotifier::activated, this, [this] {
    const bool asked = channel_->Ended();
    if (!channel_->Wait()) channel_->notifier->setEnabled(false);
    if (asked && show_) show_();
  });
  channel_ = std::move(channel);
}

ShowRequestListener::~ShowRequestListener() = default;

}  // namespace tarvenock
