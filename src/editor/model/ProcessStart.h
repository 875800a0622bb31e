// What the process sets up before anything else runs.
#pragma once

namespace vrax {

// A write past the largest size a file may have here (a limit set by the user or the system)
// would otherwise end the process by a signal, half-way through a save and before its undo.
// Ignored, the write fails instead and the save puts the file back and says why.
void PrepareProcess();

}  // namespace vrax
