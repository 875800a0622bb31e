// Start-up benchmark: starts the real program (Vrax_Tools) and a bare QDialog program with as
// many controls, in turn, each with the first-frame hook preloaded, and prints the ratios of the
// time from process start to the first full frame, of the time from process start to the event
// loop's first idle after that frame, and of the peak memory then. Prints only; it asserts
// nothing.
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
  double frameMs = 0;  // process start to the first full frame
  double idleMs = 0;   // process start to the event loop's first idle after it
  long rssKb = 0;      // peak resident memory when idle
  bool ok = false;
};

// One line from the program, or "" when it ends or stays silent for half a minute.
std::string ReadLine(int fd) {
  std::string line;
  char c = 0;
  pollfd ready{fd, POLLIN, 0};
  while (poll(&ready, 1, 30000) == 1 && read(fd, &c, 1) == 1 && c != '\n') line += c;
  return line;
}

Start RunOnce(const std::string& program, const std::string& hook, const std::string& errors) {
  int out[2];
  if (pipe(out) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  // Qt's start-up chatter would bury the report; it is kept for when a start fails.
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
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
  // A program that never reaches its frame or its idle (the hook not loaded) is ended after a
  // while.
  const std::string frame = ReadLine(out[0]);
  const auto painted = std::chrono::steady_clock::now();
  const std::string idle = frame == "painted" ? ReadLine(out[0]) : std::string();
  const auto idled = std::chrono::steady_clock::now();
  long rss = 0;
  const bool reported = frame == "painted" && std::sscanf(idle.c_str(), "idle %ld", &rss) == 1;
  if (!reported) kill(pid, SIGKILL);
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (reported) {
    const auto ms = [begin](auto end) {
      return std::chrono::duration<double, std::milli>(end - begin).count();
    };
    start.frameMs = ms(painted);
    start.idleMs = ms(idled);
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
  const std::string toolErrors = folder + "/Vrax_Tools.stderr";
  const std::string bareErrors = folder + "/vrax_bare_dialog.stderr";
  // One start of each first, so that both find their libraries in the file cache.
  RunOnce(tool, hook, toolErrors);
  RunOnce(bare, hook, bareErrors);
  std::vector<vrax::bench::Sides> frame, idle, memory;
  for (int k = 0; k < runs; ++k) {
    // The order changes from run to run, so neither side always goes first.
    const bool toolFirst = k % 2 == 0;
    const Start a = RunOnce(toolFirst ? tool : bare, hook, toolFirst ? toolErrors : bareErrors);
    const Start b = RunOnce(toolFirst ? bare : tool, hook, toolFirst ? bareErrors : toolErrors);
    const Start& t = toolFirst ? a : b;
    const Start& p = toolFirst ? b : a;
    if (!t.ok || !p.ok) {
      std::fprintf(stderr, "%s did not reach its first frame and its idle (its errors: %s)\n",
                   !t.ok ? tool.c_str() : bare.c_str(),
                   !t.ok ? toolErrors.c_str() : bareErrors.c_str());
      return 1;
    }
    frame.push_back({t.frameMs, p.frameMs});
    idle.push_back({t.idleMs, p.idleMs});
    memory.push_back({static_cast<double>(t.rssKb), static_cast<double>(p.rssKb)});
  }
  vrax::bench::PrintRatio("startup", frame, "ms");
  vrax::bench::PrintRatio("startup_to_idle", idle, "ms");
  vrax::bench::PrintRatio("memory_idle", memory, "KiB");
  return 0;
}
