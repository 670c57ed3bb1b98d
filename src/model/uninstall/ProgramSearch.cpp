/*
 * Answers holdsProgram by a recursive walk: each folder is listed once, its files are checked for
 * a wanted executable before any subfolder is entered, and every listed entry is charged to the
 * shared budget, so a tree too large to finish counts as holding a program.
 */
#include "model/uninstall/ProgramSearch.h"

#include "platform/FileFacts.h"
#include "platform/Listing.h"

namespace sorbeta::Uninstaller {
namespace {

bool holdsProgramAt(const std::filesystem::path& folder, int depth, ProgramSearch& search) {
    if (search.skip && search.skip(folder)) return false;
    const auto children = platform::listChildren(folder);
    if (!children) return search.unreadableHolds;
    search.budget -= int(children->size());
    // Once spent, the budget stays negative, so every later folder of this search, or of another
    // tree sharing it, answers true as soon as it is listed.
    if (search.budget < 0) return true;
    for (const platform::ListedChild& child : *children) {
        const std::filesystem::path path = folder / child.name;
        if (!child.isFolder && platform::isExecutableFile(path) && (!search.wanted || search.wanted(path))) return true;
    }
    if (depth == 0) return false;
    // Subfolders come only after all files here. With depth 2, folder/a/b is listed but
    // folder/a/b/c is not.
    for (const platform::ListedChild& child : *children)
        if (child.isFolder && child.name.front() != '.' && holdsProgramAt(folder / child.name, depth - 1, search))
            return true;
    return false;
}

}  // namespace

bool holdsProgram(const std::filesystem::path& folder, ProgramSearch& search) {
    return holdsProgramAt(folder, search.depth, search);
}

}  // namespace sorbeta::Uninstaller
