/*
 * Fills info with the size and item count of every drive's recycle bin (null root), and leaves it
 * unchanged when the query fails.
 */
#include <windows.h>
#include <shellapi.h>

#include "platform/recycle_bin.h"

namespace platform {

bool QueryRecycleBin(RecycleBinInfo& info) {
    SHQUERYRBINFO query = {};
    query.cbSize = sizeof query;
    if (SHQueryRecycleBinA(nullptr, &query) != S_OK) return false;
    info = {query.i64Size, query.i64NumItems};
    return true;
}

}  // namespace platform
