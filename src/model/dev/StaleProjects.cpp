/*
 * Finds project folders whose build and dependency folders have gone unchanged long enough to
 * offer for deletion. staleProjects groups the artifact folders that ProjectArtifacts finds under
 * their parent folder and drops those the removal would refuse. It then rejects a project if
 * anything in it changed after the cutoff, if a running program holds one of its artifacts, or if
 * deleting them frees no more than kStaleFloor. Each project left becomes a recommended Artifacts
 * entry, and the list comes back largest first.
 */
#include "model/dev/StaleProjects.h"

#include <QStringList>
#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "model/common/PathId.h"
#include "model/dev/DevDates.h"
#include "model/dev/DevPaths.h"
#include "model/disk/Measure.h"
#include "model/disk/ProjectArtifacts.h"
#include "model/disk/Removal.h"
#include "platform/EntryInfo.h"
#include "platform/PathText.h"
#include "platform/ProcessPlaces.h"
#include "platform/Translate.h"
#include "platform/TreeWalk.h"

namespace sorbeta::DevScan {
namespace {

using Path = std::filesystem::path;

// The reference date of a project without children.
const QDateTime& referenceDate() {
    // Built once. A project with no children shows this fixed date rather than distantPast().
    static const QDateTime date(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    return date;
}

const std::unordered_map<std::string_view, const ProjectArtifacts::Rule*>& dependencyRules() {
    // Built once from ProjectArtifacts::rules() and keyed by folder name; when two rules share a
    // name, emplace keeps the first.
    static const auto table = [] {
        std::unordered_map<std::string_view, const ProjectArtifacts::Rule*> byName;
        for (const auto& rule : ProjectArtifacts::rules()) byName.emplace(rule.name, &rule);
        return byName;
    }();
    return table;
}

// Folders the in-use check does not enter: the repository's store, and
// dependency folders as the artifact search knows them (their name with
// their build tool's marker beside them, made by that tool). Their own
// dates still count.
bool isNotEntered(std::string_view folder) {
    const auto slash = folder.rfind('/');
    // A path without a slash has no name to test, so it is entered.
    if (slash == std::string_view::npos) return false;
    const std::string_view name = folder.substr(slash + 1);
    if (name == ".git") return true;
    const auto rule = dependencyRules().find(name);
    if (rule == dependencyRules().end()) return false;
    // The parent keeps its trailing slash, so "/p/node_modules" gives "/p/" and parent + marker
    // names the sibling directly.
    const std::string parent(folder.substr(0, slash + 1));
    for (const std::string& marker : rule->second->markers)
        if (platform::entryExists(parent + marker)) return ProjectArtifacts::bearsItsMaker(Path(std::string(folder)));
    return false;
}

int64_t millisecondsOf(const platform::EntryInfo& info) {
    // For example, 5 s and 250,000,000 ns give 5250 ms; anything below a millisecond is dropped
    // before the cutoff comparison.
    return info.modifiedSeconds * 1000 + info.modifiedNanoseconds / 1'000'000;
}

QDateTime lastChangeOf(const Path& project) {
    // Only the project's direct children count, and the newest of their dates wins. A child whose
    // date cannot be read gives distantPast(), which never wins over a readable one.
    const std::vector<std::string> children = DevPaths::childrenOf(project);
    if (children.empty()) return referenceDate();
    QDateTime newest = DiskScanner::distantPast();
    for (const std::string& name : children) newest = std::max(newest, DiskScanner::modified(project / name));
    return newest;
}

DevEntry entryFor(const Path& project, const std::vector<Path>& artifacts, int64_t bytes) {
    QStringList names;
    for (const Path& artifact : artifacts) names.append(DevPaths::displayed(artifact.filename()));
    DevEntry entry;
    // The "stale:" prefix with the path's id keeps the id apart from other groups' entries on the
    // same page.
    entry.id = QStringLiteral("stale:") + pathId(project);
    entry.title = DevPaths::displayed(project.filename());
    entry.detail = sorbeta::tr("上次改动 ") + DevDates::abbreviatedDate(lastChangeOf(project)) + QStringLiteral(" · ") +
                   names.join(QStringLiteral(", "));
    entry.bytes = bytes;
    entry.action = DevEntry::Artifacts{artifacts};
    // Marked recommended, so the entry is ticked after each load and counts in recommendedBytes().
    entry.recommended = true;
    return entry;
}

}  // namespace

// Errs toward "changed": more than kInUseEntryLimit entries or an unreadable entry also returns
// true, so the project is not offered.
bool changedSince(const Path& project, const std::vector<Path>& artifacts, const QDateTime& cutoff) {
    std::unordered_set<std::string> own;
    for (const Path& artifact : artifacts) own.insert(artifact.native());
    // Trailing slashes are stripped so the root compares equal to the path the walk reports for
    // it, e.g. "/p/" becomes "/p".
    const std::string root = platform::withoutTrailingSlashes(project.native());
    const int64_t cutoffMs = cutoff.toMSecsSinceEpoch();

    platform::WalkOptions options;
    options.skipFolder = [&](std::string_view folder) {
        // The project itself is always entered, even if its own name would match a skipped folder.
        if (folder == root) return false;
        return own.count(std::string(folder)) > 0 || isNotEntered(folder);
    };
    platform::TreeWalk walk(root, std::move(options));
    int64_t seen = 0;
    while (const platform::WalkEntry* entry = walk.next()) {
        // Every entry counts toward the limit, including those with errors and those skipped
        // below.
        if (++seen > kInUseEntryLimit) return true;
        switch (entry->error) {
            case platform::WalkError::none: break;
            // A cycle entry is passed over rather than treated as a hidden change.
            case platform::WalkError::cycle: continue;
            // Contents or dates that cannot be read may hide a recent change.
            default: return true;
        }
        // Only what lies within the project counts, not the project folder's own date.
        if (entry->path == root) continue;
        // The project's own artifact folders are neither entered nor dated. The walk does not
        // enter folders refused by isNotEntered, but their own dates still reach the check below.
        if (entry->info.kind == platform::EntryKind::folder && own.count(std::string(entry->path))) continue;
        // Strictly later than the cutoff; a change exactly at the cutoff does not count.
        if (millisecondsOf(entry->info) > cutoffMs) return true;
    }
    return false;
}

int64_t freedByDeleting(const std::vector<Path>& folders) { return DiskScanner::freedSize(folders); }

std::vector<Path> placesInUse(const DevEnvironment& environment) {
    // Without a provider nothing counts as in use.
    return environment.placesInUse ? environment.placesInUse() : std::vector<Path>{};
}

bool heldByRunningProgram(const std::vector<Path>& folders, const std::vector<Path>& places) {
    return std::any_of(folders.begin(), folders.end(),
                       [&](const Path& folder) { return platform::anyLiesIn(places, folder); });
}

std::vector<DevEntry> staleProjects(const QDateTime& now, const std::optional<std::vector<Path>>& roots,
                                    const DevEnvironment& environment) {
    // Anything changed after this moment makes a project count as in use.
    const QDateTime cutoff = now.addSecs(-kStaleSeconds);
    const std::vector<Path> found = ProjectArtifacts::find(roots, now, environment.places, environment.git);

    // Each project folder with its artifact folders, in the order found.
    std::vector<std::pair<Path, std::vector<Path>>> projects;
    // Artifacts of one project gather under its first position even when the search returns them
    // apart.
    std::map<Path, std::size_t> indexOf;
    for (const Path& artifact : found) {
        const Path project = artifact.parent_path();
        const auto [it, added] = indexOf.emplace(project, projects.size());
        if (added) projects.emplace_back(project, std::vector<Path>{});
        projects[it->second].second.push_back(artifact);
    }

    // What the running programs hold on to, read once the first idle project needs it.
    std::optional<std::vector<Path>> inUse;
    // Filled only when the first project passes the change test, and then reused, so placesInUse
    // runs at most once per call.
    std::vector<DevEntry> entries;
    for (auto& [project, artifacts] : projects) {
        // What the removal would refuse is never offered.
        std::erase_if(artifacts, [&](const Path& artifact) {
            return !DiskScanner::isSafeToTouch(artifact, true, true, environment.places);
        });
        // changedSince runs on the filtered list, so an artifact dropped as refused is walked as
        // ordinary project content and its dates count.
        if (artifacts.empty() || changedSince(project, artifacts, cutoff)) continue;
        if (!inUse) inUse = placesInUse(environment);
        if (heldByRunningProgram(artifacts, *inUse)) continue;
        const int64_t bytes = freedByDeleting(artifacts);
        // A project freeing kStaleFloor bytes or fewer is not offered.
        if (bytes <= kStaleFloor) continue;
        entries.push_back(entryFor(project, artifacts, bytes));
    }
    sortLargestFirst(entries);
    return entries;
}

}  // namespace sorbeta::DevScan
