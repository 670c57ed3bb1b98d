/*
 * Reads the desktop entries of one applications folder in sorted name order, keeping only visible
 * Application entries. For each it records the programs that Exec and TryExec name, in comparable
 * form. comparablePath and liesIn give every caller the same way to match those paths against a
 * bundle.
 */
#include "model/uninstall/UserEntries.h"

#include <QFile>
#include <algorithm>

#include "model/disk/Removal.h"
#include "platform/EntryInfo.h"
#include "platform/Listing.h"
#include "platform/PathText.h"

namespace sorbeta::Uninstaller {

std::vector<UserEntry> userEntries(const platform::Places& places) {
    return entriesIn(places.dataHome / "applications");
}

std::vector<UserEntry> entriesIn(const Path& folder) {
    std::vector<UserEntry> entries;
    auto names = platform::listNames(folder);
    if (!names) return entries;
    // Sorting keeps the result order the same whatever order the folder lists in.
    std::sort(names->begin(), names->end());
    for (const std::string& name : *names) {
        // A name needs more than the eight characters of ".desktop", so a file called just
        // ".desktop" is skipped, as are hidden files.
        if (name.size() <= 8 || name.compare(name.size() - 8, 8, ".desktop") != 0 || name.front() == '.') continue;
        auto entry = platform::readDesktopEntry(folder / name);
        if (!entry || entry->isTrue("Hidden")) continue;
        const std::string type = entry->value("Type");
        // A missing Type is accepted; only a stated type other than Application drops the entry.
        if (!type.empty() && type != "Application") continue;
        UserEntry user;
        user.file = folder / name;
        user.id = QFile::decodeName(name.substr(0, name.size() - 8).c_str());
        user.program = comparablePath(entry->execProgram());
        user.tryExec = comparablePath(entry->value("TryExec"));
        user.entry = std::move(*entry);
        entries.push_back(std::move(user));
    }
    return entries;
}

Path comparablePath(const std::string& program) {
    // Relative or empty paths give an empty path.
    if (program.empty() || program.front() != '/') return {};
    if (auto resolved = platform::resolvedPath(program)) return *resolved;
    // When the full path cannot be resolved, DiskScanner::normalised is tried, then a purely
    // lexical form, so "/opt/x/../y" still becomes "/opt/y".
    if (auto normal = DiskScanner::normalised(program)) return *normal;
    return Path(program).lexically_normal();
}

bool liesIn(const Path& program, const Path& bundle) { return platform::liesWithin(program, bundle); }

}  // namespace sorbeta::Uninstaller
