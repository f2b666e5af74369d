// The start routine and the orderly exit.
#pragma once

namespace vyr {

// Runs the whole start sequence; the process exit code.
int Main();
void ExitProgram();
// A new run of the program may exit once more (Main begins each run with it).
void BeginRun();
// Fills OsDescription and OsMajorVersion; false (after the refusal message) on the 95 family.
bool DetectOs();
// Sets AppPath, the special folders, creates the data folders and sets the file names. False,
// with no folder made, when the system names no application-data folder.
bool SetUpFolders();

}  // namespace vyr
