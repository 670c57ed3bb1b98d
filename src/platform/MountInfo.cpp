/*
 * Parses /proc/self/mountinfo text, read through readSmallFile up to kMountInfoLimit, into
 * MountEntry records of id, unescaped mount point and per-mount options. recordedAccessTime uses
 * statx to get a path's access time and mount id, then looks that id up to refuse "noatime"
 * mounts. holdsMount scans the same records for a mount point at or below a path.
 */
#include "platform/MountInfo.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <charconv>

#include "platform/FileOps.h"

namespace sorbeta::platform {
namespace {

// 4 << 20 bytes is 4 MiB.
constexpr std::size_t kMountInfoLimit = 4 << 20;

// Empty parts are kept: "a,,b" gives "a", "", "b", and "a," ends with an empty part, so a final
// newline yields an empty line.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// Octal escapes such as "\040" for a blank.
std::string unescaped(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned value = 0;
        // Exactly three digits must follow the backslash: "\040" becomes a blank, "\04x" stays as
        // written, and "\777" (511) is refused by the value check.
        if (text[i] == '\\' && i + 4 <= text.size()) {
            const auto [end, error] = std::from_chars(text.data() + i + 1, text.data() + i + 4, value, 8);
            if (error == std::errc() && end == text.data() + i + 4 && value < 256) {
                out += char(value);
                i += 3;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

}  // namespace

std::vector<MountEntry> parseMountInfo(const std::string& text) {
    std::vector<MountEntry> mounts;
    for (const std::string& line : split(text, '\n')) {
        // id parent major:minor root mount-point options [optional…] - type source super-options
        const std::vector<std::string> fields = split(line, ' ');
        // Blank lines, such as the one after the final newline, are dropped here.
        if (fields.size() < 6) continue;
        MountEntry entry;
        const auto [end, error] = std::from_chars(fields[0].data(), fields[0].data() + fields[0].size(), entry.id);
        // The id must be the whole first field; a line with a bad id is skipped.
        if (error != std::errc() || end != fields[0].data() + fields[0].size()) continue;
        entry.mountPoint = unescaped(fields[4]);
        // Only the per-mount options of the sixth field are read; the super options after "-" are
        // not, so "noatime" is looked for there alone.
        entry.options = split(fields[5], ',');
        mounts.push_back(std::move(entry));
    }
    return mounts;
}

std::optional<int64_t> recordedAccessTime(const Path& path, const Path& mountInfo) {
    struct statx info {};
    if (::statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, STATX_ATIME | STATX_MNT_ID, &info) != 0)
        return std::nullopt;
    // The kernel may leave either field unfilled, and both are needed.
    if (!(info.stx_mask & STATX_ATIME) || !(info.stx_mask & STATX_MNT_ID)) return std::nullopt;
    std::string text;
    if (!readSmallFile(mountInfo, kMountInfoLimit, text)) return std::nullopt;
    for (const MountEntry& mount : parseMountInfo(text)) {
        if (mount.id != info.stx_mnt_id) continue;
        if (std::find(mount.options.begin(), mount.options.end(), "noatime") != mount.options.end())
            return std::nullopt;
        return int64_t(info.stx_atime.tv_sec);
    }
    return std::nullopt;  // a mount we cannot see: its options are unknown
}

bool holdsMount(const Path& path, const Path& mountInfo) {
    std::string text;
    // An unreadable mount table answers true, treating the path as holding a mount.
    if (!readSmallFile(mountInfo, kMountInfoLimit, text)) return true;
    const std::string& place = path.native();
    for (const MountEntry& mount : parseMountInfo(text)) {
        const std::string& point = mount.mountPoint;
        // "/mnt" matches "/mnt" and "/mnt/usb" but not "/mnt2", since the character after the
        // prefix must be '/'.
        if (point.size() >= place.size() && point.compare(0, place.size(), place) == 0 &&
            (point.size() == place.size() || point[place.size()] == '/'))
            return true;
    }
    return false;
}

}  // namespace sorbeta::platform
