// Runs one fuzz target over the files of its corpus once each, as the test
// build's check that no corpus input (the seeds and every input a fuzzing
// run found and kept) crashes the reader or trips the sanitizers:
//   fuzz_replay_<group> <target> <file or folder>...
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/replay/fuzz_replay.h"

#ifdef VAXO_FUZZ_REPLAY_QT
#include <QApplication>
#endif

namespace {

std::vector<std::filesystem::path> Inputs(int argc, char** argv) {
  std::vector<std::filesystem::path> files;
  for (int i = 2; i < argc; ++i) {
    const std::filesystem::path path(argv[i]);
    if (std::filesystem::is_directory(path)) {
      for (const auto& entry : std::filesystem::directory_iterator(path))
        if (entry.is_regular_file()) files.push_back(entry.path());
    } else {
      files.push_back(path);
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <target> <file or folder>...\n", argv[0]);
    return 2;
  }
  const fuzz::TReplayTarget* target = nullptr;
  for (std::size_t i = 0; i < fuzz::kReplayTargetCount; ++i)
    if (std::strcmp(fuzz::kReplayTargets[i].name, argv[1]) == 0) target = &fuzz::kReplayTargets[i];
  if (target == nullptr) {
    std::fprintf(stderr, "no fuzz target %s here\n", argv[1]);
    return 2;
  }
#ifdef VAXO_FUZZ_REPLAY_QT
  // The layout classes need the GUI's font database, the document window
  // its widgets.
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
#endif
  const std::vector<std::filesystem::path> files = Inputs(argc, argv);
  if (files.empty()) {
    std::fprintf(stderr, "no inputs for %s\n", argv[1]);
    return 2;
  }
  for (const std::filesystem::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
    if (!in.eof() && in.fail()) {
      std::fprintf(stderr, "cannot read %s\n", file.c_str());
      return 2;
    }
    // A copy of exactly the input's size, so that a read past its end is
    // seen by the address sanitizer.
    std::vector<std::uint8_t> copy(bytes.begin(), bytes.end());
    target->testOneInput(copy.data(), copy.size());
  }
  std::printf("%s: %zu inputs\n", argv[1], files.size());
  return 0;
}
