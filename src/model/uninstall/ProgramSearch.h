#pragma once
// A bounded look through a folder tree for programs: whether an unpacked
// application lies in a folder, or another copy of one beside it.
#include <filesystem>
#include <functional>

namespace sorbeta::Uninstaller {

struct ProgramSearch {
    int depth = 0;                 // folders below the first to look into
    int budget = 0;                // entries to read at most: a tree beyond it counts as holding one
    bool unreadableHolds = false;  // what a folder that cannot be listed counts as
    // Folders not to enter; none when empty.
    std::function<bool(const std::filesystem::path&)> skip;
    // The programs (executable files, links followed) that count; all when empty.
    std::function<bool(const std::filesystem::path&)> wanted;
};

// Whether `folder` or a folder up to `search.depth` below it holds a program
// `search` counts. Folders whose names start with a dot and links to folders
// are not entered. Spends `search.budget`, which a caller may share between
// several trees.
bool holdsProgram(const std::filesystem::path& folder, ProgramSearch& search);

}  // namespace sorbeta::Uninstaller
