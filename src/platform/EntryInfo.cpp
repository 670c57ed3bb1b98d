/*
 * Answers single-path questions with lstat, stat or fstatat and hands each filled stat record to
 * entryInfoOf, so the link-following choice is made only by which call is used. Failures become
 * nullopt, false or Presence::unknown rather than errors. isMountedFolder compares device numbers
 * first and only then opens the parent to compare mount ids through mountIdAt. realFolder and
 * holdsHomeFolder build on resolvedPath, so a path that cannot be resolved is still compared in
 * its lexically normal form.
 */
#include "platform/EntryInfo.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/PathText.h"
#include "platform/StatInfo.h"
#include "platform/UniqueFd.h"

namespace sorbeta::platform {
namespace {

// errno is read right after the failed call, so nothing may run between. Only ENOENT means absent;
// EACCES or ENOTDIR on the way give unknown.
Presence presenceFrom(int result) {
    if (result == 0) return Presence::present;
    return errno == ENOENT ? Presence::absent : Presence::unknown;
}

}  // namespace

std::optional<EntryInfo> entryInfo(const Path& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return std::nullopt;
    return entryInfoOf(st);
}

std::optional<EntryInfo> entryInfoAt(int folderFd, const std::string& name) {
    struct stat st {};
    if (::fstatat(folderFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
    return entryInfoOf(st);
}

std::optional<EntryInfo> targetInfo(const Path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return entryInfoOf(st);
}

bool exists(const Path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

bool isSymlink(const Path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool isRealFolder(const Path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool isMountedFolder(const Path& path, const EntryInfo& info) {
    if (info.kind != EntryKind::folder) return false;
    const auto parent = entryInfo(path.parent_path());
    if (!parent) return false;
    // Different device numbers already prove a mount, with no need to open anything.
    if (parent->device != info.device) return true;
    // A bind mount of a folder of the same file system keeps the device
    // number: only the mounts tell it apart. Both are asked through the
    // folder around it, as the path leads there.
    const UniqueFd around(::open(path.parent_path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!around.valid()) return false;
    const auto outer = mountIdAt(around.get(), "");
    const auto own = mountIdAt(around.get(), path.filename().c_str());
    // When either mount id cannot be told, the folder counts as not mounted.
    return outer && own && *outer != *own;
}

std::optional<uint64_t> mountIdOf(const Path& path) { return mountIdAt(AT_FDCWD, path.c_str()); }

bool entryExists(const Path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

Presence presenceOf(const Path& path) {
    struct stat st {};
    return presenceFrom(::lstat(path.c_str(), &st));
}

Presence presenceAt(int folderFd, const std::string& name) {
    struct stat st {};
    return presenceFrom(::fstatat(folderFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW));
}

std::optional<Path> resolvedPath(const Path& path, bool* missing) {
    char buffer[PATH_MAX];
    if (::realpath(path.c_str(), buffer)) return Path(buffer);
    // On success `missing` is left untouched. ENOTDIR counts as missing because a file stands
    // where a folder of the path should be.
    if (missing) *missing = errno == ENOENT || errno == ENOTDIR;
    return std::nullopt;
}

Path realFolder(const Path& folder) {
    // When resolving fails, "/a/./b/" still becomes "/a/b" through lexically_normal and the slash
    // trim.
    return Path(withoutTrailingSlashes(resolvedPath(folder).value_or(folder).lexically_normal().native()));
}

bool holdsHomeFolder(const Path& folder, const Path& home) {
    const Path real = realFolder(folder);
    const std::string& text = real.native();
    const std::string& homeText = home.native();
    // With home "/home/ann", folder "/home" matches because the next home character is '/', while
    // "/ho" fails on 'm'. The root is tested apart because "/" followed by '/' never occurs.
    return text == "/" || text == homeText ||
           (homeText.size() > text.size() && homeText.compare(0, text.size(), text) == 0 &&
            homeText[text.size()] == '/');
}

bool opensForReading(const Path& path) {
    // O_NONBLOCK keeps a FIFO without a writer from blocking the open, and O_NOCTTY keeps a
    // terminal from becoming the controlling one.
    return UniqueFd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)).valid();
}

bool opensAsFolder(const Path& path) {
    DIR* folder = ::opendir(path.c_str());
    if (!folder) return false;
    ::closedir(folder);
    return true;
}

}  // namespace sorbeta::platform
