/*
 * Tries a target on the corpus and then on random mutations of it, keeping the current input where
 * a crash handler can save it. RunFuzz first sets the crash file path, then stores each input in a
 * global before the target sees it; the handlers read those two globals. The mutations come from
 * one seeded generator, so the same seed and corpus order repeat the same inputs. Globals and
 * handlers belong to the whole process, so runs must not overlap.
 */
#include "Support/Fuzz.h"

#include "Support/SourceTree.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

// Weak, so the program links without a sanitizer runtime; the address is then null and has to be
// tested before the call.
extern "C" void __sanitizer_set_death_callback(void (*callback)(void)) __attribute__((weak));

namespace TestSupport {
namespace {

// The input under test, for the crash handlers (which may only do what a signal handler may).
std::string gCurrent;
// Filled ahead of time, since building a path inside a signal handler could allocate. An empty
// string means no run is under way, and WriteCurrent then does nothing.
char gCrashFile[512] = {};

void WriteCurrent() {
  if (!gCrashFile[0]) return;
  const int fd = ::open(gCrashFile, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return;
  size_t done = 0;
  while (done < gCurrent.size()) {
    const ssize_t n = ::write(fd, gCurrent.data() + done, gCurrent.size() - done);
    if (n <= 0) break;
    done += size_t(n);
  }
  ::close(fd);
  const char note[] = "\nfuzz: the input that failed is in ";
  [[maybe_unused]] auto ignored = ::write(2, note, sizeof note - 1);
  ignored = ::write(2, gCrashFile, std::strlen(gCrashFile));
  ignored = ::write(2, "\n", 1);
}

[[maybe_unused]] void OnCrash(int signal) {  // not installed under AddressSanitizer
  WriteCurrent();
  // With the default action back, the raised signal ends the process as it would have without the
  // handler, so a parent sees the true cause.
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void InstallCrashHandlers() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(WriteCurrent);
#if !defined(__SANITIZE_ADDRESS__)
  for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(signal, OnCrash);
#endif
}

// An unset or empty variable gives the fallback. Text without leading digits parses as 0, so a run
// count of "abc" tries the corpus alone.
uint64_t FromEnv(const char* name, uint64_t fallback) {
  const char* text = std::getenv(name);
  if (!text || !*text) return fallback;
  return std::strtoull(text, nullptr, 10);
}

// Pieces that make readers take their rarer paths: numbers at the edges of the types, deep nesting,
// JSON punctuation, the words of input scripts, bytes at the edges.
const std::vector<std::string>& Tokens() {
  // The numbers sit on both sides of a limit: 2147483647 fits a signed 32-bit int and 2147483648
  // does not; 1e39 fits a double but not a float.
  static const std::vector<std::string> tokens = {"2147483647",
                                                  "2147483648",
                                                  "-2147483649",
                                                  "4294967296",
                                                  "9223372036854775807",
                                                  "18446744073709551616",
                                                  "-1",
                                                  "0",
                                                  "1e308",
                                                  "1e39",
                                                  "-0",
                                                  "0.5",
                                                  "NaN",
                                                  "null",
                                                  "true",
                                                  "false",
                                                  "\"\"",
                                                  "[]",
                                                  "{}",
                                                  "[[[[[[[[[[[[[[[[",
                                                  "]]]]]]]]",
                                                  "{\"value\":",
                                                  "\"list\":[",
                                                  ",",
                                                  ":",
                                                  "\"",
                                                  "\\u0000",
                                                  "\\ud800",
                                                  "\xff",
                                                  "\xc3\x28",
                                                  "\n",
                                                  "\r\n",
                                                  " ",
                                                  "#",
                                                  "down",
                                                  "up",
                                                  "move",
                                                  "tap",
                                                  "key",
                                                  "screenshot",
                                                  "dump",
                                                  "quit",
                                                  "focus",
                                                  "scroll",
                                                  "99999999999999999999",
                                                  "1.5",
                                                  "0x10",
                                                  "-",
                                                  "--",
                                                  "/dev/zero",
                                                  "..",
                                                  "%s%n"};
  return tokens;
}

// Applies one to four edits, each to the result of the one before. Edits that need an existing
// byte skip an empty string.
std::string Mutate(const std::string& base, const std::vector<std::string>& corpus, std::mt19937_64& rng,
                   size_t maxBytes) {
  std::string s = base;
  // Gives an index from 0 to n - 1, and 0 for n = 0, where the modulo would divide by zero.
  // Callers pass size + 1 where the end position is allowed too.
  auto pick = [&](size_t n) { return n == 0 ? size_t(0) : size_t(rng() % n); };
  const int steps = 1 + int(rng() % 4);
  for (int step = 0; step < steps; ++step) {
    switch (rng() % 8) {
      case 0:  // flip a bit
        if (!s.empty()) s[pick(s.size())] ^= char(1 << (rng() % 8));
        break;
      case 1:  // a random byte
        if (!s.empty()) s[pick(s.size())] = char(rng());
        break;
      case 2:  // insert a token
        s.insert(pick(s.size() + 1), Tokens()[pick(Tokens().size())]);
        break;
      case 3:  // replace a run with a token
        if (!s.empty()) {
          const size_t at = pick(s.size());
          // The run is 1 to 8 bytes, clipped at the end: at position 7 of 10 bytes it is at most
          // 3.
          s.replace(at, std::min(s.size() - at, 1 + pick(8)), Tokens()[pick(Tokens().size())]);
        }
        break;
      case 4:  // cut a run out
        if (!s.empty()) {
          const size_t at = pick(s.size());
          s.erase(at, 1 + pick(std::min<size_t>(s.size() - at, 64)));
        }
        break;
      case 5:  // repeat a run
        if (!s.empty()) {
          const size_t at = pick(s.size());
          // substr clips at the end. The copy goes in front of the run, so "abcd" with two bytes
          // taken at 1 becomes "abcbcd".
          const std::string run = s.substr(at, 1 + pick(32));
          s.insert(at, run);
        }
        break;
      case 6:  // splice with another entry
        if (!corpus.empty()) {
          const std::string& other = corpus[pick(corpus.size())];
          s = s.substr(0, pick(s.size() + 1)) + other.substr(pick(other.size() + 1));
        }
        break;
      case 7:  // truncate
        s.resize(pick(s.size() + 1));
        break;
    }
  }
  // Inserts, repeats and splices may outgrow the limit between steps; the cut comes once, after
  // the last.
  if (s.size() > maxBytes) s.resize(maxBytes);
  return s;
}

}  // namespace

int RunFuzz(const std::string& name, const FuzzTarget& target, const std::vector<std::string>& corpus,
            FuzzOptions options) {
  InstallCrashHandlers();
  const std::string crashFile = (std::filesystem::current_path() / ("fuzz-crash-" + name + ".bin")).string();
  std::snprintf(gCrashFile, sizeof gCrashFile, "%s", crashFile.c_str());
  const int runs = int(FromEnv("THRUMBO_FUZZ_RUNS", uint64_t(options.runs)));
  std::mt19937_64 rng(FromEnv("THRUMBO_FUZZ_SEED", options.seed));
  const auto start = std::chrono::steady_clock::now();
  // A run count from the environment lifts the time limit, so a long run is not cut short.
  const bool timed = options.seconds > 0 && !std::getenv("THRUMBO_FUZZ_RUNS");
  auto tryOne = [&](std::string input) {
    // The input must be in the global before the target starts, or a crash would save the previous
    // one. The target's view stays valid until the next input replaces it.
    gCurrent = std::move(input);
    target(gCurrent);
  };
  int tried = 0;
  for (const auto& entry : corpus) tryOne(entry), ++tried;
  // An empty corpus still needs one seed, or the modulo below would be by zero.
  const std::vector<std::string> seeds = corpus.empty() ? std::vector<std::string>{""} : corpus;
  for (int i = 0; i < runs; ++i) {
    // The clock is read at i = 0, 32, 64 and so on to keep it cheap. Time spent on the corpus
    // counts, but the corpus itself is not cut short.
    if (timed && (i & 31) == 0 &&
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > options.seconds)
      break;
    tryOne(Mutate(seeds[rng() % seeds.size()], seeds, rng, options.maxBytes));
    ++tried;
  }
  // A later crash elsewhere in the process must not be blamed on the last input.
  gCrashFile[0] = '\0';
  return tried;
}

// A folder that cannot be opened gives an empty list instead of throwing; subfolders are not
// entered.
std::vector<std::string> LoadCorpus(const std::string& name) {
  std::vector<std::string> entries;
  const auto folder = SourceRoot() / "tests" / "Fuzz" / "corpus" / name;
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.is_regular_file()) files.push_back(entry.path());
  // Directory order is unspecified and mutations pick seeds by index, so sorting keeps a seeded
  // run repeatable.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    entries.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return entries;
}

}  // namespace TestSupport
