/*
 * Reads, once, everything under the user's config and data folders (and the system data folders'
 * applications) that can start or show an application, filling one LinuxLaunchers. read() fills
 * entries and systemEntries, then each reader appends to its own member, and last the leftover
 * roots. Every folder listing is sorted by name, so the results come in a stable order, and a
 * folder that cannot be listed simply adds nothing.
 */
#include "model/uninstall/LinuxLaunchers.h"

#include <algorithm>
#include <iterator>

#include "platform/EntryInfo.h"
#include "platform/Listing.h"
#include "platform/PathText.h"
#include "platform/SystemdUnit.h"

namespace sorbeta::Uninstaller {
namespace {

bool endsWith(const std::string& text, const std::string& suffix) {
    // The strict comparison means a name that is only the suffix, such as ".desktop", does not
    // count.
    return text.size() > suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::vector<std::string> sortedNames(const Path& folder) {
    // A listing that fails becomes an empty list rather than an error.
    auto names = platform::listNames(folder).value_or(std::vector<std::string>());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<Path> unitPrograms(const platform::SystemdUnit& unit, const platform::Places& places) {
    std::vector<Path> programs;
    // Each program is made comparable so it can later be matched against a bundle path with
    // liesIn().
    for (const std::string& program : unit.execPrograms(places.home)) programs.push_back(comparablePath(program));
    return programs;
}

void readAutostart(LinuxLaunchers& launchers, const platform::Places& places) {
    const Path autostart = places.configHome / "autostart";
    for (const std::string& name : sortedNames(autostart)) {
        if (!endsWith(name, ".desktop")) continue;
        // An entry that cannot be read is skipped; its Exec program and its TryExec are both kept,
        // either of which may come out empty.
        if (const auto entry = platform::readDesktopEntry(autostart / name))
            launchers.autostart.push_back(
                {autostart / name, {comparablePath(entry->execProgram()), comparablePath(entry->value("TryExec"))}});
    }
}

void readUnits(LinuxLaunchers& launchers, const platform::Places& places) {
    const Path units = places.configHome / "systemd/user";
    for (const std::string& name : sortedNames(units)) {
        if (endsWith(name, ".service")) {
            if (const auto unit = platform::readSystemdUnit(units / name))
                launchers.services.push_back({units / name, unitPrograms(*unit, places)});
        } else if (endsWith(name, ".timer")) {
            if (const auto timer = platform::readSystemdUnit(units / name))
                launchers.timers.push_back({units / name, timer->timerUnit(name)});
        } else if (endsWith(name, ".wants") || endsWith(name, ".requires")) {
            const auto info = platform::entryInfo(units / name);
            // A .wants or .requires name that is a file, or whose kind cannot be read, is passed
            // over; the names inside are recorded as given, without reading the units they point
            // at.
            if (!info || info->kind != platform::EntryKind::folder) continue;
            for (const std::string& link : sortedNames(units / name))
                launchers.unitLinks.push_back({units / name / link, link});
        }
    }
}

void readIconFiles(LinuxLaunchers& launchers, const Path& folder) {
    static const std::vector<std::string> extensions{".png", ".svg", ".svgz", ".xpm"};
    auto children = platform::listChildren(folder).value_or(std::vector<platform::ListedChild>());
    std::sort(children.begin(), children.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    for (const platform::ListedChild& child : children) {
        if (child.isFolder) continue;
        for (const std::string& extension : extensions) {
            if (endsWith(child.name, extension)) {
                // The key is the file name without its extension, so hicolor/48x48/apps/foo.png
                // and icons/foo.svg both land under "foo". The break records each file only once.
                launchers.icons[child.name.substr(0, child.name.size() - extension.size())].push_back(folder /
                                                                                                      child.name);
                break;
            }
        }
    }
}

// Only where an application puts its own icons: loose in the icon folder and
// in hicolor's apps folders. A theme the user installed there draws icons of
// the same names, and those are the theme's.
void readIcons(LinuxLaunchers& launchers, const platform::Places& places) {
    const Path icons = places.dataHome / "icons";
    // Without the icons folder nothing is read; without hicolor only the loose icons are.
    if (!platform::isRealFolder(icons)) return;
    readIconFiles(launchers, icons);
    const Path hicolor = icons / "hicolor";
    if (!platform::isRealFolder(hicolor)) return;
    for (const std::string& size : sortedNames(hicolor)) {
        const Path apps = hicolor / size / "apps";
        // Both the size folder and its apps folder must be real folders before the apps folder is
        // read.
        if (platform::isRealFolder(hicolor / size) && platform::isRealFolder(apps)) readIconFiles(launchers, apps);
    }
}

std::vector<Path> rootsOf(const UninstallPlaces& where) {
    std::vector<Path> roots;
    const auto home = platform::resolvedPath(where.places.home);
    // When home itself cannot be resolved, no folder can be judged to lie inside it, so there are
    // no roots.
    if (!home) return roots;
    const Path& p = where.places.home;
    for (const Path& folder :
         {p / ".config", p / ".cache", p / ".local/share", p / ".local/state", p / ".var/app", where.places.configHome,
          where.places.cacheHome, where.places.dataHome, where.places.stateHome}) {
        const auto resolved = platform::resolvedPath(folder);
        // Each folder is kept resolved and only once: when XDG_CONFIG_HOME is ~/.config, both
        // resolve to the same path and give one root. Home itself and folders outside it are
        // dropped.
        if (resolved && liesIn(*resolved, *home) && *resolved != *home &&
            std::find(roots.begin(), roots.end(), *resolved) == roots.end())
            roots.push_back(*resolved);
    }
    return roots;
}

}  // namespace

std::vector<Path> leftoverRoots(const UninstallPlaces& where) { return rootsOf(where); }

LinuxLaunchers LinuxLaunchers::read(const UninstallPlaces& where) {
    LinuxLaunchers launchers;
    launchers.entries = userEntries(where.places);
    for (const Path& folder : where.systemDataFolders) {
        // System entries are appended folder by folder, keeping the order of systemDataFolders.
        std::vector<UserEntry> found = entriesIn(folder / "applications");
        std::move(found.begin(), found.end(), std::back_inserter(launchers.systemEntries));
    }
    readAutostart(launchers, where.places);
    readUnits(launchers, where.places);
    readIcons(launchers, where.places);
    launchers.leftoverRoots = rootsOf(where);
    return launchers;
}

}  // namespace sorbeta::Uninstaller
