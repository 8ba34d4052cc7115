#include "engine/core/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {
struct Fd {
  int fd;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};
}  // namespace

bool ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes, std::string& text, std::string& error) {
  // Opened without blocking (a FIFO without a writer would wait forever),
  // then judged by what was opened, not by a name that could change.
  Fd f{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  if (f.fd < 0) {
    error = std::string("cannot open the file (") + std::strerror(errno) + ")";
    return false;
  }
  struct stat st {};
  if (::fstat(f.fd, &st) != 0) {
    error = std::string("cannot read the file (") + std::strerror(errno) + ")";
    return false;
  }
  if (S_ISDIR(st.st_mode)) {
    error = "is a directory, not a file";
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    error = "is not a regular file (a pipe, device or socket); not read";
    return false;
  }
  if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
    error = "is " + std::to_string(st.st_size) + " bytes, more than the " + std::to_string(maxBytes) + " allowed";
    return false;
  }
  std::string out;
  out.reserve(static_cast<std::size_t>(st.st_size));
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(f.fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = std::string("cannot read the file (") + std::strerror(errno) + ")";
      return false;
    }
    if (n == 0) break;
    // A file that grows while it is read still stops at the limit.
    if (out.size() + static_cast<std::size_t>(n) > maxBytes) {
      error = "grew beyond the " + std::to_string(maxBytes) + " bytes allowed while it was read";
      return false;
    }
    out.append(buf, static_cast<std::size_t>(n));
  }
  text = std::move(out);
  return true;
}

}  // namespace engine
