/*
 * Moves files, folders and links into a freedesktop-style trash and later checks or deletes what
 * was moved. moveToTrash resolves the item's folder, refuses items already inside a trash and
 * folders with a mount inside, then tries the home trash; if that cannot be opened or sits on
 * another device (EXDEV), it uses the trash at the top of the item's own mount. moveInto claims a
 * name by creating the .trashinfo exclusively, then renames the item into files/ under that same
 * name, and removes the info file again if the rename fails. The returned TrashedItem's device,
 * inode and change time let holds and purge confirm it is still the same entry.
 */
#include "platform/Trash.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <string_view>
#include <vector>

#include "platform/EntryInfo.h"
#include "platform/MountInfo.h"
#include "platform/PathText.h"

namespace sorbeta::platform::Trash {
namespace {

constexpr std::string_view kInfoSuffix = ".trashinfo";
// Bounds the naming loop in moveInto; once this many candidate names are taken, the move gives up
// with EEXIST.
constexpr int kMaxNameTries = 10000;

int64_t changeTimeOf(const struct stat& info) {
    // Both fields are widened to int64_t before multiplying, so the nanosecond total is computed
    // in 64 bits.
    return int64_t(info.st_ctim.tv_sec) * 1'000'000'000 + int64_t(info.st_ctim.tv_nsec);
}

// Starts past the leading slash and drops empty pieces, so "/a//b/" traced through the loop gives
// {"a", "b"} and "/" gives an empty list.
std::vector<std::string> componentsOf(const std::string& absolute) {
    std::vector<std::string> parts;
    std::size_t start = 1;
    while (start <= absolute.size()) {
        const std::size_t end = std::min(absolute.find('/', start), absolute.size());
        if (end > start) parts.push_back(absolute.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// Rebuilds an absolute path from the first count parts, e.g. {"mnt","usb","x"} with 2 gives
// "/mnt/usb"; a count of zero gives "/".
std::string joined(const std::vector<std::string>& parts, std::size_t count) {
    std::string path;
    for (std::size_t i = 0; i < count; ++i) path += "/" + parts[i];
    return path.empty() ? "/" : path;
}

// A link is not followed, and the answer is false when statx fails or the kernel does not report
// the mount-root attribute in its mask.
bool isMountRoot(const Path& folder) {
    struct statx info {};
    if (::statx(AT_FDCWD, folder.c_str(), AT_SYMLINK_NOFOLLOW, STATX_TYPE, &info) != 0) return false;
    return (info.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) && (info.stx_attributes & STATX_ATTR_MOUNT_ROOT);
}

// The item's path with its folder's links resolved and its own name kept.
std::optional<Path> placeOf(const Path& path) {
    // Trailing slashes are stripped so "/a/b/" names b; relative paths, names isPlainName rejects
    // and any ".." part are refused, and only the parent is resolved, so a link as the last part
    // stays the link itself.
    const std::string text = withoutTrailingSlashes(path.native());
    if (text.empty() || text.front() != '/') return std::nullopt;
    const std::string leaf = lastComponent(Path(text));
    if (!isPlainName(leaf)) return std::nullopt;
    for (const std::string& part : componentsOf(text))
        if (part == "..") return std::nullopt;
    const auto folder = resolvedPath(parentOf(Path(text)));
    if (!folder) return std::nullopt;
    return *folder / leaf;
}

// Where a resolved path lies in a trash: the trash folder and how many names
// below its files/ folder the path goes (0: files/ itself).
struct Location {
    Path trash;
    std::size_t depth = 0;
};

std::optional<Location> locate(const Path& place, const Places& places) {
    const std::vector<std::string> parts = componentsOf(place.native());
    // The home trash is matched by whole components, so the path must continue with "files" right
    // after them; e.g. a 5-part trash and an 8-part path ".../Trash/files/a/b" give depth 8-5-1 =
    // 2.
    if (const auto home = resolvedPath(places.dataHome / "Trash")) {
        const std::vector<std::string> trash = componentsOf(home->native());
        if (parts.size() > trash.size() && std::equal(trash.begin(), trash.end(), parts.begin()) &&
            parts[trash.size()] == "files")
            return Location{*home, parts.size() - trash.size() - 1};
    }
    const std::string uid = std::to_string(::getuid());
    // i is the index of the trash folder's name and files the index where "files" must follow;
    // joined(parts, files) is the trash folder itself, since it stops just before "files".
    for (std::size_t i = 0; i < parts.size(); ++i) {
        std::size_t files = 0;
        if (parts[i] == ".Trash-" + uid)
            files = i + 1;
        else if (parts[i] == ".Trash" && i + 1 < parts.size() && parts[i + 1] == uid)
            files = i + 2;
        else
            continue;
        if (files >= parts.size() || parts[files] != "files") continue;
        // A per-volume trash stands right at the top of its file system.
        if (!isMountRoot(joined(parts, i))) continue;
        return Location{joined(parts, files), parts.size() - files - 1};
    }
    return std::nullopt;
}

std::string percentEncoded(std::string_view bytes) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                           (byte >= '0' && byte <= '9') || c == '-' || c == '_' || c == '.' || c == '~' || c == '/';
        if (plain) {
            out += c;
        } else {
            out += '%';
            out += hex[byte >> 4];
            out += hex[byte & 15];
        }
    }
    return out;
}

// A folder of the trash, made when missing; never a link, always ours.
UniqueFd openTrashFolder(int parent, const std::string& name, mode_t mode) {
    // EEXIST is tolerated so an existing folder is reused; mode applies only when the folder is
    // created here.
    if (::mkdirat(parent, name.c_str(), mode) != 0 && errno != EEXIST) return UniqueFd();
    UniqueFd folder(::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat info {};
    // The O_NOFOLLOW open fails on a link, and the owner check rejects a folder belonging to
    // another user.
    if (!folder.valid() || ::fstat(folder.get(), &info) != 0 || info.st_uid != ::getuid()) return UniqueFd();
    return folder;
}

// files and info are descriptors opened under the trash folder, so later creates and renames go
// through them rather than through paths.
struct TrashFolders {
    Path trash;       // links resolved
    std::string top;  // the folder "Path=" is relative to; empty: absolute paths
    UniqueFd files;
    UniqueFd info;
};

std::optional<TrashFolders> openTrash(const Path& trash, const std::string& top) {
    // Each of files/ and info/ is created with 0700 when missing; if either cannot be opened, the
    // whole trash is refused.
    UniqueFd base = openFolder(trash, ParentLinks::refuse);
    if (!base.valid()) return std::nullopt;
    TrashFolders folders{trash, top, openTrashFolder(base.get(), "files", 0700),
                         openTrashFolder(base.get(), "info", 0700)};
    if (!folders.files.valid() || !folders.info.valid()) return std::nullopt;
    return folders;
}

std::optional<TrashFolders> homeTrash(const Places& places) {
    if (!makeAppFolder(places.dataHome)) return std::nullopt;
    // The resolved data folder is used so that recorded trash paths have their links resolved,
    // which holds() later compares against.
    const auto data = resolvedPath(places.dataHome);
    if (!data) return std::nullopt;
    UniqueFd dataFd = openFolder(*data, ParentLinks::refuse);
    if (!dataFd.valid() || !openTrashFolder(dataFd.get(), "Trash", 0700).valid()) return std::nullopt;
    return openTrash(*data / "Trash", {});
}

// The trash at the top of the file system that holds `folder` (resolved).
std::optional<TrashFolders> volumeTrash(const Path& folder) {
    const std::vector<std::string> parts = componentsOf(folder.native());
    std::size_t depth = parts.size();
    while (depth > 0 && !isMountRoot(joined(parts, depth))) --depth;
    const std::string top = joined(parts, depth);
    UniqueFd topFd = openFolder(top, ParentLinks::refuse);
    if (!topFd.valid()) return std::nullopt;
    const std::string uid = std::to_string(::getuid());
    struct stat shared {};
    // The administrator's shared .Trash counts only when sticky and not a link.
    if (::fstatat(topFd.get(), ".Trash", &shared, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(shared.st_mode) &&
        (shared.st_mode & S_ISVTX)) {
        UniqueFd sharedFd(::openat(topFd.get(), ".Trash", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        // If the uid folder inside the shared .Trash cannot be made or the trash cannot be opened,
        // the code falls through to .Trash-$uid.
        if (sharedFd.valid() && openTrashFolder(sharedFd.get(), uid, 0700).valid()) {
            if (auto trash = openTrash(Path(top) / ".Trash" / uid, top)) return trash;
        }
    }
    if (!openTrashFolder(topFd.get(), ".Trash-" + uid, 0700).valid()) return std::nullopt;
    return openTrash(Path(top) / (".Trash-" + uid), top);
}

// "name", "name 2", "name 3"…, the extension kept at the end, each short
// enough that its .trashinfo name still fits.
std::string candidateName(const std::string& name, int attempt, std::size_t maxBytes) {
    // The first attempt keeps the name, only fitted to maxBytes.
    if (attempt == 1) return fitName("", name, maxBytes);
    std::string stem = name;
    std::string extension;
    const auto dot = name.rfind('.');
    // dot > 0 keeps a leading dot in the stem, so ".bashrc" becomes ".bashrc 2", while
    // "report.pdf" at attempt 3 becomes "report 3.pdf".
    if (dot != std::string::npos && dot > 0) {
        stem = name.substr(0, dot);
        extension = name.substr(dot);
    }
    std::string suffix = " " + std::to_string(attempt) + extension;
    if (suffix.size() >= maxBytes) {
        // What follows an early dot ("Dr. …") is no extension to keep: it
        // would leave the number no room, and the name would not fit.
        stem = name;
        suffix = " " + std::to_string(attempt);
    }
    // The stem is fitted to what remains after the suffix; when the suffix alone is too long, the
    // stem gets a limit of zero.
    return fitName("", stem, maxBytes > suffix.size() ? maxBytes - suffix.size() : 0) + suffix;
}

bool writeInfo(int infoFolder, const std::string& infoName, const std::string& text) {
    // O_EXCL makes a taken name fail with EEXIST, which moveInto reads as a name to skip.
    UniqueFd file(::openat(infoFolder, infoName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!file.valid()) return false;
    // After a failed write or fsync, the partial info file is unlinked so that no half-written
    // info is left.
    if (!appendWhole(file.get(), text) || ::fsync(file.get()) != 0) {
        ::unlinkat(infoFolder, infoName.c_str(), 0);
        return false;
    }
    return true;
}

MoveResult moveInto(TrashFolders& trash, int fromFolder, const std::string& name, const Path& original,
                    const struct stat& item) {
    struct stat files {};
    // Never across file systems: the trash must be where the item already is.
    if (::fstat(trash.files.get(), &files) != 0 || files.st_dev != item.st_dev) return {std::nullopt, EXDEV};
    std::string written = original.native();
    // A per-volume trash writes Path= relative to its top, e.g. top "/mnt/usb" and
    // "/mnt/usb/docs/a.txt" give "docs/a.txt"; a top of "/" keeps the path absolute.
    if (!trash.top.empty() && trash.top != "/" && written.rfind(trash.top + "/", 0) == 0)
        written = written.substr(trash.top.size() + 1);
    const std::string text = infoText(written, std::time(nullptr));
    // Room is left for ".trashinfo" (10 bytes), so a limit of 255 leaves 245 for the item's name.
    const std::size_t maxName = nameMax(trash.info.get()) - kInfoSuffix.size();
    for (int attempt = 1; attempt <= kMaxNameTries; ++attempt) {
        const std::string candidate = candidateName(name, attempt, maxName);
        const std::string infoName = candidate + std::string(kInfoSuffix);
        if (!writeInfo(trash.info.get(), infoName, text)) {
            if (errno == EEXIST) continue;
            // A failure that left errno at 0 is reported as EIO.
            return {std::nullopt, errno ? errno : EIO};
        }
        const int moved = moveNoReplace(fromFolder, name, trash.files.get(), candidate);
        if (moved == 0) {
            // The path is built from the resolved trash path so placeOf gives back the same path
            // in holds().
            TrashedItem trashed{trash.trash / "files" / candidate, uint64_t(item.st_dev), uint64_t(item.st_ino)};
            struct stat arrived {};
            // If this fstatat fails, changed stays 0 (unknown), which holds() then accepts without
            // comparing times.
            if (::fstatat(trash.files.get(), candidate.c_str(), &arrived, AT_SYMLINK_NOFOLLOW) == 0)
                trashed.changed = changeTimeOf(arrived);
            return {trashed, 0};
        }
        ::unlinkat(trash.info.get(), infoName.c_str(), 0);
        if (moved != EEXIST) return {std::nullopt, moved};
    }
    return {std::nullopt, EEXIST};
}

}  // namespace

std::string infoText(const std::string& originalPath, int64_t when) {
    const std::time_t seconds = std::time_t(when);
    std::tm local{};
    char date[32] = {};
    // If localtime_r fails, the date buffer stays zero-filled and DeletionDate is written with
    // nothing after it.
    if (::localtime_r(&seconds, &local)) std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &local);
    return "[Trash Info]\nPath=" + percentEncoded(originalPath) + "\nDeletionDate=" + date + "\n";
}

MoveResult moveToTrash(const Path& item, const Places& places) {
    const auto place = placeOf(item);
    if (!place) return {std::nullopt, EINVAL};
    const std::string name = lastComponent(*place);
    UniqueFd from = openFolder(parentOf(*place), ParentLinks::refuse);
    struct stat info {};
    if (!from.valid() || ::fstatat(from.get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return {std::nullopt, errno ? errno : ENOENT};
    // Any depth counts here, including files/ itself and the info and trash folders above it.
    if (locate(*place, places)) return {std::nullopt, EINVAL};  // already in a trash
    // A folder with another file system mounted inside would take that disk
    // into the trash with it, and emptying the trash would delete what is on it.
    if (S_ISDIR(info.st_mode) && holdsMount(*place)) return {std::nullopt, EBUSY};

    int error = EXDEV;
    if (auto home = homeTrash(places)) {
        MoveResult result = moveInto(*home, from.get(), name, *place, info);
        // Success, or any failure other than EXDEV, is final; only a device mismatch moves on to
        // the volume trash.
        if (result.item || result.error != EXDEV) return result;
    }
    // Another file system (or another mount of the same one): its own trash.
    if (auto volume = volumeTrash(parentOf(*place))) return moveInto(*volume, from.get(), name, *place, info);
    return {std::nullopt, error};
}

bool isInTrash(const Path& path, const Places& places) {
    const auto place = placeOf(path);
    if (!place) return false;
    const auto location = locate(*place, places);
    // Depth 0 is files/ itself, so only paths below it count.
    return location && location->depth >= 1;
}

bool holds(const TrashedItem& item, const Places& places) {
    const auto place = placeOf(item.path);
    if (!place || *place != item.path) return false;  // recorded with its links resolved
    const auto location = locate(*place, places);
    // Depth 1 means directly inside files/, where moveInto puts items.
    if (!location || location->depth != 1) return false;
    struct stat now {};
    // lstat examines a link itself, matching how the item was recorded.
    if (::lstat(place->c_str(), &now) != 0) return false;
    // A file made since may have been given the freed inode number: its
    // status-change time still tells it apart.
    return uint64_t(now.st_dev) == item.device && uint64_t(now.st_ino) == item.inode &&
           (item.changed == 0 || changeTimeOf(now) == item.changed);
}

std::optional<Removal> purge(const TrashedItem& item, const Places& places) {
    if (!holds(item, places)) return std::nullopt;
    const Removal removal = removeTree(item.path, ParentLinks::refuse);
    if (removal.complete) {
        // The item is at trash/files/name, so two parents up is the trash folder.
        const Path trash = parentOf(parentOf(item.path));
        const Path info = trash / "info" / (lastComponent(item.path) + std::string(kInfoSuffix));
        // The info file is removed only after the whole tree is gone, and only when that path is
        // not a folder.
        if (const auto infoEntry = entryInfo(info); infoEntry && infoEntry->kind != EntryKind::folder) removeFile(info);
    }
    return removal;
}

}  // namespace sorbeta::platform::Trash
