// The item file: everything the user has put on the ring, saved through its safety copy.
#pragma once
#include "store/store_result.h"

namespace vyr {

// Reads the item file into the member lists 3..36 and the items. A missing, short or damaged
// item file gives way to a complete safety copy, which then becomes the item file again. False,
// with nothing changed, when neither can be used.
bool LoadItems();
// Writes the whole item file.
StoreResult SaveItems();
// Deletes every "*.png" picture of the icon cache folder (the user's picture stays).
void DeleteCachedPictures();

}  // namespace vyr
