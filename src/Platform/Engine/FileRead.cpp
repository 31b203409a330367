#include "Platform/Engine/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace Engine::Files {
namespace {

std::string ErrorText(int error) { return std::error_code(error, std::generic_category()).message(); }

void Say(std::string* why, std::string text) {
  if (why) *why = std::move(text);
}

std::string TooLarge(std::size_t maxBytes) { return "larger than " + std::to_string(maxBytes) + " bytes"; }

// Checks the kind of file before opening it, then again on the open descriptor (the path may have been
// swapped in between); O_NONBLOCK keeps a FIFO from blocking the open itself.
int OpenRegular(const std::filesystem::path& file, std::size_t maxBytes, std::string* why, off_t* size) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) {
    Say(why, errno == ENOENT || errno == ENOTDIR ? std::string(kMissing) : ErrorText(errno));
    return -1;
  }
  if (!S_ISREG(info.st_mode)) {
    Say(why, S_ISDIR(info.st_mode) ? "a folder, not a file" : "not a regular file");
    return -1;
  }
  if (static_cast<std::size_t>(info.st_size) > maxBytes) {
    Say(why, TooLarge(maxBytes));
    return -1;
  }
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    Say(why, ErrorText(errno));
    return -1;
  }
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    Say(why, "not a regular file");
    return -1;
  }
  *size = info.st_size;
  return fd;
}

}  // namespace

std::optional<std::string> ReadRegular(const std::filesystem::path& file, std::size_t maxBytes, std::string* why) {
  off_t size = 0;
  int fd = OpenRegular(file, maxBytes, why, &size);
  if (fd < 0) return std::nullopt;
  std::string content;
  content.reserve(static_cast<std::size_t>(size));
  char buffer[16384];
  while (true) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      int error = errno;
      ::close(fd);
      Say(why, ErrorText(error));
      return std::nullopt;
    }
    if (n == 0) break;
    // The file may grow while it is read: the cap holds for what is read, not only for what stat said.
    if (content.size() + static_cast<std::size_t>(n) > maxBytes) {
      ::close(fd);
      Say(why, TooLarge(maxBytes));
      return std::nullopt;
    }
    content.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return content;
}

bool CheckRegular(const std::filesystem::path& file, std::size_t maxBytes, std::string* why) {
  off_t size = 0;
  int fd = OpenRegular(file, maxBytes, why, &size);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

}  // namespace Engine::Files
