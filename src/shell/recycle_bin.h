// The recycle bin of every drive: what it holds, in words the user reads, emptying it, and
// moving a file into it.
#pragma once
#include <cstdint>
#include <string>

namespace vyr {

// True when the bin holds any bytes or any item; false also when the query fails.
bool IsRecycleBinFull();
// Tells how much the bin holds and, when it holds anything, offers to empty it.
void RecycleBinStatus();
// Asks, with No as the default, and empties the bin; an empty bin shows nothing.
void EmptyRecycleBin();
// Moves the file or folder into the bin without a question: the shell's status, 0 on success.
int RecycleFile(const std::string& path);

// "Your Recycle Bin consumes ..." for a bin of `size` bytes holding `items` items: the text of
// RecycleBinStatus's box, and whether that box asks to empty the bin.
struct RecycleBinReport {
    std::string text;
    bool asksToEmpty = false;
};
RecycleBinReport DescribeRecycleBin(std::int64_t size, std::int64_t items);

}  // namespace vyr
