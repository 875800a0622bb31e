// Start-up benchmark: starts the main dialog and a bare QDialog with as many controls, several
// times each, and prints the time from process start to the first paint and the peak memory,
// with the ratio of the two programs. Prints only; it asserts nothing.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Start {
  double ms = 0;   // process start to first paint
  long rssKb = 0;  // peak resident memory at the first paint
  bool ok = false;
};

Start RunOnce(const std::string& probe, const char* mode) {
  int out[2];
  if (pipe(out) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  // Qt's start-up chatter would bury the table.
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> args{const_cast<char*>(probe.c_str()), const_cast<char*>(mode), nullptr};
  const auto begin = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, probe.c_str(), &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  Start start;
  if (spawned != 0) {
    close(out[0]);
    return start;
  }
  std::string line;
  char c = 0;
  while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
  const auto painted = std::chrono::steady_clock::now();
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  long rss = 0;
  if (std::sscanf(line.c_str(), "painted %ld", &rss) == 1) {
    start.ms = std::chrono::duration<double, std::milli>(painted - begin).count();
    start.rssKb = rss;
    start.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  return start;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  std::string probe = argc > 1 ? argv[1] : std::string(argv[0]);
  if (argc <= 1) {
    const auto slash = probe.rfind('/');
    probe = (slash == std::string::npos ? std::string() : probe.substr(0, slash + 1)) +
            "vrax_startup_probe";
  }
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 15;
  std::vector<double> vraxMs, bareMs, vraxKb, bareKb;
  RunOnce(probe, "bare");  // warm the file cache for both
  RunOnce(probe, "vrax");
  for (int k = 0; k < runs; ++k) {
    for (const char* mode : {"vrax", "bare"}) {
      const Start s = RunOnce(probe, mode);
      if (!s.ok) {
        std::fprintf(stderr, "%s did not reach its first paint\n", mode);
        return 1;
      }
      (mode[0] == 'v' ? vraxMs : bareMs).push_back(s.ms);
      (mode[0] == 'v' ? vraxKb : bareKb).push_back(static_cast<double>(s.rssKb));
    }
  }
  const double vm = Median(vraxMs), bm = Median(bareMs), vk = Median(vraxKb), bk = Median(bareKb);
  std::printf("start-up to first paint, median of %d runs (offscreen)\n", runs);
  std::printf("%-12s %10s %14s\n", "program", "time ms", "peak RSS KiB");
  std::printf("%-12s %10.1f %14.0f\n", "Vrax_Tools", vm, vk);
  std::printf("%-12s %10.1f %14.0f\n", "bare QDialog", bm, bk);
  std::printf("ratio        %10.2f %14.2f   (aim: within 1.3)\n", bm > 0 ? vm / bm : 0,
              bk > 0 ? vk / bk : 0);
  return 0;
}
