// The first use of the library in a process: a new process makes a PIT-37
// with N PIT-11 forms (two amounts typed into each) and calculates the set
// once, with nothing run before it, as the first return of a session does.
// The other benches warm the library first and would hide what it prepares
// on first use; here every iteration is a process of its own
// (vaxo_first_use_probe), timed by that process's own CPU clock.
// Last measured for N = 1 000 (the fourth round below): making the forms
// 327 ms, the first calculation 233 ms.
//
// Release, one core (taskset) of a shared machine under load, CPU medians of
// five probes, the two builds taken in turn (warm: the same steps in
// large_set_bench after a warm-up):
//                                     make 1 000   first calculation
//   before                            1 668 ms     580 ms
//   dependency lists and rare texts   1 519 ms     429 ms
//     made on demand
//   warm (either build)                 ~518 ms    ~290 ms
// Nothing is built lazily on first use any more (the position tables come
// with the library file); what the first use pays over the warm one is the
// memory the set takes from the system: every page of it faults in once
// (a sixth of the profile) and the allocator carves each block from fresh
// heap (a third, mostly the first touch of new pages). Less memory per form
// is what makes it cheaper: the transfer items and their text-key maps are
// about half of what is left.
// Items 24 bytes smaller, text keys hashed as they are folded, the
// wrappers' text indexes and the live items by field in one table each:
// making 1 000 PIT-11 ran 1 699 M instructions under callgrind before,
// 1 513 M after (the maps 1 042 M, 854 M; malloc 393 M, 292 M), the first
// calculation 564 M either way. CPU medians of five on a machine under a
// load of 9 to 13, the binaries in turn: making 599 ms before, 459 ms
// after; the first calculation 291 / 348 ms, within its noise. What is
// left of making them: the nodes (two fifths, the engine's), registering
// the items in the wrapper's indexes (a third), the items themselves.
// Fourth round, instructions under callgrind of one probe with 1 000 PIT-11
// (CPU medians of five on one core of a machine under a load of about 9,
// the probes in turn: making 357 ms before, 327 ms after, the first
// calculation 251 / 233 ms; under a load of 9 to 12 an hour before, the
// runs spread from 340 to 520 and from 230 to 350 ms):
//                                     make 1 000   maps run   first calculation
//   before                            1 510 M      854 M      538 M
//   a node's identifiers in one entry 1 480 M      824 M
//   keys stored with their hash       1 454 M      798 M
//   ASCII keys folded as hashed       1 427 M      770 M      537 M
//   a registration's ids on the stack 1 414 M      758 M
// What is left of making them (1 414 M): adding the forms to the set 663 M,
// of which building the nodes (the engine's and the models') 479 M and
// 184 M that grows with the square of the forms: each new form asks the
// settlement kind (TZestawFormularzy::MoznaDodac), whose options the new
// form made due, and their calculation walks every form twice
// (TRodzajRozliczenia::DoCalculate asks each form's class by name, and the
// count it reads calculates the set, which asks each form's class for
// three names); the maps 758 M, registering 121 items a form in the
// wrapper's indexes 474 M of it and the sub-fields 143 M. Of the first
// calculation, the engine's pass over the forms (461 M) is nearly all.
// Fifth round, the same probe under callgrind (CPU medians of five on one
// core under a load of 8 to 10, the probes in turn, two series: making
// 414 and 318 ms before, 315 and 315 ms after; the first calculation 219
// and 221 ms before, 287 and 222 ms after, within its noise):
//                                     make 1 000   maps run   first calculation
//   before                            1 414 M      758 M      537 M
//   a form's class asked once a run   1 265 M      758 M
//   the item index's numbers in one   1 246 M      737 M      537 M
//     probed table
// What is left of making them (1 246 M): building the nodes 481 M (the
// engine's and the models'), admitting each form 35 M (what still grows
// with the square of the forms: the set's one cheap walk and the list's
// view made again after each form), the maps 737 M, registering the items
// 452 M of it and the sub-fields 141 M. The first calculation is the
// engine's pass over the forms (466 M) and collecting the changed items
// (78 M).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

extern char** environ;

namespace {

struct TPierwszyRaz {
  std::int64_t create_ns = 0;
  std::int64_t calculation_ns = 0;
};

// Runs the probe for N forms; false when it did not run or its set came out
// wrong.
bool Sonda(long forms, TPierwszyRaz& out) {
  int fds[2];
  if (pipe(fds) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addclose(&actions, fds[1]);
  std::string program = VAXO_FIRST_USE_PROBE;
  std::string count = std::to_string(forms);
  char* argv[] = {program.data(), count.data(), nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  if (spawned != 0) {
    close(fds[0]);
    return false;
  }
  std::string text;
  char buffer[256];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
    text.append(buffer, static_cast<std::size_t>(n));
  close(fds[0]);
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return false;
  long long create = 0, calculation = 0;
  if (std::sscanf(text.c_str(), "%lld %lld", &create, &calculation) != 2) return false;
  out.create_ns = create;
  out.calculation_ns = calculation;
  return create > 0 && calculation > 0;
}

void PierwszyRaz(benchmark::State& state, std::int64_t TPierwszyRaz::*figure) {
  const long forms = static_cast<long>(state.range(0));
  for (auto _ : state) {
    TPierwszyRaz measured;
    if (!Sonda(forms, measured)) {
      state.SkipWithError("the probe did not make and calculate its set");
      break;
    }
    state.SetIterationTime(static_cast<double>(measured.*figure) / 1e9);
  }
}

void BM_FirstCreatePIT11FormsInProcess(benchmark::State& state) {
  PierwszyRaz(state, &TPierwszyRaz::create_ns);
}
BENCHMARK(BM_FirstCreatePIT11FormsInProcess)
    ->Arg(1000)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

void BM_FirstCalculationInProcess(benchmark::State& state) {
  PierwszyRaz(state, &TPierwszyRaz::calculation_ns);
}
BENCHMARK(BM_FirstCalculationInProcess)
    ->Arg(1000)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
