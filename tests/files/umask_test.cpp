// SPDX-License-Identifier: GPL-3.0-or-later
// A new file gets the usual permission bits under the process's umask, which is read without
// being set: another thread creating a file meanwhile must never see it changed. A child forbids
// the umask call outright, so that any setting of the mask shows.

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstddef>
#include <string>

#include "files/file_replace.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace tarvenock {
namespace {

// From here on, every umask call of this process fails with EPERM.
bool ForbidUmask() {
  sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_umask, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EPERM & SECCOMP_RET_DATA)),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  const sock_fprog program{static_cast<unsigned short>(sizeof filter / sizeof filter[0]), filter};
  return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

TEST(ProcessUmask, IsReadWithoutSettingIt) {
  const testing::TempDir dir;
  const std::string path = dir.File("new.txt");
  const std::string result = testing::RunInChild([&] {
    umask(027);
    if (!ForbidUmask()) return std::string("no filter");
    const mode_t mask = files::ProcessUmask();
    files::ReplaceFile(path, "7h30\n");
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return std::string("no file");
    return "mask " + std::to_string(mask) + ", mode " + std::to_string(st.st_mode & 07777);
  });
  if (result == "no filter") GTEST_SKIP() << "system call filters are not available here";
  EXPECT_EQ(result, "mask " + std::to_string(027) + ", mode " + std::to_string(0640));

  // And in this process, the mask is the one set, and stays it.
  const mode_t before = umask(077);
  EXPECT_EQ(files::ProcessUmask(), 077u);
  EXPECT_EQ(umask(before), 077u);
}

}  // namespace
}  // namespace tarvenock
