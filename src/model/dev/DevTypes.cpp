/*
 * Works out what removing a set of developer entries would free, orders entries by size, and
 * records what a file is right now. recommendedBytes keeps only the recommended entries that can
 * be removed and passes them to freedBy. freedBy counts each file once by its path. It hands files
 * with several hard links to a LinkTally, so their bytes count only once all their links are in
 * the set.
 */
#include "model/dev/DevTypes.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "model/disk/Measure.h"
#include "platform/FileFacts.h"

namespace sorbeta {

int64_t DevGroup::recommendedBytes() const {
    std::vector<DevEntry> recommended;
    for (const DevEntry& entry : entries)
        if (entry.recommended && !entry.onlyRevealed()) recommended.push_back(entry);
    return freedBy(recommended);
}

int64_t freedBy(const std::vector<DevEntry>& entries) {
    DiskScanner::LinkTally linked;
    std::unordered_set<std::string> files;
    int64_t total = 0;
    for (const DevEntry& entry : entries) {
        // A file the search looked at carries its identity; anything else
        // counts as its row shows.
        const auto* file = std::get_if<DevEntry::TrashFile>(&entry.action);
        if (!file || !file->identity) {
            total += entry.bytes;
            continue;
        }
        // A path listed twice counts once; the first listing decides.
        if (!files.insert(file->url.native()).second) continue;
        // Two listed paths to one file with 2 links give the tally 2 names, which is at least 2
        // links, so its bytes count once; one path alone gives 1, which is below 2, so it counts
        // nothing.
        if (file->links >= 2)
            linked.add(file->identity->device, file->identity->inode, file->links, entry.bytes);
        else
            total += entry.bytes;
    }
    return total + linked.freed();
}

void sortLargestFirst(std::vector<DevEntry>& entries) {
    // The comparator is a strict "greater than", so equal sizes compare as equivalent and
    // stable_sort keeps them in their input order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const DevEntry& a, const DevEntry& b) { return a.bytes > b.bytes; });
}

std::optional<DevEntry::FileIdentity> DevEntry::FileIdentity::of(const std::filesystem::path& url) {
    const auto facts = platform::fileFacts(url);
    // A path that cannot be read, or is not a regular file, has no identity.
    if (!facts || facts->kind != platform::EntryKind::file) return std::nullopt;
    return FileIdentity{facts->device, facts->inode, facts->length, facts->modified.seconds,
                        facts->modified.nanoseconds};
}

}  // namespace sorbeta
