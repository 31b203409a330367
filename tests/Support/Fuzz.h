#pragma once
// Fuzz — a small seeded mutation fuzzer for anything that reads outside input. The tests run each target
// for a moment; a longer run is the same test with more runs:
//
//   THRUMBO_FUZZ_RUNS=200000 build/thrumbo_tests_Fuzz --gtest_filter='Fuzz.SaveFile'   (THRUMBO_FUZZ_SEED too)
//
//   RunFuzz(name, target, corpus [, options])   calls target on every corpus entry, then on `runs` mutations
//                                               of them (bit and byte flips, interesting bytes and numbers,
//                                               cuts, repeats, splices of two entries, JSON and script
//                                               tokens), within `seconds`; answers the inputs tried
//   LoadCorpus(name)                            the files of tests/Fuzz/corpus/<name>/ (the seeds)
//
// A target must only return: a crash, a sanitizer report or an exception escaping it is the fault found.
// Before it dies, the input that did it is written to fuzz-crash-<name>.bin in the working folder; once
// the fault is mended, copy that file into the target's corpus folder so it is tried on every run.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace TestSupport {

struct FuzzOptions {
  int runs = 1500;         // mutations after the corpus (THRUMBO_FUZZ_RUNS overrides)
  double seconds = 3.0;    // stop early past this (a sanitizer build is slower); 0: no limit
  uint64_t seed = 1;       // THRUMBO_FUZZ_SEED overrides
  size_t maxBytes = 8192;  // mutations are cut to this size
};

using FuzzTarget = std::function<void(std::string_view input)>;

int RunFuzz(const std::string& name, const FuzzTarget& target, const std::vector<std::string>& corpus,
            FuzzOptions options = {});
std::vector<std::string> LoadCorpus(const std::string& name);

}  // namespace TestSupport
