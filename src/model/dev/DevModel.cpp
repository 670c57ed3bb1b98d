/*
 * DevModel keeps the groups a loader finds, the ids of ticked entries and the selected group, and
 * hands chosen entries to a performer. load() runs the loader on the worker pool and publishes the
 * groups, which resets the ticks to the recommended entries and keeps the selection only while its
 * group remains. It repeats while searchAgain_ is set. run() performs entries on the pool, records
 * the result, then either starts a fresh load or, when a load is under way, sets searchAgain_ so
 * that load searches once more. Each factory binds one shared environment into both callables.
 * Toolkits takes ownership of two models.
 */
#include "model/dev/DevModel.h"

#include <qcoro/qcorofuture.h>
#include <QPointer>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrent>

#include "model/common/WorkPool.h"
#include "model/dev/DevScan.h"
#include "platform/Translate.h"

namespace sorbeta {

// A null pool falls back to the shared workPool().
DevModel::DevModel(Texts texts, Flavor flavor, Loader loader, Performer performer, QObject* parent, QThreadPool* pool)
    : QObject(parent),
      texts_(std::move(texts)),
      flavor_(flavor),
      loader_(std::move(loader)),
      performer_(std::move(performer)),
      pool_(pool ? pool : workPool()) {}

DevModel::~DevModel() = default;

DevModel::Texts DevModel::developerTexts() {
    return {sorbeta::tr("看起来\n用不着的"),
            sorbeta::tr("Xcode、模拟器、Android、Docker 和老项目里藏的大块头。"),
            sorbeta::tr("正在翻模拟器、归档和 SDK…"),
            sorbeta::tr("没找到开发工具留下的大文件 ✨"),
            sorbeta::tr("模拟器运行时和设备用 Xcode 自带的 simctl "
                        "删除；其他文件移到废纸篓，项目依赖直接删除（重新安装即可恢复）。"),
            QStringLiteral("🧰")};
}

DevModel::Texts DevModel::filesTexts() {
    return {sorbeta::tr("可能\n用不着的"),
            sorbeta::tr("下载、文稿、桌面、影片里的大文件、很久没打开的文件、重复文件和旧安装包。"),
            sorbeta::tr("正在翻你的文件…"),
            sorbeta::tr("没找到明显用不着的大文件 ✨"),
            sorbeta::tr("选中的文件会移到废纸篓，在废纸篓里还能放回去。"),
            QStringLiteral("🗂️")};
}

DevModel* DevModel::developer(DevEnvironment environment, QObject* parent) {
    // Held as a shared const object so the loader and performer copies, which run on pool threads,
    // all read one environment.
    auto shared = std::make_shared<const DevEnvironment>(std::move(environment));
    return new DevModel(
        developerTexts(), Flavor::sky, [shared] { return DevScan::all(*shared); },
        [shared](const std::vector<DevEntry>& entries) { return DevScan::perform(entries, *shared, {}); }, parent);
}

DevModel* DevModel::files(FileSearch search, DevScan::TrashFile trashFile, DevEnvironment environment,
                          QObject* parent) {
    auto shared = std::make_shared<const DevEnvironment>(std::move(environment));
    return new DevModel(
        filesTexts(), Flavor::lemon,
        [search = std::move(search), shared] { return search ? search(shared->now()) : std::vector<DevGroup>{}; },
        [trashFile = std::move(trashFile), shared](const std::vector<DevEntry>& entries) {
            return DevScan::perform(entries, *shared, trashFile);
        },
        parent);
}

// Emits the change signal only when the value really differs, so publishing equal data stays
// silent.
template <typename T>
void DevModel::assign(T& field, T value, void (DevModel::*changed)()) {
    if (field == value) return;
    field = std::move(value);
    emit(this->*changed)();
}

void DevModel::setSelectedGroup(const std::optional<QString>& id) {
    assign(selectedGroup_, id, &DevModel::selectedGroupChanged);
}

// Falls back to the first group when nothing is selected or the selected id names no group; null
// only with no groups at all.
const DevGroup* DevModel::currentGroup() const {
    if (groups_.empty()) return nullptr;
    if (selectedGroup_)
        for (const DevGroup& group : groups_)
            if (group.id == *selectedGroup_) return &group;
    return &groups_.front();
}

QCoro::Task<> DevModel::load() {
    // A second call while loading returns at once; the running loop picks up any request to search
    // again.
    if (loading_) co_return;
    assign(loading_, true, &DevModel::loadingChanged);
    QPointer<DevModel> self(this);
    do {
        searchAgain_ = false;
        // The loader is copied into the task, so the worker owns its own callable.
        auto future = QtConcurrent::run(pool_, [loader = loader_] { return loader(); });
        std::vector<DevGroup> groups = co_await future;  // named: see platform/Async.h
        // The model was destroyed while the worker ran: nothing of it may be touched, loading_
        // included.
        if (!self) co_return;
        publish(std::move(groups));
    } while (searchAgain_);
    assign(loading_, false, &DevModel::loadingChanged);
    assign(loaded_, true, &DevModel::loadedChanged);
}

void DevModel::publish(std::vector<DevGroup> groups) {
    assign(groups_, std::move(groups), &DevModel::groupsChanged);
    // Every search ticks exactly what it recommends; earlier ticks go.
    QSet<QString> recommended;
    for (const DevGroup& group : groups_)
        for (const DevEntry& entry : group.entries)
            if (entry.recommended) recommended.insert(entry.id);
    assign(picked_, std::move(recommended), &DevModel::pickedChanged);
    const bool stillThere = selectedGroup_ && std::any_of(groups_.begin(), groups_.end(), [&](const DevGroup& group) {
                                return group.id == *selectedGroup_;
                            });
    // With no groups the selection becomes empty, otherwise it moves to the first group.
    if (!stillThere) setSelectedGroup(groups_.empty() ? std::nullopt : std::optional<QString>(groups_.front().id));
}

void DevModel::toggle(const DevEntry& entry) {
    if (entry.onlyRevealed()) return;
    // remove() returns false when the id was not ticked, so the entry is ticked instead; the
    // signal is emitted on every toggle.
    if (!picked_.remove(entry.id)) picked_.insert(entry.id);
    emit pickedChanged();
}

std::vector<DevEntry> DevModel::pickedEntries(const DevGroup& group) const {
    std::vector<DevEntry> entries;
    for (const DevEntry& entry : group.entries)
        if (picked_.contains(entry.id) && !entry.onlyRevealed()) entries.push_back(entry);
    return entries;
}

QCoro::Task<> DevModel::run(std::vector<DevEntry> entries) {
    // Ignores a call while a run is under way or when there is nothing to do.
    if (busy_ || entries.empty()) co_return;
    assign(busy_, true, &DevModel::busyChanged);
    QPointer<DevModel> self(this);
    auto future = QtConcurrent::run(pool_, [performer = performer_, entries = std::move(entries)] {
        // Without a performer nothing is carried out: the result is 0 and the number of entries.
        return performer ? performer(entries) : Result{0, int(entries.size())};
    });
    const Result result = co_await future;  // named: see platform/Async.h
    if (!self) co_return;
    assign(busy_, false, &DevModel::busyChanged);
    lastResult_ = result;
    emit lastResultChanged();
    if (loading_) {
        // The search under way may have looked before anything went.
        searchAgain_ = true;
        co_return;
    }
    // Reloads so the page shows what is left after the removal.
    auto task = load();
    co_await task;
}

int64_t DevModel::recommendedTotal() const {
    // One file may be recommended in two groups (a copy that is an old
    // installer too): it frees its space once.
    std::vector<DevEntry> recommended;
    for (const DevGroup& group : groups_)
        for (const DevEntry& entry : group.entries)
            if (entry.recommended && !entry.onlyRevealed()) recommended.push_back(entry);
    return freedBy(recommended);
}

// Reparenting makes Toolkits own both models, so they are deleted with it.
Toolkits::Toolkits(DevModel* dev, DevModel* files, QObject* parent) : QObject(parent), dev_(dev), files_(files) {
    dev_->setParent(this);
    files_->setParent(this);
}

}  // namespace sorbeta
