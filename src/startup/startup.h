// The start routine and the orderly exit.
#pragma once

namespace vyr {

// Runs the whole start sequence; the process exit code.
int Main();
// Asks the message loop to end: the orderly exit then runs once, after the loop, outside every
// event handler. A second request before that does nothing.
void RequestExit();
void ExitProgram();
// Fills OsDescription and OsMajorVersion; false (after the refusal message) on the 95 family.
bool DetectOs();
// Sets AppPath, the special folders, creates the data folders and sets the file names.
void SetUpFolders();

}  // namespace vyr
