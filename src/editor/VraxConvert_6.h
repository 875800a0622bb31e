// The application object: builds the main dialog, runs it, and the process ends with it.
#pragma once

namespace vrax {

class CVraxConvert_6App {
 public:
  CVraxConvert_6App() = default;
  CVraxConvert_6App(const CVraxConvert_6App&) = delete;
  CVraxConvert_6App& operator=(const CVraxConvert_6App&) = delete;

  // Runs the main dialog modally; returns false, as the process ends when the dialog closes.
  // The QApplication has to exist first: main makes it, then calls this.
  bool InitInstance();
};

// The process's one application object. It exists before main runs and ends after it, after the
// QApplication, so it holds nothing of Qt: every window and picture is gone with InitInstance.
extern CVraxConvert_6App theApp;

}  // namespace vrax
