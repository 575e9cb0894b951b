// Whole programs timed as processes, each beside its floor in the same run,
// the two in turn so that a drift of the machine's speed hits both:
// kelvaro-tool table against table_floor, the least program that does the
// same work on the same core library; the program's start-up to its first
// drawn window against a minimal Qt Widgets window (on the X display of
// DISPLAY, scripts/startup_bench.sh starts one), with their resident sizes,
// and that window under the program's menu bar against the same floor.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace kelvaro {
namespace {

// Starts the program with its output thrown away and waits for its end;
// the wall time in seconds, or a negative value when it failed. `peakKb`
// takes its largest resident size, `cpuSeconds` the processor time it used
// (user and system), which waiting for the disk or the X server leaves out.
double RunProcess(const std::vector<std::string>& command, long* peakKb = nullptr, double* cpuSeconds = nullptr) {
  std::vector<char*> argv;
  for (const std::string& arg : command) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  struct rusage usage {};
  wait4(child, &status, 0, &usage);
  if (peakKb) *peakKb = usage.ru_maxrss;
  if (cpuSeconds)
    *cpuSeconds =
        usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? took.count() : -1;
}

void BM_ToolTableAgainstFloor(benchmark::State& state) {
  const std::string season = std::string(KELVARO_SOURCE_DIR) + "/data/DATEN/1_25_26.DAT";
  const std::vector<std::string> tool = {std::string(KELVARO_BINARY_DIR) + "/kelvaro-tool", "table", season};
  const std::vector<std::string> floor = {std::string(KELVARO_BINARY_DIR) + "/table_floor", season};
  double toolTotal = 0, floorTotal = 0;
  for (auto _ : state) {
    const double toolTime = RunProcess(tool);
    const double floorTime = RunProcess(floor);
    if (toolTime < 0 || floorTime < 0) {
      state.SkipWithError("kelvaro-tool table or table_floor failed");
      break;
    }
    state.SetIterationTime(toolTime);
    toolTotal += toolTime;
    floorTotal += floorTime;
  }
  state.counters["floor_ms"] = benchmark::Counter(floorTotal * 1000, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = floorTotal > 0 ? toolTotal / floorTotal : 0;
}
BENCHMARK(BM_ToolTableAgainstFloor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

// A window program's start-up to its first drawn window beside the
// minimal window's, in turn, with both resident sizes and processor times.
void TimeWindowBesideMinimalWindow(benchmark::State& state, const std::string& name) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no X display: run scripts/startup_bench.sh");
    return;
  }
  const std::vector<std::string> program = {std::string(KELVARO_BINARY_DIR) + "/" + name};
  const std::vector<std::string> floor = {std::string(KELVARO_BINARY_DIR) + "/minimal_window"};
  double programTotal = 0, floorTotal = 0, programCpuTotal = 0, floorCpuTotal = 0;
  long programKb = 0, floorKb = 0;
  for (auto _ : state) {
    double programCpu = 0, floorCpu = 0;
    const double programTime = RunProcess(program, &programKb, &programCpu);
    const double floorTime = RunProcess(floor, &floorKb, &floorCpu);
    if (programTime < 0 || floorTime < 0) {
      state.SkipWithError((name + " or minimal_window failed").c_str());
      break;
    }
    state.SetIterationTime(programTime);
    programTotal += programTime;
    floorTotal += floorTime;
    programCpuTotal += programCpu;
    floorCpuTotal += floorCpu;
  }
  state.counters["floor_ms"] = benchmark::Counter(floorTotal * 1000, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = floorTotal > 0 ? programTotal / floorTotal : 0;
  state.counters["cpu_ms"] = benchmark::Counter(programCpuTotal * 1000, benchmark::Counter::kAvgIterations);
  state.counters["floor_cpu_ms"] = benchmark::Counter(floorCpuTotal * 1000, benchmark::Counter::kAvgIterations);
  state.counters["rss_mb"] = programKb / 1024.0;
  state.counters["floor_rss_mb"] = floorKb / 1024.0;
}

void BM_StartUpAgainstMinimalWindow(benchmark::State& state) {
  TimeWindowBesideMinimalWindow(state, "kelvaro_startup_probe");
}
BENCHMARK(BM_StartUpAgainstMinimalWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// The floor's window under the program's menu bar, beside the floor.
void BM_MenuWindowAgainstMinimalWindow(benchmark::State& state) { TimeWindowBesideMinimalWindow(state, "menu_window"); }
BENCHMARK(BM_MenuWindowAgainstMinimalWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace kelvaro
