// Building the program's model: the data initialisation of every start, and the rebuild after a
// reset or restore.
#pragma once

namespace vyr {

struct InitOptions {
    bool firstTime = false;     // also fill the constants
    bool loadSettings = false;  // read the settings file (else the defaults stay)
    bool loadItems = false;     // read the item file
    bool defaultGroups = true;  // build the default groups when the items are not loaded
};
// Fills screen values, constants and defaults; optionally loads the settings and item files. True
// when the items came from the item file (or its copy).
bool InitData(const InitOptions& options);

struct ReloadOptions {
    bool defaultSettings = false;  // keep the defaults instead of reading the settings file
    bool defaultItems = false;     // start from an empty item store instead of the item file
    bool recheckIcons = false;     // rebuild the pictures of items whose picture files are gone
};
// Rebuilds the model after a reset or restore.
void ReloadAll(const ReloadOptions& options);

}  // namespace vyr
