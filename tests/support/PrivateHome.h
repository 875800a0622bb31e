// Folders of a test program's own for everything Qt and the libraries under it keep for the user:
// settings (the file dialog's history and last folder in QtProject.conf), data, caches, state
// and run-time files. A test run never writes into the developer's own home.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace vrax::test {

class PrivateHome {
 public:
  // Made before the QApplication, which reads these variables; they pass on to child processes.
  PrivateHome() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/vrax-home-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
      // Better no test at all than one that writes into the user's home.
      std::perror("vrax tests: cannot make a private home folder");
      std::exit(1);
    }
    m_root = pattern;
    Point("HOME", m_root);
    Point("XDG_CONFIG_HOME", m_root / ".config");
    Point("XDG_DATA_HOME", m_root / ".local/share");
    Point("XDG_CACHE_HOME", m_root / ".cache");
    Point("XDG_STATE_HOME", m_root / ".local/state");
    // Qt wants this one private to the user (mode 0700) and otherwise makes one in /tmp.
    Point("XDG_RUNTIME_DIR", m_root / "runtime");
    ::mkdir((m_root / "runtime").c_str(), 0700);
  }
  ~PrivateHome() {
    std::error_code ignored;
    std::filesystem::remove_all(m_root, ignored);
  }
  PrivateHome(const PrivateHome&) = delete;
  PrivateHome& operator=(const PrivateHome&) = delete;

 private:
  static void Point(const char* variable, const std::filesystem::path& folder) {
    ::setenv(variable, folder.c_str(), 1);
  }

  std::filesystem::path m_root;
};

}  // namespace vrax::test
