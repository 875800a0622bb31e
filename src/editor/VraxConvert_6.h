// The application object: builds the main dialog, runs it, and the process ends with it.
#pragma once

namespace vrax {

class CVraxConvert_6App {
 public:
  // Runs the main dialog modally; returns false, as the process ends when the dialog closes.
  bool InitInstance();
};

}  // namespace vrax
