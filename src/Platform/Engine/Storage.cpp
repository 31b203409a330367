/*
 * Reads, writes, lists and deletes files, placing relative paths under a data folder. Whole-file
 * writes go to a temporary neighbour that is flushed and then renamed over the target, so an
 * interrupted save leaves the old content in place; appends write straight into the file. Resolve
 * turns a relative path into a full one through DataPath, which picks and creates the folder. One
 * mutex guards the folder choice and the record of reported failures, and RemoveStaleTemporaries
 * clears temporaries left by dead processes.
 */
#include "Platform/Engine/Storage.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <set>
#include <system_error>

#include "Platform/Engine/FileRead.h"
#include "Platform/Engine/Log.h"

namespace fs = std::filesystem;

namespace Engine::Storage {
namespace {

// WriteWhole puts the process id right after this marker, ListFiles hides names that contain it
// and RemoveStaleTemporaries reads the id back, so the name format must change in all three
// together.
constexpr std::string_view kTempMarker = ".thrumbo-tmp-";

struct State {
  std::mutex mutex;
  std::optional<std::string> override;
  std::string created;  // the folder last made sure of
  std::atomic<uint64_t> version{1};
  std::atomic<uint64_t> tempCounter{0};
  std::atomic<bool> interruptWrites{false};
  std::set<std::string> reportedFailures;  // "folder|step|error" already logged (guarded by mutex)
};

State& S() {
  static State state;
  return state;
}

std::string ErrorText(int error) { return std::error_code(error, std::generic_category()).message(); }

// An empty HOME counts as unset. Without a password entry either, the folder falls back to the
// temp directory with the user id in its name, which keeps users apart.
std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
  return (fs::temp_directory_path() / ("thrumbo-" + std::to_string(getuid()))).string();
}

std::string DefaultDataPath() {
  // Only an absolute XDG_DATA_HOME counts; a relative one is to be ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') return (fs::path(xdg) / "thrumbo").string();
  return (fs::path(HomeFolder()) / ".local" / "share" / "thrumbo").string();
}

// A folder that cannot be written (read-only, missing, full) fails every file in it the same way: the
// first failure of a kind is logged, the rest would only repeat it. A write that works there again
// forgets what was reported, so a new failure is told.
void ReportWriteFailure(const std::string& target, const char* step, int error) {
  const std::string folder = fs::path(target).parent_path().string();
  {
    std::lock_guard lock(S().mutex);
    if (!S().reportedFailures.insert(folder + "|" + step + "|" + ErrorText(error)).second) return;
  }
  Log::Error(Log::Format("Storage: could not write {0} ({1}: {2}); more failures like this in {3} are not repeated",
                         target, step, ErrorText(error), folder));
}

void ForgetWriteFailures(const std::string& target) {
  const std::string prefix = fs::path(target).parent_path().string() + "|";
  std::lock_guard lock(S().mutex);
  auto& reported = S().reportedFailures;
  // Keys are sorted, so those of one folder form a single run. The bar at the end of the prefix
  // keeps /data/save from also clearing /data/saves.
  for (auto it = reported.lower_bound(prefix); it != reported.end() && it->compare(0, prefix.size(), prefix) == 0;)
    it = reported.erase(it);
}

bool IsTempName(std::string_view name) { return name.find(kTempMarker) != std::string_view::npos; }

bool WriteFully(int fd, const uint8_t* data, size_t size) {
  while (size > 0) {
    // write may take part of the data: if 4096 of 10000 bytes go, the loop continues with the
    // remaining 5904. On false, errno holds the cause, so callers must save it before close.
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// Flushes the folder's entry for the renamed file; the save already counts as done, so failures
// here are ignored.
void SyncFolder(const fs::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // best effort: the rename itself is what guards the content
  ::close(fd);
}

bool WriteWhole(std::string_view path, const uint8_t* data, size_t size) {
  const std::string target = Resolve(path);
  const fs::path parent = fs::path(target).parent_path();
  std::error_code ec;
  // An error is not checked here: if the folder is missing, the open below fails and is reported
  // as the create step.
  if (!parent.empty()) fs::create_directories(parent, ec);

  // The temporary sits beside the target because rename cannot cross file systems. Process id and
  // counter keep concurrent writers apart, as in save.json.thrumbo-tmp-4242-0.
  const std::string temp = target + std::string(kTempMarker) + std::to_string(::getpid()) + "-" +
                           std::to_string(S().tempCounter.fetch_add(1));
  auto fail = [&](const char* step, int error, bool removeTemp) {
    if (removeTemp) ::unlink(temp.c_str());
    ReportWriteFailure(target, step, error);
    return false;
  };

  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  // No cleanup here: nothing was created, and a file already under that name belongs to another
  // writer.
  if (fd < 0) return fail("create", errno, false);
  if (!WriteFully(fd, data, size)) {
    int error = errno;
    ::close(fd);
    return fail("write", error, true);
  }
  // Flushed before the rename; otherwise a power loss could leave the target's name on content
  // that had not reached the disk.
  if (::fsync(fd) != 0) {
    int error = errno;
    ::close(fd);
    return fail("flush", error, true);
  }
  if (::close(fd) != 0) return fail("close", errno, true);

  // Leaves the temporary on disk and the target untouched, as a crash just before the rename
  // would.
  if (S().interruptWrites.load()) return false;  // a simulated crash says nothing

  if (::rename(temp.c_str(), target.c_str()) != 0) return fail("rename", errno, true);
  SyncFolder(parent);
  ForgetWriteFailures(target);
  return true;
}

}  // namespace

std::string DataPath() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  std::string path = s.override ? *s.override : DefaultDataPath();
  // The path is remembered even when creating it failed, so the warning is not repeated on each
  // call until the path changes or SetDataPath clears the record.
  if (path != s.created) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec || !fs::is_directory(path, ec)) {
      Log::Warning(Log::Format("Storage: data folder {0} is not available; files will not be saved", path));
    }
    s.created = path;
  }
  return path;
}

void SetDataPath(std::string dir) {
  State& s = S();
  {
    std::lock_guard lock(s.mutex);
    if (dir.empty()) {
      s.override.reset();
    } else {
      std::error_code ec;
      // Made absolute so that a later change of working directory does not move the data.
      fs::path absolute = fs::absolute(dir, ec);
      s.override = ec ? dir : absolute.lexically_normal().string();
    }
    s.created.clear();
    s.reportedFailures.clear();
  }
  // Raised after the new folder is set, so code that sees the new number and then asks for
  // DataPath gets the new folder.
  s.version.fetch_add(1);
}

std::optional<std::string> DataPathOverride() {
  std::lock_guard lock(S().mutex);
  return S().override;
}

uint64_t PathVersion() { return S().version.load(); }

std::string Resolve(std::string_view path) {
  if (!path.empty() && path.front() == '/') return std::string(path);
  // DataPath takes the mutex, which is not recursive, so Resolve must not be called while holding
  // it.
  if (path.empty()) return DataPath();
  return (fs::path(DataPath()) / fs::path(path)).string();
}

std::optional<std::vector<uint8_t>> ReadAllBytes(std::string_view path, std::size_t maxBytes) {
  auto text = ReadAllText(path, maxBytes);
  if (!text) return std::nullopt;
  return std::vector<uint8_t>(text->begin(), text->end());
}

std::optional<std::string> ReadAllText(std::string_view path, std::size_t maxBytes) {
  const std::string file = Resolve(path);
  std::string why;
  std::optional<std::string> text = Files::ReadRegular(file, maxBytes, &why);
  // A missing file is an ordinary answer and gives nullopt without a warning.
  if (!text && !Files::Missing(why)) Log::Warning(Log::Format("Storage: could not read {0} ({1})", file, why));
  return text;
}

bool WriteAllBytes(std::string_view path, std::span<const uint8_t> bytes) {
  return WriteWhole(path, bytes.data(), bytes.size());
}

bool WriteAllText(std::string_view path, std::string_view text) {
  return WriteWhole(path, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

bool AppendText(std::string_view path, std::string_view text) {
  const std::string file = Resolve(path);
  std::error_code ec;
  const fs::path parent = fs::path(file).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) {
    ReportWriteFailure(file, "append", errno);
    return false;
  }
  bool ok = WriteFully(fd, reinterpret_cast<const uint8_t*>(text.data()), text.size());
  int error = errno;
  ::close(fd);
  if (!ok) ReportWriteFailure(file, "append", error);
  if (ok) ForgetWriteFailures(file);
  return ok;
}

bool Exists(std::string_view path) {
  struct stat info {};
  return ::stat(Resolve(path).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool Delete(std::string_view path) {
  const std::string file = Resolve(path);
  struct stat info {};
  // lstat looks at the link itself, so a symbolic link to a folder is unlinked and the folder
  // stays.
  if (::lstat(file.c_str(), &info) != 0) return false;
  if (S_ISDIR(info.st_mode)) {
    Log::Warning(Log::Format("Storage: not deleting {0}: it is a folder", file));
    return false;
  }
  if (::unlink(file.c_str()) != 0) {
    if (errno != ENOENT) Log::Warning(Log::Format("Storage: could not delete {0} ({1})", file, ErrorText(errno)));
    return false;
  }
  return true;
}

std::vector<std::string> ListFiles(std::string_view folder, std::string_view extension) {
  std::string suffix;
  if (!extension.empty()) suffix = extension.front() == '.' ? std::string(extension) : "." + std::string(extension);
  std::vector<std::string> files;
  std::error_code ec;
  fs::directory_iterator it(Resolve(folder), ec);
  if (ec) return files;
  for (const fs::directory_entry& entry : it) {
    std::error_code typeError;
    if (!entry.is_regular_file(typeError)) continue;
    const std::string name = entry.path().filename().string();
    if (IsTempName(name)) continue;
    if (!suffix.empty() &&
        (name.size() < suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0))
      continue;
    files.push_back(entry.path().string());
  }
  // Directory order is unspecified; sorting makes the result repeatable.
  std::sort(files.begin(), files.end());
  return files;
}

int RemoveStaleTemporaries() {
  const fs::path folder = DataPath();
  int removed = 0;
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) return 0;
  for (const fs::directory_entry& entry : it) {
    const std::string name = entry.path().filename().string();
    const size_t marker = name.find(kTempMarker);
    if (marker == std::string::npos) continue;
    std::error_code typeError;
    if (!entry.is_regular_file(typeError)) continue;
    // "<target>.thrumbo-tmp-<pid>-<n>": a writer that still runs may be about to rename its file.
    const long pid = std::strtol(name.c_str() + marker + kTempMarker.size(), nullptr, 10);
    // For save.json.thrumbo-tmp-4242-7, strtol stops at the dash and gives 4242. Signal 0 sends
    // nothing and tests whether the process exists; EPERM means it does, under another user. The
    // pid > 0 test matters because kill with 0 addresses the whole process group. A name without a
    // usable id is treated as stale.
    if (pid > 0 && (pid == ::getpid() || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM)) continue;
    if (::unlink(entry.path().c_str()) == 0) ++removed;
  }
  if (removed > 0) {
    Log::Info(
        Log::Format("Storage: removed {0} temporary files left by interrupted saves in {1}", removed, folder.string()));
  }
  return removed;
}

void SetInterruptWritesForTests(bool interrupt) { S().interruptWrites.store(interrupt); }

}  // namespace Engine::Storage
