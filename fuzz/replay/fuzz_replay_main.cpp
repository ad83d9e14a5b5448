// Runs one fuzz target over the files of its corpus once each, as the test
// build's check that no corpus input (the seeds and every input a fuzzing
// run found and kept) crashes the reader or trips the sanitizers:
//   fuzz_replay_<group> <target> <file or folder>...
// Built with VAXO_FUZZ_DRIVER, it hands the target to libFuzzer's driver
// instead, with the rest of the command line:
//   fuzz_driver_<group> <target> <libFuzzer's options, folders and files>
// (not with -jobs or -fork: libFuzzer would start its workers without the
// target's name).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/replay/fuzz_replay.h"

#ifdef VAXO_FUZZ_REPLAY_QT
#include <QApplication>
#endif

#ifdef VAXO_FUZZ_DRIVER
extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv,
                                   int (*callback)(const std::uint8_t* data, std::size_t size));
#endif

namespace {

#ifdef VAXO_FUZZ_DRIVER
// libFuzzer's loop over the target, as its own main would start it: the
// target's initialisation first (some make their Qt application there).
int RunDriver(const fuzz::TReplayTarget& target, int argc, char** argv) {
  std::vector<char*> args{argv[0]};
  args.insert(args.end(), argv + 2, argv + argc);
  args.push_back(nullptr);
  int count = argc - 1;
  char** values = args.data();
  if (target.initialize != nullptr) target.initialize(&count, &values);
#ifdef VAXO_FUZZ_REPLAY_QT
  // The layout classes need the GUI's font database, the document window
  // its widgets.
  int qtArgc = 1;
  std::unique_ptr<QApplication> application;
  if (QCoreApplication::instance() == nullptr)
    application = std::make_unique<QApplication>(qtArgc, argv);
#endif
  return LLVMFuzzerRunDriver(&count, &values, target.testOneInput);
}
#endif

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
#ifdef VAXO_FUZZ_DRIVER
  return RunDriver(*target, argc, argv);
#endif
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
