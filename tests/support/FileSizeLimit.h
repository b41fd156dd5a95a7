#pragma once

// A full disk for a test: while it lives, every write that would take a file past `bytes`
// fails with EFBIG (the process' file size limit, with SIGXFSZ ignored, so the write fails
// instead of the process ending). It covers the whole process, the server threads too.

#include <signal.h>
#include <sys/resource.h>

#include <gtest/gtest.h>

namespace testsupport {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &_old);
    _old_handler = ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = _old;
    small.rlim_cur = bytes;
    EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &_old);
    ::signal(SIGXFSZ, _old_handler);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  struct rlimit _old {};
  void (*_old_handler)(int) = nullptr;
};

}  // namespace testsupport
