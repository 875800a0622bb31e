// Start-up benchmark: starts the real program (Vrax_Tools) and a bare QDialog program with as
// many controls, in turn, each with the first-frame hook preloaded, and prints the ratios of the
// time from process start to the first full frame and of the peak memory at that frame. Prints
// only; it asserts nothing.
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Ratio.h"

extern char** environ;

namespace {

struct Start {
  double ms = 0;   // process start to the first full frame
  long rssKb = 0;  // peak resident memory at that frame
  bool ok = false;
};

Start RunOnce(const std::string& program, const std::string& hook) {
  int out[2];
  if (pipe(out) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  // Qt's start-up chatter would bury the report.
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<std::string> env{"LD_PRELOAD=" + hook, "QT_QPA_PLATFORM=offscreen"};
  for (char** e = environ; *e; ++e) {
    const std::string var(*e);
    if (var.rfind("LD_PRELOAD=", 0) != 0 && var.rfind("QT_QPA_PLATFORM=", 0) != 0)
      env.push_back(var);
  }
  std::vector<char*> envp;
  for (auto& var : env) envp.push_back(var.data());
  envp.push_back(nullptr);
  std::vector<char*> args{const_cast<char*>(program.c_str()), nullptr};
  const auto begin = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned =
      posix_spawn(&pid, program.c_str(), &actions, nullptr, args.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  Start start;
  if (spawned != 0) {
    close(out[0]);
    return start;
  }
  std::string line;
  char c = 0;
  // A program that never reaches its frame (the hook not loaded) is ended after a while.
  pollfd ready{out[0], POLLIN, 0};
  while (poll(&ready, 1, 30000) == 1 && read(out[0], &c, 1) == 1 && c != '\n') line += c;
  if (line.empty()) kill(pid, SIGKILL);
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

}  // namespace

// Arguments: the folder of the programs and the hook (default: this program's), the runs.
int main(int argc, char** argv) {
  std::string folder = argc > 1 ? argv[1] : std::string(argv[0]);
  if (argc <= 1) {
    const auto slash = folder.rfind('/');
    folder = slash == std::string::npos ? std::string(".") : folder.substr(0, slash);
  }
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 15;
  if (char* full = realpath(folder.c_str(), nullptr)) {
    folder = full;  // LD_PRELOAD wants a path that holds wherever the program starts
    std::free(full);
  }
  const std::string tool = folder + "/Vrax_Tools";
  const std::string bare = folder + "/vrax_bare_dialog";
  const std::string hook = folder + "/libvrax_first_frame.so";
  // One start of each first, so that both find their libraries in the file cache.
  RunOnce(tool, hook);
  RunOnce(bare, hook);
  std::vector<double> time, memory;
  for (int k = 0; k < runs; ++k) {
    // The order changes from run to run, so neither side always goes first.
    const bool toolFirst = k % 2 == 0;
    const Start a = RunOnce(toolFirst ? tool : bare, hook);
    const Start b = RunOnce(toolFirst ? bare : tool, hook);
    const Start& t = toolFirst ? a : b;
    const Start& p = toolFirst ? b : a;
    if (!t.ok || !p.ok) {
      std::fprintf(stderr, "%s did not reach its first frame\n", !t.ok ? "Vrax_Tools" : "bare");
      return 1;
    }
    time.push_back(t.ms / p.ms);
    memory.push_back(static_cast<double>(t.rssKb) / static_cast<double>(p.rssKb));
  }
  vrax::bench::PrintRatio("startup", time);
  vrax::bench::PrintRatio("memory", memory);
  return 0;
}
