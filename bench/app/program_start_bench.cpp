// The program's cold start as the user waits for it: a new process of the
// program, off-screen, from its launch until its main window has been drawn
// once ("QUITSHOWN" ends it there) and the process has gone. Last measured:
// 164 ms (the table below). The settings live in a scratch folder of their own, made before
// the first start, so every start reads the same settings.
//
// Release, off-screen, one core (taskset -c 1), each start the mean of 20,
// before and after run alternately, medians of 5:
//   | position tables             | start  | instructions | of them PitD27DefaultFields |
//   | made from every form at the | 246 ms | 498 M        | 243 M                       |
//   |   first lookup              |        |              |                             |
//   | written at build time       | 164 ms | 278 M        | 28 M                        |
// (instructions of one start of the program under callgrind.)
// What that first lookup still costs is putting the paths the build
// registered into the library's list of paths.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

std::string ScratchFolder() {
  char name[] = "/tmp/vaxo_start_bench_XXXXXX";
  const char* made = mkdtemp(name);
  return made != nullptr ? std::string(made) : std::string();
}

// Runs the program to its end; its exit code, -1 when it could not run.
int RunProgram(const std::vector<std::string>& env) {
  std::vector<char*> envp;
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  std::string program = VAXO_PROGRAM;
  std::string quit = "QUITSHOWN";
  char* argv[] = {program.data(), quit.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, envp.data()) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void BM_ColdStartUntilTheMainWindowIsShown(benchmark::State& state) {
  const std::string scratch = ScratchFolder();
  if (scratch.empty()) {
    state.SkipWithError("no scratch folder");
    return;
  }
  // The environment of the caller, with the screen, the home and the
  // settings folder of the benchmark in place of its own.
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string s = *e;
    if (s.rfind("QT_QPA_PLATFORM=", 0) == 0 || s.rfind("HOME=", 0) == 0 ||
        s.rfind("XDG_CONFIG_HOME=", 0) == 0 || s.rfind("XDG_DATA_HOME=", 0) == 0)
      continue;
    env.push_back(s);
  }
  // A real display is measured by naming its platform, e.g.
  // VAXO_BENCH_PLATFORM=xcb under Xvfb; off-screen otherwise.
  const char* platform = std::getenv("VAXO_BENCH_PLATFORM");
  env.push_back(std::string("QT_QPA_PLATFORM=") +
                (platform != nullptr && *platform != '\0' ? platform : "offscreen"));
  env.push_back("HOME=" + scratch);
  env.push_back("XDG_CONFIG_HOME=" + scratch + "/config");
  env.push_back("XDG_DATA_HOME=" + scratch + "/data");
  // The first start makes the settings; it is not timed.
  if (RunProgram(env) != 0) {
    state.SkipWithError("the program did not start and end cleanly");
    return;
  }
  for (auto _ : state) {
    if (RunProgram(env) != 0) {
      state.SkipWithError("the program did not start and end cleanly");
      break;
    }
  }
  std::error_code error;
  std::filesystem::remove_all(scratch, error);
}
BENCHMARK(BM_ColdStartUntilTheMainWindowIsShown)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(20);

}  // namespace
