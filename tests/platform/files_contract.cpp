/*
 * Checks file operations that the simulated desktop and the real system must handle the same way:
 * attributes, names that ignore letter case, copying with and without overwrite, wildcard
 * listings, sizes, removal and whole-file writes. Each test works inside a fresh ScratchFolder,
 * and every path is built from its path(), which ends in a backslash. Listing results are sorted
 * before they are compared, because their order is not part of the contract; algorithm is included
 * for that std::sort.
 */
#include <algorithm>

#include "contract.h"

namespace {

TEST(FilesContract, AttributesTellFilesFromFolders) {
    contract::ScratchFolder scratch;
    ASSERT_FALSE(scratch.path().empty());
    const std::string file = scratch.path() + "a.txt";
    // A file that does not exist yet gives kInvalidFileAttributes rather than zero.
    EXPECT_EQ(platform::FileAttributes(file), platform::kInvalidFileAttributes);
    ASSERT_TRUE(platform::WriteWholeFile(file, "hello"));
    std::uint32_t fileAttributes = platform::FileAttributes(file);
    EXPECT_NE(fileAttributes, platform::kInvalidFileAttributes);
    EXPECT_EQ(fileAttributes & platform::kAttrDirectory, 0u);
    std::uint32_t folderAttributes = platform::FileAttributes(scratch.path() + "sub");
    EXPECT_EQ(folderAttributes, platform::kInvalidFileAttributes);
    ASSERT_TRUE(platform::MakeFolder(scratch.path() + "sub"));
    // A new folder is expected to report exactly kAttrDirectory, with no other bit set.
    EXPECT_EQ(platform::FileAttributes(scratch.path() + "sub"), platform::kAttrDirectory);
    EXPECT_FALSE(platform::MakeFolder(scratch.path() + "sub")) << "it exists already";
    // MakeFolder is expected to fail when the parent folder "missing" does not exist.
    EXPECT_FALSE(platform::MakeFolder(scratch.path() + "missing\\deeper")) << "one level at a time";
}

TEST(FilesContract, NamesCompareWithoutLetterCase) {
    contract::ScratchFolder scratch;
    ASSERT_TRUE(platform::WriteWholeFile(scratch.path() + "MixedCase.Bin", "abc"));
    EXPECT_NE(platform::FileAttributes(scratch.path() + "mixedcase.bin"), platform::kInvalidFileAttributes);
    EXPECT_EQ(platform::ReadWholeFile(scratch.path() + "MIXEDCASE.BIN"), "abc");
    // The pattern "*.bin" must also match the ".Bin" ending.
    auto entries = platform::ListFolder(scratch.path() + "*.bin");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, "MixedCase.Bin") << "listings keep the case the file was made with";
    EXPECT_EQ(entries[0].size, 3u);
}

TEST(FilesContract, CopyReplacesAnExistingFileUnlessAskedNotTo) {
    contract::ScratchFolder scratch;
    const std::string from = scratch.path() + "from.bin", to = scratch.path() + "to.bin";
    // The data has a NUL at index 3, and the explicit length 8 keeps the bytes after it. The later
    // read then checks that the copy is not cut at the NUL.
    ASSERT_TRUE(platform::WriteWholeFile(from, std::string("new\0data", 8)));
    ASSERT_TRUE(platform::WriteWholeFile(to, "old contents, longer"));
    // A third argument of true refuses to overwrite, so the copy fails and the target keeps its
    // old text.
    EXPECT_FALSE(platform::CopyFileTo(from, to, true));
    EXPECT_EQ(platform::ReadWholeFile(to), "old contents, longer");
    EXPECT_TRUE(platform::CopyFileTo(from, to, false));
    EXPECT_EQ(platform::ReadWholeFile(to), std::string("new\0data", 8));
    // Both a missing source and a target in a missing folder make the copy fail.
    EXPECT_FALSE(platform::CopyFileTo(scratch.path() + "none.bin", to, false));
    EXPECT_FALSE(platform::CopyFileTo(from, scratch.path() + "no\\such\\folder.bin", false));
}

TEST(FilesContract, DeleteListAndSizes) {
    contract::ScratchFolder scratch;
    for (const char* name : {"one.png", "two.PNG", "three.txt"})
        ASSERT_TRUE(platform::WriteWholeFile(scratch.path() + name, "12345"));
    // A folder with a .png name shows that listings return folders as well as files.
    ASSERT_TRUE(platform::MakeFolder(scratch.path() + "folder.png"));
    auto pngs = platform::ListFolder(scratch.path() + "*.png");
    std::vector<std::string> names;
    for (const auto& entry : pngs) names.push_back(entry.name);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"folder.png", "one.png", "two.PNG"}));
    EXPECT_TRUE(platform::ListFolder(scratch.path() + "*.gif").empty());
    // A trailing ".*" also takes names without a dot: "*.*" lists everything.
    ASSERT_TRUE(platform::MakeFolder(scratch.path() + "Projects"));
    ASSERT_TRUE(platform::WriteWholeFile(scratch.path() + "README", "x"));
    names.clear();
    for (const auto& entry : platform::ListFolder(scratch.path() + "*.*")) names.push_back(entry.name);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Projects", "README", "folder.png", "one.png", "three.txt", "two.PNG"}));

    EXPECT_EQ(platform::FileSize(scratch.path() + "one.png"), 5u);
    // FileSize gives nullopt both for a folder and for a missing file, so a size of 0 can only
    // mean an empty file.
    EXPECT_EQ(platform::FileSize(scratch.path() + "folder.png"), std::nullopt);
    EXPECT_EQ(platform::FileSize(scratch.path() + "none.png"), std::nullopt);
    EXPECT_TRUE(platform::RemoveFile(scratch.path() + "one.png"));
    EXPECT_FALSE(platform::RemoveFile(scratch.path() + "one.png"));
    // RemoveFile refuses a folder even when its name matches a file pattern.
    EXPECT_FALSE(platform::RemoveFile(scratch.path() + "folder.png")) << "folders are not files";
    EXPECT_EQ(platform::ReadWholeFile(scratch.path() + "one.png"), std::nullopt);
    // Writing over a folder's name fails. An empty write succeeds and reads back as "", not as
    // nullopt.
    EXPECT_FALSE(platform::WriteWholeFile(scratch.path() + "folder.png", "x"));
    EXPECT_TRUE(platform::WriteWholeFile(scratch.path() + "empty.bin", ""));
    EXPECT_EQ(platform::ReadWholeFile(scratch.path() + "empty.bin"), "");
}

TEST(FilesContract, AWriteReplacesTheWholeFile) {
    contract::ScratchFolder scratch;
    const std::string file = scratch.path() + "record.bin";
    ASSERT_TRUE(platform::WriteWholeFile(file, "a longer first content"));
    // The second, shorter write must truncate: the expected size is 5 and not the 22 bytes of the
    // first content.
    ASSERT_TRUE(platform::WriteWholeFile(file, "short"));
    EXPECT_EQ(platform::ReadWholeFile(file), "short") << "nothing of the old tail stays";
    EXPECT_EQ(platform::FileSize(file), 5u);
    EXPECT_FALSE(platform::WriteWholeFile(scratch.path() + "no\\folder.bin", "x"));
}

}  // namespace
