/*
 * Reads the bin's byte size and item count through the platform layer and turns them into the text
 * of a message box. RecycleBinStatus and EmptyRecycleBin each ask the user first, so EmptyAllBins
 * passes the flag that suppresses the system's own question and then refreshes the bin icon.
 * DescribeRecycleBin only builds the wording, so it can be given any pair of numbers without a
 * query.
 */
#include "shell/recycle_bin.h"

#include "base/globals.h"
#include "platform/recycle_bin.h"
#include "platform/shell_actions.h"
#include "platform/ui.h"

namespace vyr {

namespace {

// Two decimals at most, half away from zero, no separator after a whole number; groups of three
// digits separated by commas when `grouped`. Exact in integers: the sizes here stay below 2 GiB.
std::string FormatUnits(std::int64_t value, std::int64_t unit, bool grouped) {
    // Adding one unit before halving rounds to the nearest hundredth: 1100 bytes in KB gives
    // 221024 / 2048 = 107, shown as 1.07. Values below 2^31 still fit in 64 bits after the
    // multiplication by 200.
    const std::int64_t hundredths = (value * 200 + unit) / (unit * 2);
    const std::string digits = std::to_string(hundredths / 100);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before each digit that has a multiple of three digits after it, so 2047
        // becomes 2,047.
        if (grouped && i > 0 && (digits.size() - i) % 3 == 0) text.push_back(',');
        text.push_back(digits[i]);
    }
    const int fraction = static_cast<int>(hundredths % 100);
    if (fraction == 0) return text;
    text.push_back('.');
    text.push_back(static_cast<char>('0' + fraction / 10));
    // A trailing zero is dropped: 150 hundredths reads 1.5.
    if (fraction % 10 != 0) text.push_back(static_cast<char>('0' + fraction % 10));
    return text;
}

void EmptyAllBins() {
    platform::EmptyRecycleBins(platform::kShercNoConfirmation);
    platform::RefreshRecycleBinIcon();
}

}  // namespace

bool IsRecycleBinFull() {
    platform::RecycleBinInfo info;
    return platform::QueryRecycleBin(info) && (info.size > 0 || info.items > 0);
}

RecycleBinReport DescribeRecycleBin(std::int64_t size, std::int64_t items) {
    // The system's record is read as 32-bit halves; the count shown is the low half.
    const auto low = static_cast<std::int32_t>(static_cast<std::uint32_t>(size));
    // A size of 2 GiB or more leaves a nonzero high half or a negative low half.
    const auto high = static_cast<std::int32_t>(static_cast<std::uint64_t>(size) >> 32);
    const auto items32 = static_cast<std::int32_t>(static_cast<std::uint32_t>(items));
    const std::string count = std::to_string(items32);
    const std::string question = "\r\nDo you want to empty Recycle Bin?";
    if (low < 0 || high != 0) return {"Your Recycle Bin consumes over 2GB right now!" + question, true};
    // Only a bin with neither bytes nor items gets the plain notice; a bin with zero bytes but
    // some items still gets the question.
    if (low == 0 && items32 <= 0) return {"Your Recycle Bin consumes 0 Byte (" + count + " Item) right now.", false};
    std::string amount;
    // 5,000,000 bytes take the MB branch: 1001048576 / 2097152 = 477 hundredths, shown as 4.77MB.
    if (low >= 1048576)
        amount = FormatUnits(low, 1048576, true) + "MB";
    else if (low >= 1024)
        amount = FormatUnits(low, 1024, false) + "KB";
    else if (low > 0)
        amount = std::to_string(low) + " Bytes";
    else
        amount = "0 Byte";
    return {"Your Recycle Bin consumes " + amount + " (" + count + " Items) right now." + question, true};
}

void RecycleBinStatus() {
    platform::RecycleBinInfo info;
    // A failed query reads as an empty bin.
    if (!platform::QueryRecycleBin(info)) info = {};
    RecycleBinReport report = DescribeRecycleBin(info.size, info.items);
    if (!report.asksToEmpty) {
        platform::ShowMessageBox(report.text, ProgramTitle, platform::kMbOk | platform::kMbIconInformation);
        return;
    }
    if (platform::ShowMessageBox(report.text, "Recycle Bin", platform::kMbYesNo | platform::kMbIconQuestion) ==
        platform::kIdYes)
        EmptyAllBins();
}

void EmptyRecycleBin() {
    platform::RecycleBinInfo info;
    // Unlike IsRecycleBinFull, a bin with bytes but no items counts as empty here. A failed query
    // also returns without showing a box.
    if (!platform::QueryRecycleBin(info) || info.items <= 0) return;
    if (platform::ShowMessageBox("Are you sure you want to empty the Recycle Bin?", "Empty Recycle Bin",
                                 platform::kMbYesNo | platform::kMbIconQuestion | platform::kMbDefButton2) !=
        platform::kIdNo)
        EmptyAllBins();
}

int RecycleFile(const std::string& path) {
    return platform::DeleteToRecycleBin({path}, platform::kFofAllowUndo | platform::kFofNoConfirmation);
}

}  // namespace vyr
