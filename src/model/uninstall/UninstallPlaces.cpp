/*
 * Builds the uninstaller's places from the running system: this program's executable through
 * /proc/self/exe, the AppImage $APPIMAGE names, the Qt locale, and the folder lists of $PATH and
 * $XDG_DATA_DIRS, each cut down to its absolute entries.
 */
#include "model/uninstall/UninstallPlaces.h"

#include <QLocale>
#include <cstdlib>
#include <string_view>

#include "platform/EntryInfo.h"

namespace sorbeta {
namespace {

// The absolute folders of a colon-separated list: a relative one means
// wherever the app was started.
std::vector<std::filesystem::path> absoluteFolders(const char* list) {
    std::vector<std::filesystem::path> folders;
    if (!list) return folders;
    std::string_view rest(list);
    for (;;) {
        // The last entry has no colon after it: find gives npos, substr takes the rest, and the
        // loop then ends.
        const std::size_t end = rest.find(':');
        const std::string_view folder = rest.substr(0, end);
        // Relative and empty entries are dropped, so "/usr/bin::bin:/opt" keeps /usr/bin and /opt
        // only.
        if (folder.starts_with('/')) folders.emplace_back(folder);
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return folders;
}

}  // namespace

std::vector<std::filesystem::path> UninstallPlaces::appRoots() const {
    return {systemApplications, userApplications()};
}

UninstallPlaces UninstallPlaces::system(const platform::Places& places) {
    UninstallPlaces result;
    result.places = places;
    // value_or leaves the path empty when the link cannot be resolved.
    result.ownExecutable = platform::resolvedPath("/proc/self/exe").value_or(std::filesystem::path());
    if (const char* image = std::getenv("APPIMAGE"); image && *image == '/')
        result.ownAppImage = platform::resolvedPath(image).value_or(std::filesystem::path());
    result.locale = QLocale().name();
    result.programFolders = absoluteFolders(std::getenv("PATH"));
    const char* dataDirs = std::getenv("XDG_DATA_DIRS");
    // An unset or empty $XDG_DATA_DIRS falls back to the two standard folders.
    result.systemDataFolders = absoluteFolders(dataDirs && *dataDirs ? dataDirs : "/usr/local/share:/usr/share");
    return result;
}

}  // namespace sorbeta
