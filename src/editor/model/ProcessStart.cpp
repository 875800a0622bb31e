/*
 * Ignores SIGXFSZ, so a write past the file-size limit returns an error instead.
 */
#include "editor/model/ProcessStart.h"

#include <signal.h>

namespace vrax {

void PrepareProcess() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGXFSZ, &ignore, nullptr);
}

}  // namespace vrax
