// The start routine, the data initialisation it calls, the reload after a reset or restore, and
// the orderly exit.
#pragma once

namespace vyr {

// Runs the whole start sequence; the process exit code.
int Main();
// Fills screen values, constants and defaults; optionally loads the settings and item files.
void InitData(bool firstTime, bool loadCfg, bool loadMenu);
// Rebuilds the model after a reset or restore.
void ReloadAll(bool defaultSettings, bool defaultItems, bool recheckIcons);
// Asks the message loop to end: the orderly exit then runs once, after the loop, outside every
// event handler. A second request before that does nothing.
void RequestExit();
void ExitProgram();
// Fills OsDescription and OsMajorVersion; false (after the refusal message) on the 95 family.
bool DetectOs();
// Sets AppPath, the special folders, creates the data folders and sets the file names.
void SetUpFolders();

}  // namespace vyr
