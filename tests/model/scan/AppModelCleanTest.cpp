/*
 * Runs AppModel::cleanSelected against a home tree the fixture builds for each test, then checks
 * what is left on disk and what the model records: lastFreed, lastSkipped, lastFailed, lastReport,
 * lastBatch, phase and selected. A running app that guards a ticked rule makes the model ask
 * through the fixture's dialog center before anything is removed. Tests answer by index with
 * choose(), after waitForDialog confirms the question is showing. The holdCleaned default, or the
 * explicit third argument, decides whether cleaned files move into a holding batch or are deleted.
 * SetUp scans once, and a clean acts only on targets that a scan listed, so tests that change the
 * tree or the environment afterwards rescan or rebuild the model.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QLocale>
#include <QProcess>
#include <QSignalSpy>
#include <QTranslator>
#include <algorithm>
#include <filesystem>

#include "AppModelTestSupport.h"
#include "OnDisk.h"
#include "ScratchMount.h"
#include "model/catalog/Catalog.h"
#include "model/holding/HoldingArea.h"
#include "model/scan/CleanRun.h"
#include "platform/Defaults.h"
#include "platform/Places.h"

namespace sorbeta {
namespace {
namespace fs = std::filesystem;
using Host = CandyDialog::Host;

// Keeps the order of the items, so tests can compare the scanned list against an exact sequence of
// rule ids.
std::vector<std::string> ids(const std::vector<CleanItem>& items) {
    std::vector<std::string> out;
    for (const CleanItem& item : items) out.push_back(item.spec.id);
    return out;
}

// Titles come back in choice order, which is the same index that choose() takes.
QStringList choiceTitles(const CandyDialog& dialog) {
    QStringList out;
    for (const auto& choice : dialog.choices) out << choice.title;
    return out;
}

// The tree, apps, dialogs, environment and places come from AppModelFixture. This fixture adds a
// model that has already been scanned and a counter of completed cleans.
class AppModelCleanTest : public test::AppModelFixture {
protected:
    // The order is required: makeModel reads the tree that buildHome creates. The first scan gives
    // every test a listed set of targets, because cleanSelected acts only on listed items.
    void SetUp() override {
        AppModelFixture::SetUp();
        buildHome();
        model = makeModel();
        // held counts onHeld calls, which is one per clean that runs to its end. It is 0 when a
        // dialog is cancelled or the clean is stopped, and it also increments for a clean that
        // frees 0 bytes.
        model->onHeld = [this] { ++held; };
        scan(*model);
    }
    // The model is destroyed before the base TearDown, so it never outlives the environment and
    // places it was built from.
    void TearDown() override {
        model.reset();
        AppModelFixture::TearDown();
    }

    bool exists(const char* relative) const { return fs::exists(home() / relative); }
    CandyDialogCenter& center() { return dialogs; }
    // The dialog is raised asynchronously after cleanSelected returns. This polls for up to 5000
    // ms and returns false on timeout, so callers ASSERT on it before dereferencing
    // center().current().
    bool waitForDialog() {
        return test::waitUntil([&] { return center().isShowing(); }, 5000);
    }

    std::unique_ptr<AppModel> model;
    int held = 0;
};

// Neither rule is guarded, so the clean runs straight away. Files move into one batch, progress
// starts at item 0 of 2, and the phase goes cleaning, then idle, then into the follow-up scan.
TEST_F(AppModelCleanTest, HeldCleanReportsAndRescans) {
    platform::Defaults().setValue(QStringLiteral("holdCleaned"), true);
    // Bytes of the first listed item at SetUp. Since that rule is cleaned, they act as a lower
    // bound for lastFreed.
    const int64_t npmBytes = model->items()[0].bytes;
    std::vector<CleanProgress> progress;
    // cleanProgress is optional and is cleared when the clean ends, so only non-empty values are
    // recorded.
    QObject::connect(model.get(), &AppModel::cleanProgressChanged, [&] {
        if (model->cleanProgress()) progress.push_back(*model->cleanProgress());
    });
    std::vector<Phase> phases;
    QObject::connect(model.get(), &AppModel::phaseChanged, [&] { phases.push_back(model->phase()); });
    // Read before the clean so that the report's freeBefore can be matched against it.
    const int64_t freeBefore = model->freeBytes();

    auto task = model->cleanSelected(Host::main, {"npm", "logs"});
    EXPECT_FALSE(center().isShowing());  // nothing guards these rules
    test::finish(task);

    EXPECT_FALSE(exists(".npm/_cacache/index/blob"));
    EXPECT_FALSE(exists("Library/Logs/app/crash.log"));
    EXPECT_TRUE(exists("Library/Caches/Yarn/v6/pkg.tgz"));  // ticked, but not confirmed
    ASSERT_TRUE(model->lastFreed());
    EXPECT_GE(*model->lastFreed(), npmBytes);
    EXPECT_TRUE(model->lastSkipped().isEmpty());
    EXPECT_TRUE(model->selected().empty());
    EXPECT_EQ(held, 1);
    EXPECT_FALSE(model->cleanProgress());
    ASSERT_FALSE(progress.empty());
    // The first progress step names the first report entry, so the report keeps the order in which
    // items were processed.
    EXPECT_EQ(progress.front(), (CleanProgress{0, 2, model->lastReport()->items.front().name}));

    // The batch holds both rules' files, titled by the rule names.
    ASSERT_TRUE(model->lastBatch());
    EXPECT_EQ(model->lastBatch()->items.size(), 2u);
    // A fresh HoldingArea::standard read shows the batch exists in the holding area itself and is
    // not just recorded on the model.
    const auto batches = HoldingArea::standard(places())->batches();
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].id, model->lastBatch()->id);

    ASSERT_TRUE(model->lastReport());
    EXPECT_EQ(model->lastReport()->items.size(), 2u);
    EXPECT_EQ(model->lastReport()->freed, *model->lastFreed());
    EXPECT_EQ(model->lastReport()->freeBefore, freeBefore);

    // Cleaning, idle, then the follow-up scan.
    ASSERT_GE(phases.size(), 3u);
    // Only the first three phase changes are pinned by index. Later emissions from the rescan are
    // allowed.
    EXPECT_TRUE(phases[0].isCleaning());
    EXPECT_TRUE(phases[1].isIdle());
    EXPECT_TRUE(phases[2].isScanning());
    EXPECT_TRUE(model->phase().isIdle());
    // The rescan drops the two cleaned rules. The rest keep the scan's order.
    EXPECT_EQ(ids(model->items()), (std::vector<std::string>{"browser", "yarn", "trash"}));
}

// Both no-op calls return a task that is already ready, and they do not count in held. A plain
// clean deletes and makes no batch.
TEST_F(AppModelCleanTest, DeletingCleanWithNothingTickedOrNothingFreed) {
    // Nothing ticked: no dialog, no phase change.
    auto none = model->cleanSelected(Host::main, {});
    // A task that is ready at once means no clean was started, so there is nothing to wait for.
    EXPECT_TRUE(none.isReady());
    // An id that matches no listed item behaves like an empty list: no clean runs and lastFreed
    // stays unset.
    auto gone = model->cleanSelected(Host::main, {"no-such-rule"});
    EXPECT_TRUE(gone.isReady());
    EXPECT_FALSE(model->lastFreed());

    // Without "holdCleaned" files go for good and no batch is made.
    auto task = model->cleanSelected(Host::main, {"yarn"});
    test::finish(task);
    EXPECT_FALSE(exists("Library/Caches/Yarn/v6/pkg.tgz"));
    EXPECT_FALSE(model->lastBatch());
    // Only the "yarn" clean reached onHeld. The two no-op calls above did not.
    EXPECT_EQ(held, 1);
    EXPECT_TRUE(HoldingArea::standard(places())->batches().empty());

    // A rule whose files vanished since the scan frees 0: no report, lastFreed 0.
    fs::remove_all(home() / ".npm");
    // "npm" is still listed from the SetUp scan, so this clean runs and finds nothing. It records
    // lastFreed as 0 rather than leaving it unset, and held rises to 2.
    auto empty = model->cleanSelected(Host::main, {"npm"});
    test::finish(empty);
    ASSERT_TRUE(model->lastFreed());
    EXPECT_EQ(*model->lastFreed(), 0);
    EXPECT_FALSE(model->lastReport());
    EXPECT_EQ(held, 2);
}

// One rule freed nothing, one freed part of what was scanned, and one freed its whole scanned
// size. The report lists the two that freed bytes, checked in the order logs then yarn, and their
// bytes sum exactly to freed.
TEST_F(AppModelCleanTest, TheReportShowsWhatEachRuleFreedAndLeavesOutThoseThatFreedNothing) {
    const auto yarn = std::find_if(model->items().begin(), model->items().end(),
                                   [](const CleanItem& item) { return item.spec.id == "yarn"; });
    ASSERT_NE(yarn, model->items().end());
    // yarn's scanned size becomes an upper bound: after pkg.tgz is removed and a 300 000-byte file
    // is added, yarn must report less than this but at least 300 000.
    const int64_t yarnFound = yarn->bytes;
    // Since the scan npm's files went elsewhere and most of yarn's did too.
    fs::remove_all(home() / ".npm/_cacache");
    fs::remove(home() / "Library/Caches/Yarn/v6/pkg.tgz");
    // left.tgz lies inside a target the scan listed, so it is taken even though it was created
    // after the scan.
    tree->file("Library/Caches/Yarn/v6/left.tgz", 300'000);

    auto task = model->cleanSelected(Host::main, {"npm", "yarn", "logs"});
    test::finish(task);
    ASSERT_TRUE(model->lastReport());
    const CleanReport& report = *model->lastReport();
    // A rule that ran and freed 0 is neither skipped nor reported.
    EXPECT_TRUE(model->lastSkipped().isEmpty());  // npm ran, it just found nothing
    ASSERT_EQ(report.items.size(), 2u);
    EXPECT_EQ(report.items[0].name, Catalog::cleanable("logs")->name);
    EXPECT_EQ(report.items[1].name, Catalog::cleanable("yarn")->name);
    EXPECT_GE(report.items[0].bytes, 1'500'000);
    EXPECT_GE(report.items[1].bytes, 300'000);
    EXPECT_LT(report.items[1].bytes, yarnFound);
    // For example, with logs at 1 500 000 and yarn at 300 000, freed must be exactly 1 800 000. No
    // bytes are counted outside the listed entries.
    EXPECT_EQ(report.items[0].bytes + report.items[1].bytes, report.freed);
    EXPECT_EQ(report.freed, *model->lastFreed());
}

// Where permissions are not enforced, the locked folder would not stop the deletion, so the test
// could not observe a failure.
TEST_F(AppModelCleanTest, ItemsThatWouldNotGoAreCountedNotPassedOverInSilence) {
    if (!test::permissionsEnforced()) GTEST_SKIP() << "permissions are not enforced";
    // Since the scan yarn's folder became one whose files cannot be deleted.
    const fs::path locked = home() / "Library/Caches/Yarn/v6";
    ::chmod(locked.c_str(), 0555);
    // Removing a file needs write access to its parent folder. With the folder at 0555, pkg.tgz
    // stays, and the logs rule still cleans.
    auto task = model->cleanSelected(Host::main, {"yarn", "logs"});
    test::finish(task);
    ::chmod(locked.c_str(), 0755);
    EXPECT_TRUE(exists("Library/Caches/Yarn/v6/pkg.tgz"));
    EXPECT_FALSE(exists("Library/Logs/app/crash.log"));
    ASSERT_TRUE(model->lastFreed());
    EXPECT_GE(*model->lastFreed(), 1'500'000);
    // One item failed and no rule was skipped. The rule ran but could not take everything.
    EXPECT_EQ(model->lastFailed(), 1);
    EXPECT_TRUE(model->lastSkipped().isEmpty());

    // The next clean that takes everything clears the count.
    auto again = model->cleanSelected(Host::main, {"yarn"});
    test::finish(again);
    EXPECT_FALSE(exists("Library/Caches/Yarn/v6/pkg.tgz"));
    EXPECT_EQ(model->lastFailed(), 0);
}

// "npm" is ticked but holds nothing once its targets are gone. The batch title names only the logs
// rule, the one rule that put files in.
TEST_F(AppModelCleanTest, AHeldBatchIsNamedOnlyAfterTheRulesItHolds) {
    platform::Defaults().setValue(QStringLiteral("holdCleaned"), true);
    fs::remove_all(home() / ".npm/_cacache");  // gone since the scan
    auto task = model->cleanSelected(Host::main, {"npm", "logs"});
    test::finish(task);
    const auto batches = HoldingArea::standard(places())->batches();
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].title, Catalog::cleanable("logs")->name);
}

// A cache folder turned into a symlink to a path outside home, and a separate file system mounted
// on a cache folder, drop out of the scan. Passing their ids to cleanSelected afterwards still
// removes nothing.
TEST_F(AppModelCleanTest, WhatTheCleanWouldRefuseIsNeitherMeasuredNorOffered) {
    // npm's cache moved to another disk behind a link, and another file
    // system mounted on a cache folder that is only ever emptied.
    fs::rename(home() / ".npm", outside() / "npm");
    fs::create_directory_symlink(outside() / "npm", home() / ".npm");
    // Mounting can fail where the test lacks the rights, so every check on the mount is guarded by
    // mounted().
    test::ScratchMount mount(home() / ".cache/thumbnails");
    if (mount.mounted()) tree->file(".cache/thumbnails/large/a.png", 2'000'000);
    // A rescan is needed so that the item list reflects the link and the mount.
    scan(*model);
    const std::vector<std::string> offered = ids(model->items());
    EXPECT_EQ(std::count(offered.begin(), offered.end(), "npm"), 0);
    EXPECT_EQ(std::count(offered.begin(), offered.end(), "appcache"), 0);

    auto task = model->cleanSelected(Host::main, {"npm", "appcache"});
    test::finish(task);
    // The real files behind the link survive outside home.
    EXPECT_TRUE(fs::exists(outside() / "npm/_cacache/index/blob"));
    if (mount.mounted()) {
        EXPECT_TRUE(exists(".cache/thumbnails/large/a.png"));
    }
}

// A running app guards the browser rule. The dialog appears on the host passed in, with
// quit-and-clean as default, skip in grape and cancel. Answering 0 terminates the app once and
// cleans both rules.
TEST_F(AppModelCleanTest, QuitAndClean) {
    auto chrome = apps->add(QStringLiteral("com.google.chrome"), QStringLiteral("Google Chrome"));
    auto task = model->cleanSelected(Host::menuBar, {"browser", "npm"});
    ASSERT_TRUE(waitForDialog());
    const CandyDialog& dialog = *center().current();
    EXPECT_EQ(dialog.host, Host::menuBar);
    EXPECT_EQ(dialog.emoji, QStringLiteral("✋"));
    // The title uses the app's display name as registered with apps->add.
    EXPECT_EQ(dialog.title, QStringLiteral("Google Chrome 还开着"));
    // The message lists only the guarded rule, not the unguarded one ticked with it.
    EXPECT_EQ(dialog.message, QStringLiteral("清理这几项需要先退出它们：\n· 浏览器缓存\n\n退出前记得保存手头的东西。"));
    EXPECT_EQ(choiceTitles(dialog), (QStringList{"退出并清理", "跳过这几项", "取消"}));
    EXPECT_TRUE(dialog.choices[0].isDefault);
    EXPECT_EQ(dialog.choices[1].flavor, Flavor::grape);
    EXPECT_TRUE(dialog.choices[2].isCancel);
    // The phase stays idle while the question is open. Cleaning starts only after an answer.
    EXPECT_TRUE(model->phase().isIdle());  // the question comes before the clean

    center().choose(0);
    test::finish(task);
    EXPECT_EQ(chrome->terminateCalls, 1);
    EXPECT_FALSE(exists("Library/Caches/Google/Chrome/Default/Cache/data_1"));
    EXPECT_FALSE(exists(".npm/_cacache/index/blob"));
    EXPECT_TRUE(model->lastSkipped().isEmpty());
}

// The app is registered with an id in a different letter case and does not quit when terminated.
// Quit-and-clean calls terminate once, finds the app still running, skips its rule and cleans the
// rest.
TEST_F(AppModelCleanTest, QuitThatNeverHappensSkipsTheGuardedRule) {
    auto chrome = apps->add(QStringLiteral("COM.GOOGLE.CHROME"), {}, /*quitsOnTerminate=*/false);
    auto task = model->cleanSelected(Host::main, {"browser", "npm"});
    ASSERT_TRUE(waitForDialog());
    // With no display name, the title falls back to the identifier exactly as it was registered.
    EXPECT_EQ(center().current()->title, QStringLiteral("COM.GOOGLE.CHROME 还开着"));  // no name: the identifier
    center().choose(0);
    test::finish(task);
    EXPECT_EQ(chrome->terminateCalls, 1);
    EXPECT_TRUE(exists("Library/Caches/Google/Chrome/Default/Cache/data_1"));
    EXPECT_FALSE(exists(".npm/_cacache/index/blob"));
    EXPECT_EQ(model->lastSkipped(), QStringList{QStringLiteral("浏览器缓存")});
    ASSERT_TRUE(model->lastReport());
    // The skipped rule has no report entry. Only the unguarded rule that ran appears.
    EXPECT_EQ(model->lastReport()->items.size(), 1u);  // only what was cleaned
}

// The hold decision is read when cleanSelected is called, not when the dialog is answered. An
// explicit argument overrides the setting.
TEST_F(AppModelCleanTest, TheHoldChoiceIsTheOneMadeBeforeTheQuestion) {
    platform::Defaults().setValue(QStringLiteral("holdCleaned"), true);
    apps->add(QStringLiteral("com.google.Chrome"), QStringLiteral("Chrome"));
    auto task = model->cleanSelected(Host::main, {"browser", "npm"});
    ASSERT_TRUE(waitForDialog());
    // Turned off in the settings while the question is open: the promised
    // hold does not become a deletion.
    platform::Defaults().setValue(QStringLiteral("holdCleaned"), false);
    center().choose(0);
    test::finish(task);
    ASSERT_TRUE(model->lastBatch());
    EXPECT_FALSE(exists(".npm/_cacache/index/blob"));
    // environment.holding still holds exactly the one batch created by the first clean.
    EXPECT_EQ(environment.holding->batches().size(), 1u);

    // A choice handed in is followed whatever the setting says.
    platform::Defaults().setValue(QStringLiteral("holdCleaned"), true);
    // The third argument false asks for deletion, so the holdCleaned value true set just before is
    // ignored.
    auto deleting = model->cleanSelected(Host::main, {"yarn"}, false);
    test::finish(deleting);
    EXPECT_FALSE(model->lastBatch());
    EXPECT_FALSE(exists("Library/Caches/Yarn/v6/pkg.tgz"));
    // Still 1: the deleting clean added no batch.
    EXPECT_EQ(environment.holding->batches().size(), 1u);
}

// Choice 1 skips the guarded rule and cleans the rest. All the ticks it was given are cleared,
// including the skipped one, and the rescan lists what stayed.
TEST_F(AppModelCleanTest, SkipThese) {
    apps->add(QStringLiteral("com.google.Chrome"), QStringLiteral("Chrome"), false);
    auto task = model->cleanSelected(Host::main, {"browser", "yarn"});
    ASSERT_TRUE(waitForDialog());
    center().choose(1);
    test::finish(task);
    EXPECT_TRUE(exists("Library/Caches/Google/Chrome/Default/Cache/data_1"));
    EXPECT_FALSE(exists("Library/Caches/Yarn/v6/pkg.tgz"));
    EXPECT_EQ(model->lastSkipped(), QStringList{QStringLiteral("浏览器缓存")});
    EXPECT_TRUE(model->selected().empty());  // skipped ticks go too
    // "browser" is still listed because its files stayed. "yarn" is gone because it was cleaned.
    EXPECT_EQ(ids(model->items()), (std::vector<std::string>{"npm", "browser", "logs", "trash"}));
}

TEST_F(AppModelCleanTest, EveryCleanAnnouncesItsResultEvenWhenItFreedAsMuchAsTheLast) {
    // The toast follows lastFreed: a clean that freed as much as the one
    // before (nothing, say) must still replace that one's toast, with its
    // own skipped rules.
    fs::remove_all(home() / ".npm");
    auto first = model->cleanSelected(Host::main, {"npm"});
    test::finish(first);
    // The first clean leaves lastFreed at 0 with nothing skipped, which gives the second clean the
    // same freed value to repeat.
    ASSERT_EQ(model->lastFreed(), std::optional<int64_t>(0));
    ASSERT_TRUE(model->lastSkipped().isEmpty());
    // One entry per lastFreedChanged emission, capturing the freed value and the skipped list at
    // that moment.
    std::vector<std::pair<std::optional<int64_t>, QStringList>> announced;
    QObject::connect(model.get(), &AppModel::lastFreedChanged,
                     [&] { announced.emplace_back(model->lastFreed(), model->lastSkipped()); });
    // The logs rule now frees nothing and the browser rule will be skipped, so lastFreed is 0
    // again. The signal must still fire, carrying the new skipped list.
    fs::remove_all(home() / "Library/Logs/app");  // gone since the scan: frees nothing
    apps->add(QStringLiteral("com.google.Chrome"), QStringLiteral("Chrome"), false);
    auto second = model->cleanSelected(Host::main, {"browser", "logs"});
    ASSERT_TRUE(waitForDialog());
    center().choose(1);  // skip the browser's
    test::finish(second);
    ASSERT_FALSE(announced.empty());
    EXPECT_EQ(announced.back().first, std::optional<int64_t>(0));
    EXPECT_EQ(announced.back().second, QStringList{QStringLiteral("浏览器缓存")});
}

// The app exits between the question and the answer. Skip still leaves its rule untouched instead
// of re-checking whether it could now be cleaned.
TEST_F(AppModelCleanTest, SkipTheseHoldsWhenTheAppQuitsBeforeTheCleanStarts) {
    auto chrome = apps->add(QStringLiteral("com.google.Chrome"), QStringLiteral("Chrome"), false);
    auto task = model->cleanSelected(Host::main, {"browser", "npm"});
    ASSERT_TRUE(waitForDialog());
    // Setting terminated directly stands for the user closing the app while the dialog is open.
    chrome->terminated = true;  // closed by hand while the question is open
    center().choose(1);
    test::finish(task);
    EXPECT_TRUE(exists("Library/Caches/Google/Chrome/Default/Cache/data_1"));
    EXPECT_FALSE(exists(".npm/_cacache/index/blob"));
    EXPECT_EQ(model->lastSkipped(), QStringList{QStringLiteral("浏览器缓存")});
    ASSERT_TRUE(model->lastReport());
    EXPECT_EQ(model->lastReport()->items.size(), 1u);  // npm only
}

// With environment.dialogs null there is no one to ask. A clean that meets a running app removes
// nothing at all, including the unguarded rule, and records no lastFreed.
TEST_F(AppModelCleanTest, WithNoOneToAskRunningAppsKeepEverything) {
    environment.dialogs = nullptr;
    // makeModel takes the environment as it is now, so a new model is built after clearing dialogs
    // and then scanned.
    auto lonely = makeModel();
    scan(*lonely);
    apps->add(QStringLiteral("com.google.Chrome"), QStringLiteral("Chrome"));
    auto task = lonely->cleanSelected(Host::main, {"browser", "yarn"});
    test::finish(task);
    EXPECT_FALSE(center().isShowing());
    EXPECT_TRUE(exists("Library/Caches/Google/Chrome/Default/Cache/data_1"));
    EXPECT_TRUE(exists("Library/Caches/Yarn/v6/pkg.tgz"));
    EXPECT_FALSE(lonely->lastFreed());
    EXPECT_TRUE(lonely->phase().isIdle());
}

// Two running apps guard the only ticked rule. The dialog offers quit-and-clean and a cancel, and
// cancelling leaves files, ticks, lastFreed, held and phase as they were.
TEST_F(AppModelCleanTest, NotNowChangesNothing) {
    apps->add(QStringLiteral("com.google.Chrome"), QStringLiteral("Chrome"));
    apps->add(QStringLiteral("org.mozilla.firefox"), QStringLiteral("Firefox"));
    const auto selectedBefore = model->selected();
    const QLocale previous;
    // The locale is switched only while the dialog is built and restored right after, so the
    // joined app names in the title follow that locale.
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    auto task = model->cleanSelected(Host::main, {"browser"});
    ASSERT_TRUE(waitForDialog());
    QLocale::setDefault(previous);
    EXPECT_EQ(center().current()->title, QStringLiteral("Chrome和Firefox 还开着"));
    // With no unguarded rule ticked there is nothing to skip to, so only two choices appear
    // instead of three.
    EXPECT_EQ(choiceTitles(*center().current()), (QStringList{"退出并清理", "先不清理"}));
    EXPECT_TRUE(center().current()->choices[1].isCancel);
    center().choose(1);
    test::finish(task);
    EXPECT_TRUE(exists("Library/Caches/Google/Chrome/Default/Cache/data_1"));
    EXPECT_EQ(model->selected(), selectedBefore);
    EXPECT_FALSE(model->lastFreed());
    EXPECT_EQ(held, 0);
    EXPECT_TRUE(model->phase().isIdle());
}

// A process probe that reports a match makes the rule skipped without a dialog. The app-cache rule
// spares only the folder of a running app and cleans its neighbours.
TEST_F(AppModelCleanTest, GuardingProcessesAndRunningAppFoldersAreSpared) {
    // A probe that finds a running process skips the rule without a dialog.
    environment.isProcessRunning = [](const QString& name) { return name == QStringLiteral("GradleDaemon"); };
    tree->file(".gradle/daemon/8.0/daemon.log", 1'100'000);
    // The review rule for app caches spares the folders of running apps.
    tree->file("Library/Caches/com.example.Busy/blob", 1'000'000);
    tree->file("Library/Caches/com.example.Idle/blob", 1'000'000);
    apps->add(QStringLiteral("com.example.Busy"), QStringLiteral("Busy"));
    // A new model picks up the changed probe, and the rescan lists the files added above.
    model = makeModel();
    scan(*model);
    ASSERT_GE(model->items().size(), 1u);

    auto task = model->cleanSelected(Host::main, {"gradlecache", "appcache"});
    test::finish(task);
    EXPECT_FALSE(center().isShowing());
    EXPECT_TRUE(exists(".gradle/daemon/8.0/daemon.log"));
    // Only the probe-guarded rule is reported as skipped. The spared folder inside the app-cache
    // rule is not a skipped rule.
    EXPECT_EQ(model->lastSkipped(), QStringList{QStringLiteral("Gradle 临时文件")});
    EXPECT_TRUE(exists("Library/Caches/com.example.Busy/blob"));
    EXPECT_FALSE(exists("Library/Caches/com.example.Idle/blob"));
}

// A program running from an idle project's dependencies (a server started
// from its .venv weeks ago) would lose its files midway: that folder stays,
// and is counted as one that did not go.
TEST_F(AppModelCleanTest, ProjectArtifactsARunningProgramHoldsAreSpared) {
    // Two identical projects with virtual environments aged 30 days. Both are idle artifacts, but
    // only one holds a file in use.
    for (const char* project : {"Code/api", "Code/site"}) {
        const fs::path folder(project);
        tree->text(folder / "requirements.txt", "flask\n");
        tree->file(folder / ".venv/lib/python3.11/site-packages/flask/app.py", 1'200'000);
        tree->text(folder / ".venv/pyvenv.cfg", "home = /usr/bin\n");
        // Each level of the .venv path, and the config file, gets the same age, not only the leaf
        // file.
        for (const fs::path inner : {".venv/lib/python3.11/site-packages/flask", ".venv/lib/python3.11/site-packages",
                                     ".venv/lib/python3.11", ".venv/lib", ".venv/pyvenv.cfg", ".venv"})
            tree->setAgeDays(folder / inner, 30);
    }
    const fs::path held = places().home / "Code/api/.venv/lib/python3.11/site-packages/flask/app.py";
    // placesInUse reports the file under Code/api and an interpreter path outside home that no
    // target covers.
    environment.placesInUse = [held] { return std::vector<fs::path>{held, "/usr/bin/python3.11"}; };
    model = makeModel();
    scan(*model);

    auto task = model->cleanSelected(Host::main, {"artifacts"});
    test::finish(task);
    // The in-use file survives while the other project's whole .venv goes. The spared folder
    // counts as one failure.
    EXPECT_TRUE(fs::exists(held));
    EXPECT_FALSE(exists("Code/site/.venv"));
    EXPECT_EQ(model->lastFailed(), 1);
}

// The rules are fixed when cleanSelected is called. Changing the ticks while the dialog is open
// adds nothing to the clean.
TEST_F(AppModelCleanTest, OnlyTheConfirmedRulesAreCleanedEvenIfTicksChangeDuringTheDialog) {
    apps->add(QStringLiteral("com.google.Chrome"), QStringLiteral("Chrome"), false);
    auto task = model->cleanSelected(Host::main, {"browser", "npm"});
    ASSERT_TRUE(waitForDialog());
    model->setSelected({"npm", "yarn", "logs"});  // the menu-bar panel ticks the safe items
    center().choose(1);
    test::finish(task);
    EXPECT_FALSE(exists(".npm/_cacache/index/blob"));
    EXPECT_TRUE(exists("Library/Caches/Yarn/v6/pkg.tgz"));
    EXPECT_TRUE(exists("Library/Logs/app/crash.log"));
}

// A scan started while the dialog is open stops the clean. The later answer is ignored, no
// cleaning phase appears and the ticks are kept.
TEST_F(AppModelCleanTest, AScanStartedDuringTheDialogStopsTheClean) {
    apps->add(QStringLiteral("com.google.Chrome"), QStringLiteral("Chrome"), false);
    std::vector<Phase::Kind> kinds;
    QObject::connect(model.get(), &AppModel::phaseChanged, [&] {
        // Only changes of kind are recorded, so repeated phaseChanged emissions with the same kind
        // do not lengthen the list.
        if (kinds.empty() || kinds.back() != model->phase().kind()) kinds.push_back(model->phase().kind());
    });
    model->setSelected({"browser", "npm"});

    auto cleaning = model->cleanSelected(Host::main, {"browser", "npm"});
    ASSERT_TRUE(waitForDialog());
    // scan() sets the scanning phase at once, before its task finishes.
    auto scanning = model->scan();
    ASSERT_TRUE(model->phase().isScanning());
    center().choose(1);  // "skip these", answered while the scan runs
    test::finish(cleaning);
    test::finish(scanning);

    // Only the scan ran: the clean did not go on, and left everything as it was.
    EXPECT_EQ(kinds, (std::vector<Phase::Kind>{Phase::Kind::scanning, Phase::Kind::idle}));
    EXPECT_TRUE(exists(".npm/_cacache/index/blob"));
    // The ticks survive because the clean did not run through to clearing them.
    EXPECT_EQ(model->selected(), (std::set<std::string>{"browser", "npm"}));
    EXPECT_FALSE(model->lastFreed().has_value());
    EXPECT_EQ(held, 0);

    // The same while an automatic clean holds the phase.
    auto again = model->cleanSelected(Host::main, {"browser", "npm"});
    ASSERT_TRUE(waitForDialog());
    // setPhase stands for an automatic clean holding the phase. Answering quit-and-clean then does
    // nothing and does not reset the phase.
    model->setPhase(Phase::cleaning());
    center().choose(0);  // quit and clean
    test::finish(again);
    EXPECT_TRUE(model->phase().isCleaning());
    EXPECT_TRUE(exists(".npm/_cacache/index/blob"));
    EXPECT_EQ(held, 0);
    // Restored to idle so the fixture tears down from an idle model.
    model->setPhase(Phase::idle());
}

TEST_F(AppModelCleanTest, ARuleTakesOnlyTheTargetsTheScanListed) {
    // Places the rules' patterns meet only after the scan: the list never showed them.
    tree->file(".npm/_logs/late.log", 500'000);
    tree->file(".config/NewApp/logs/late.log", 500'000);
    auto task = model->cleanSelected(Host::main, {"npm", "logs"});
    test::finish(task);

    EXPECT_FALSE(exists(".npm/_cacache/index/blob"));
    EXPECT_FALSE(exists("Library/Logs/app/crash.log"));
    EXPECT_TRUE(exists(".npm/_logs/late.log"));
    EXPECT_TRUE(exists(".config/NewApp/logs/late.log"));
}

// Emptying the trash removes only the entries and descriptions the scan saw. An entry reused under
// a seen name is also kept.
TEST_F(AppModelCleanTest, EmptyingTheTrashTakesOnlyWhatTheScanSawThere) {
    // Builds a minimal trash description; only the Path line changes with the name.
    const auto info = [](const char* path) { return "[Trash Info]\nPath=/x/" + std::string(path) + "\n"; };
    tree->file(".local/share/Trash/files/seen.iso", 1'000'000);
    tree->text(".local/share/Trash/info/seen.iso.trashinfo", info("seen.iso"));
    tree->file(".local/share/Trash/files/reused.txt", 1000);
    tree->text(".local/share/Trash/info/reused.txt.trashinfo", info("reused.txt"));
    // A description with no file that the scan saw still goes with the rest.
    tree->text(".local/share/Trash/info/orphan.trashinfo", info("orphan"));
    scan(*model);

    // Trashed after the scan: a new pair, a description whose item is still
    // on its way, another file under a name the scan saw, one more in ~/.Trash.
    tree->file(".local/share/Trash/files/late.zip", 1000);
    tree->text(".local/share/Trash/info/late.zip.trashinfo", info("late.zip"));
    tree->text(".local/share/Trash/info/inflight.trashinfo", info("inflight"));
    // A different 2000-byte file takes the name reused.txt after the scan. It stays, and so does
    // its description, even though the scan listed that name.
    tree->file("elsewhere/reused.txt", 2000);
    fs::rename(home() / "elsewhere/reused.txt", home() / ".local/share/Trash/files/reused.txt");
    // Trashed into ~/.Trash after the scan, so it is not among the listed targets.
    tree->file(".Trash/late.txt", 1000);

    auto task = model->cleanSelected(Host::main, {"trash"});
    test::finish(task);

    EXPECT_FALSE(exists(".local/share/Trash/files/seen.iso"));
    EXPECT_FALSE(exists(".local/share/Trash/info/seen.iso.trashinfo"));
    EXPECT_FALSE(exists(".local/share/Trash/info/orphan.trashinfo"));
    EXPECT_FALSE(exists(".Trash/old.zip"));
    EXPECT_TRUE(exists(".local/share/Trash/files/late.zip"));
    EXPECT_TRUE(exists(".local/share/Trash/info/late.zip.trashinfo"));
    EXPECT_TRUE(exists(".local/share/Trash/info/inflight.trashinfo"));
    EXPECT_TRUE(exists(".local/share/Trash/files/reused.txt"));
    EXPECT_TRUE(exists(".local/share/Trash/info/reused.txt.trashinfo"));
    EXPECT_TRUE(exists(".Trash/late.txt"));
}

// A scan that finishes while the dialog is open also stops the clean, because the list changed
// since it was confirmed. A new call against the new list proceeds.
TEST_F(AppModelCleanTest, AScanThatEndedDuringTheDialogStopsTheClean) {
    apps->add(QStringLiteral("com.google.Chrome"), QStringLiteral("Chrome"), false);
    auto cleaning = model->cleanSelected(Host::main, {"browser", "npm"});
    ASSERT_TRUE(waitForDialog());
    // A new scan ends before the answer: its list, with npm's new logs, is
    // not the one the user confirmed.
    tree->file(".npm/_logs/debug-0.log", 1'000'000);
    auto scanning = model->scan();
    test::finish(scanning);
    ASSERT_TRUE(model->phase().isIdle());
    // The dialog is still open after the scan has ended.
    ASSERT_TRUE(center().isShowing());
    center().choose(1);  // skip these
    test::finish(cleaning);

    EXPECT_TRUE(exists(".npm/_cacache/index/blob"));
    // The rescan listed the new log, but the stopped clean removed nothing, not even the target
    // the scan saw.
    EXPECT_TRUE(exists(".npm/_logs/debug-0.log"));
    EXPECT_TRUE(model->phase().isIdle());
    EXPECT_FALSE(model->lastFreed().has_value());
    EXPECT_EQ(held, 0);

    // Asked again about the new list, the clean goes on.
    auto again = model->cleanSelected(Host::main, {"browser", "npm"});
    ASSERT_TRUE(waitForDialog());
    center().choose(1);
    test::finish(again);
    EXPECT_FALSE(exists(".npm/_cacache/index/blob"));
    EXPECT_TRUE(model->lastFreed().has_value());
}

// Marks every text looked up in the application's one context.
class MarkingTranslator final : public QTranslator {
public:
    // Reporting non-empty makes Qt consult this translator at all.
    bool isEmpty() const override { return false; }
    // Only texts in the "Sorbeta" context come back wrapped, for example "abc" becomes "<abc>".
    // Other contexts return empty, so Qt falls back to the source text unbracketed.
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (QByteArray(context) != "Sorbeta") return {};
        return QStringLiteral("<") + QString::fromUtf8(source) + QStringLiteral(">");
    }
};

// Every dialog text and the scan phase label must come back bracketed. A text looked up in any
// other context would show without brackets.
TEST_F(AppModelCleanTest, TextsAreLookedUpInTheOneContext) {
    MarkingTranslator marker;
    QCoreApplication::installTranslator(&marker);
    std::vector<Phase> phases;
    QObject::connect(model.get(), &AppModel::phaseChanged, [&] { phases.push_back(model->phase()); });
    apps->add(QStringLiteral("com.google.Chrome"), QStringLiteral("Chrome"));
    auto task = model->cleanSelected(Host::main, {"browser"});
    ASSERT_TRUE(waitForDialog());
    // Copied, so the checks after choose() do not depend on the dialog center still holding it.
    const CandyDialog dialog = *center().current();
    center().choose(1);
    test::finish(task);
    auto scanning = model->scan();
    test::finish(scanning);
    // The translator lives on the stack, so it is removed before it is destroyed.
    QCoreApplication::removeTranslator(&marker);

    // The template is translated and then filled, so the app name ends up inside the brackets.
    EXPECT_EQ(dialog.title, QStringLiteral("<Chrome 还开着>"));
    EXPECT_TRUE(dialog.message.startsWith(QStringLiteral("<清理这几项需要先退出它们：\n· ")));
    EXPECT_EQ(choiceTitles(dialog), (QStringList{"<退出并清理>", "<先不清理>"}));
    ASSERT_FALSE(phases.empty());
    // The first phase change is the scan's, carrying the translated label.
    EXPECT_EQ(phases.front(), Phase::scanning(QStringLiteral("<磁盘>")));
}

// Checks the real probe: a name no process carries returns false, and a shell whose command line
// contains the marker is found.
TEST_F(AppModelCleanTest, TheProcessProbeRunsPgrep) {
    EXPECT_FALSE(CleanRun::isProcessRunning(QStringLiteral("sorbeta-no-such-process-7f3a"), places()));
    QProcess child;
    // With sh -c, the argument after the script becomes $0. The marker therefore appears in the
    // process's command line without being run.
    child.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), QStringLiteral("sleep 5; true"), QStringLiteral("sorbeta-guard-7f3a")});
    ASSERT_TRUE(child.waitForStarted(2000));
    // pgrep -f reads the command line, which the kernel lays out a moment
    // after the new program is named: wait until it is there.
    const std::string commandLine = "/proc/" + std::to_string(child.processId()) + "/cmdline";
    ASSERT_TRUE(test::waitUntil(
        [&] { return test::contents(commandLine).find("sorbeta-guard-7f3a") != std::string::npos; }, 2000));
    EXPECT_TRUE(CleanRun::isProcessRunning(QStringLiteral("sorbeta-guard-7f3a"), places()));
    // Killed rather than left to finish its 5-second sleep.
    child.kill();
    child.waitForFinished(2000);
}

}  // namespace
}  // namespace sorbeta
