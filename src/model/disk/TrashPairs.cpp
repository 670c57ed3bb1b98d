/*
 * Empties the desktop Trash's two paired folders, files and info, keeping each trashed item and
 * its ".trashinfo" description together. partOf tells which half a folder is by comparing
 * normalised paths. empty walks that half and passes each item through take, which holds it when a
 * sink is given and otherwise removes it. A description is taken only once its item is gone.
 * partnerOf maps a name in one half to its partner in the other, and blockedPairs uses it to keep
 * back both names of a pair when either is occupied.
 */
#include "model/disk/TrashPairs.h"

#include "model/disk/Measure.h"
#include "platform/EntryInfo.h"

namespace sorbeta::TrashPairs {
namespace {

constexpr std::string_view kInfoSuffix = ".trashinfo";

// Holds or deletes one item that passed the safety test; the bytes that went.
// `held` knows the links of what was held before.
int64_t take(const Path& item, DiskScanner::HoldSink* hold, DiskScanner::HeldLinks& held, int* stayed) {
    int64_t went = 0;
    // Without a sink the item is removed outright; with one, `held` measures it first and keep()
    // records it only after the sink accepted it.
    if (!hold) {
        went = DiskScanner::removeMeasured(item, DiskScanner::freedSize({item}));
    } else if (const int64_t bytes = held.measure(item); hold->hold(item, bytes)) {
        held.keep();
        went = bytes;
    }
    // stayed counts every item still present afterwards, whether removal failed or the sink
    // declined; a null pointer skips the count.
    if (stayed && platform::presenceOf(item) != platform::Presence::absent) ++*stayed;
    return went;
}

// A file beside the emptied folder, taken only when it passes the safety
// test itself, as its normalised path.
int64_t takeBeside(const Path& path, DiskScanner::HoldSink* hold, DiskScanner::HeldLinks& held,
                   const platform::Places& places, int* stayed) {
    if (!platform::entryExists(path)) return 0;
    const auto normal = DiskScanner::normalised(path);
    // A path that cannot be normalised or fails the test frees nothing and is not counted as
    // stayed.
    if (!normal || !DiskScanner::isSafeToTouch(*normal, false, true, places)) return 0;
    return take(*normal, hold, held, stayed);
}

bool isPairFolder(const Path& folder, const char* name) {
    // Only the last two components are checked, so ".../Trash/files" matches wherever it lies.
    return folder.filename() == name && folder.parent_path().filename() == "Trash";
}

}  // namespace

Part partOf(const Path& folder, const platform::Places& places) {
    const Path trash = places.dataHome / "Trash";
    // Any other folder, or a Trash that cannot be normalised, is Part::none, and empty then frees
    // nothing.
    if (const auto files = DiskScanner::normalised(trash / "files"); files && *files == folder) return Part::files;
    if (const auto info = DiskScanner::normalised(trash / "info"); info && *info == folder) return Part::info;
    return Part::none;
}

int64_t empty(const Path& folder, Part part, DiskScanner::HoldSink* hold, const platform::Places& places,
              const DiskScanner::FolderEntries* only, int* stayed) {
    const Path trash = folder.parent_path();
    DiskScanner::HeldLinks held;
    int64_t freed = 0;
    if (part == Part::files) {
        for (const Path& item : DiskScanner::contentsOf(folder)) {
            if (!DiskScanner::isListed(only, item)) continue;
            freed += take(item, hold, held, stayed);
            // An item that stays keeps its description.
            if (platform::entryExists(item)) continue;
            // For example, item "a.txt" gives "Trash/info/a.txt.trashinfo".
            const std::string described = item.filename().native() + std::string(kInfoSuffix);
            freed += takeBeside(trash / "info" / described, hold, held, places, stayed);
        }
        // The sizes of folders that are no longer there.
        freed += takeBeside(trash / "directorysizes", hold, held, places, stayed);
    } else if (part == Part::info) {
        for (const Path& description : DiskScanner::contentsOf(folder)) {
            const std::string name = description.filename().native();
            // A bare ".trashinfo" is skipped: it would map to the files folder itself.
            if (name.size() <= kInfoSuffix.size() || !name.ends_with(kInfoSuffix)) continue;
            const Path item = trash / "files" / name.substr(0, name.size() - kInfoSuffix.size());
            // A description is kept unless its item is known to be absent.
            if (platform::presenceOf(item) != platform::Presence::absent) continue;
            if (!DiskScanner::isListed(only, description)) continue;
            freed += take(description, hold, held, stayed);
        }
    }
    return freed;
}

std::string partnerOf(const std::string& path) {
    const Path item(path);
    const std::string name = item.filename().native();
    const Path folder = item.parent_path();
    // A path ending in a slash has an empty filename and so no partner.
    if (name.empty()) return {};
    if (isPairFolder(folder, "files"))
        return (folder.parent_path() / "info" / (name + std::string(kInfoSuffix))).native();
    if (isPairFolder(folder, "info") && name.size() > kInfoSuffix.size() && name.ends_with(kInfoSuffix))
        return (folder.parent_path() / "files" / name.substr(0, name.size() - kInfoSuffix.size())).native();
    return {};
}

std::set<std::string> blockedPairs(const std::vector<std::string>& originals,
                                   const std::function<bool(const std::string&)>& occupied) {
    const std::set<std::string> held(originals.begin(), originals.end());
    std::set<std::string> blocked;
    for (const std::string& original : originals) {
        const std::string partner = partnerOf(original);
        if (partner.empty() || !held.count(partner)) continue;
        // A pair counts only when both names are among the originals. For example, "files/a"
        // occupied blocks it and "info/a.trashinfo".
        if (occupied(original) || occupied(partner)) blocked.insert({original, partner});
    }
    return blocked;
}

}  // namespace sorbeta::TrashPairs
