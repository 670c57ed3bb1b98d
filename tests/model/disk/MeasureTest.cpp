/*
 * Checks what DiskScanner reports for files, folders, links and mounts: sizes are allocated
 * blocks, hard links count once per inode set keyed on device and inode, and walks never follow
 * symbolic links or enter another file system. sizeWithParts splits category roots into per-child
 * parts with one running total, and freedSize leaves out roots something is mounted on. Limited
 * mode is a static switch that prunes media libraries and some home children, so the fixture
 * clears it after every test. Tests needing a tmpfs or bind mount skip when the first mount fails.
 */
#include "model/disk/Measure.h"

#include <sys/mount.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

#include "FileTree.h"
#include "ScratchMount.h"
#include "TestEnvironment.h"
#include "platform/EntryInfo.h"
#include "platform/Places.h"
#include "platform/RemoveTree.h"

namespace sorbeta {
namespace {

namespace fs = std::filesystem;
using test::FileTree;

// Each test gets a scratch home() and an outside() folder from HomeTest; FileTree builds the files
// inside them.
class DiskScannerTest : public test::HomeTest {
protected:
    void TearDown() override {
        // setLimited is static, so a test that stops between turning it on and off would leave
        // pruning on for every later test.
        DiskScanner::setLimited(false);
        test::HomeTest::TearDown();
    }
    // FileTree's allocated-size figure is the yardstick every expectation compares against, since
    // block sizes differ between file systems.
    static int64_t alloc(const fs::path& path) { return FileTree::allocated(path); }
};

// a, b and c are three names of one inode, and single has one link. With 4 KiB blocks, linked is
// 40960 for the 40000-byte file.
TEST_F(DiskScannerTest, HardLinksCountOncePerInodeSet) {
    FileTree tree(home());
    const auto a = tree.file("tree/a.bin", 40000);
    const auto b = tree.hardlink("tree/a.bin", "tree/sub/b.bin");
    const auto c = tree.hardlink("tree/a.bin", "other/c.bin");
    const auto single = tree.file("tree/single.bin", 5000);
    const int64_t linked = alloc(a);
    ASSERT_GT(linked, 0);

    // One walk, two names.
    EXPECT_EQ(DiskScanner::size(tree.at("tree")), linked + alloc(single));
    // Two names handed to one list call share one set.
    EXPECT_EQ(DiskScanner::size(std::vector<fs::path>{a, b}), linked);
    // Separate walks without a shared set each count it.
    EXPECT_EQ(DiskScanner::size(b) + DiskScanner::size(c), 2 * linked);
    // A file with one link is never de-duplicated, even when named twice.
    EXPECT_EQ(DiskScanner::size(std::vector<fs::path>{single, single}), 2 * alloc(single));
    // A shared set carries across walks of different roots.
    DiskScanner::InodeSet shared;
    // The first walk sees a and b, counts the inode once and records it in shared.
    EXPECT_EQ(DiskScanner::size(tree.at("tree"), &shared), linked + alloc(single));
    // other holds only c, whose inode the set already has, so this walk adds 0.
    EXPECT_EQ(DiskScanner::size(tree.at("other"), &shared), 0);
}

TEST_F(DiskScannerTest, InodeSetKeysOnDeviceAndInode) {
    DiskScanner::InodeSet set;
    // insert returns true only the first time a (device, inode) pair is seen.
    EXPECT_TRUE(set.insert(1, 42));
    EXPECT_FALSE(set.insert(1, 42));
    EXPECT_TRUE(set.insert(2, 42));  // same inode number on another file system
}

// Eight roots each hold one own.bin and 20 names of original, 160 names of one inode in all.
TEST_F(DiskScannerTest, ConcurrentWalksShareOneSet) {
    FileTree tree(home());
    const auto original = tree.file("shared/original.bin", 100000);
    for (int i = 0; i < 8; ++i) {
        const std::string folder = "root" + std::to_string(i);
        tree.file(folder + "/own.bin", 8192);
        for (int k = 0; k < 20; ++k) tree.hardlink("shared/original.bin", folder + "/link" + std::to_string(k));
    }
    DiskScanner::InodeSet shared;
    // The threads add their results at once, so the sum is atomic.
    std::atomic<int64_t> total{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) {
        // i is captured by value so each thread walks its own root; tree, shared and total are
        // shared by reference.
        threads.emplace_back([&, i] { total += DiskScanner::size(tree.at("root" + std::to_string(i)), &shared); });
    }
    for (auto& thread : threads) thread.join();
    // The inode is counted by exactly one walk, whichever claims it first in the shared set; every
    // root's own.bin is counted.
    EXPECT_EQ(total.load(), alloc(original) + 8 * alloc(tree.at("root0/own.bin")));
}

TEST_F(DiskScannerTest, CountsAllocatedBlocksNotLengths) {
    FileTree tree(home());
    const auto one = tree.file("one.bin", 1);
    // A 1-byte file still takes at least one block, so its size is above 0 and above its length.
    EXPECT_GT(DiskScanner::size(one), 0);
    EXPECT_EQ(DiskScanner::size(one), alloc(one));

    // 64 << 20 is 67108864 bytes of length with holes, so fewer bytes are allocated.
    const auto sparse = tree.sparse("sparse.img", 64 << 20);
    EXPECT_LT(DiskScanner::size(sparse), int64_t(64) << 20);
    EXPECT_EQ(DiskScanner::size(sparse), alloc(sparse));

    // Directories add nothing of their own.
    tree.dir("empty/a/b/c");
    tree.dir("empty/d");
    // Four nested folders and no files measure 0: only file blocks are summed.
    EXPECT_EQ(DiskScanner::size(tree.at("empty")), 0);

    // A root that does not exist measures 0.
    EXPECT_EQ(DiskScanner::size(home() / "missing"), 0);
}

TEST_F(DiskScannerTest, NeverFollowsLinks) {
    FileTree tree(home());
    FileTree away(outside());
    away.file("big/data.bin", 1 << 20);
    tree.file("big/data.bin", 1 << 20);
    // rootLink points at home()/big, which holds a 1 MiB file.
    const auto rootLink = tree.symlink(home() / "big", "rootlink");
    tree.symlink(outside() / "big", "tree/out");
    tree.symlink(home() / "nowhere", "tree/dangling");
    tree.symlink("../big", "tree/up");
    const auto file = tree.file("tree/file.bin", 3000);

    // A link as the root is the link alone.
    EXPECT_EQ(DiskScanner::size(rootLink), alloc(rootLink));
    // The link's own few bytes are measured, well below the 1 MiB the target holds.
    EXPECT_LT(DiskScanner::size(rootLink), 1 << 20);
    // Links inside the tree count as links; neither target is walked, dangling ones do no harm.
    const int64_t links = alloc(tree.at("tree/out")) + alloc(tree.at("tree/dangling")) + alloc(tree.at("tree/up"));
    // out points outside, dangling to nothing and up to ../big; each adds only its own allocation,
    // and the 1 MiB targets are never walked.
    EXPECT_EQ(DiskScanner::size(tree.at("tree")), alloc(file) + links);
}

TEST_F(DiskScannerTest, UnreadableFoldersAddNothingAndTheWalkGoesOn) {
    // Where permissions are not enforced the locked folder would be read and inside.bin counted,
    // so the expectation would not hold.
    if (!test::permissionsEnforced()) GTEST_SKIP() << "file permissions are not enforced";
    FileTree tree(home());
    tree.file("tree/locked/inside.bin", 50000);
    tree.unreadable("tree/locked");
    const auto after = tree.file("tree/z/after.bin", 7000);
    // The walk skips the locked folder and still reaches tree/z after it.
    EXPECT_EQ(DiskScanner::size(tree.at("tree")), alloc(after));
}

// A tmpfs mounted below the measured root for the length of one test.
class ScopedTmpfs {
public:
    explicit ScopedTmpfs(const fs::path& where) : where_(where) {
        // Mounting needs an effective user id of 0; any failure leaves mounted_ false, and the
        // tests skip. size=8m caps the tmpfs.
        mounted_ = ::geteuid() == 0 && ::mount("sorbeta-test", where.c_str(), "tmpfs", 0, "size=8m") == 0;
    }
    ~ScopedTmpfs() {
        // Unmounts only what this object mounted; MNT_DETACH lets the unmount succeed even while
        // the folder is still in use.
        if (mounted_) ::umount2(where_.c_str(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }

private:
    fs::path where_;
    bool mounted_ = false;
};

TEST_F(DiskScannerTest, NeverEntersAnotherFileSystem) {
    FileTree tree(home());
    const auto own = tree.file("tree/own.bin", 20000);
    ScopedTmpfs mount(tree.dir("tree/mnt"));
    if (!mount.mounted()) GTEST_SKIP() << "cannot mount a tmpfs here";
    const auto inside = tree.file("tree/mnt/inside.bin", 1 << 20);
    ASSERT_GT(alloc(inside), 0);
    // inside.bin lies on the tmpfs below tree/mnt, so only own.bin counts.
    EXPECT_EQ(DiskScanner::size(tree.at("tree")), alloc(own));
    // Measured on its own, the mounted folder is its own root and does count.
    EXPECT_EQ(DiskScanner::size(tree.at("tree/mnt")), alloc(inside));
    // A category measured child by child leaves it out all the same.
    const auto parts = DiskScanner::sizeWithParts({tree.at("tree")}, 0, places());
    // Splitting into children gives the same total as one walk.
    EXPECT_EQ(parts.total, DiskScanner::size(tree.at("tree")));
    // The mount folder is not even listed as a part.
    EXPECT_EQ(parts.parts.count(tree.at("tree/mnt").native()), 0u);
}

TEST_F(DiskScannerTest, ACategoryRootAnotherFileSystemIsMountedOnCountsNothing) {
    FileTree tree(home());
    const auto document = tree.file("Documents/own.bin", 20000);
    ScopedTmpfs music(tree.dir("Music"));
    if (!music.mounted()) GTEST_SKIP() << "cannot mount a tmpfs here";
    tree.file("Music/album/track.bin", 1 << 20);
    const auto parts = DiskScanner::sizeWithParts({tree.at("Music"), tree.at("Documents")}, 0, places());
    // Music itself is a tmpfs mount point, so nothing under it counts and only the Documents file
    // does.
    EXPECT_EQ(parts.total, alloc(document));
    EXPECT_EQ(parts.parts.count(tree.at("Music/album").native()), 0u);
    EXPECT_EQ(parts.parts.count(tree.at("Music").native()), 0u);

    // A place outside the home on a file system of its own, as /opt may be, is measured.
    const fs::path opt = outside() / "opt";
    fs::create_directories(opt);
    ScopedTmpfs apps(opt);
    // The skip above already showed mounting works here, so a failure now is an error, not a skip.
    ASSERT_TRUE(apps.mounted());
    FileTree elsewhere(outside());
    const auto app = elsewhere.file("opt/app/bin.bin", 1 << 20);
    ASSERT_GT(alloc(app), 0);
    const auto measured = DiskScanner::sizeWithParts({opt}, 0, places());
    EXPECT_EQ(measured.total, alloc(app));
    // opt is a root of its own, so its child app is a part holding the whole file.
    EXPECT_EQ(measured.parts.at((opt / "app").native()), alloc(app));
}

// A share on ~/Documents or a tmpfs on ~/.cache holds none of the home
// disk's space, and neither does a category root that lies inside one
// (~/Documents/xwechat_files, ~/.cache/<app>): it is not walked either.
TEST_F(DiskScannerTest, ACategoryRootBelowAnotherFileSystemCountsNothing) {
    // Both Documents roots lie on the tmpfs mounted at Documents; only Pictures lies on the home
    // disk.
    FileTree tree(home());
    const auto own = tree.file("Pictures/own.bin", 20000);
    ScopedTmpfs documents(tree.dir("Documents"));
    if (!documents.mounted()) GTEST_SKIP() << "cannot mount a tmpfs here";
    tree.file("Documents/xwechat_files/wxid/big.bin", 1 << 20);
    tree.file("Documents/notes.bin", 1 << 20);
    ASSERT_GT(alloc(tree.at("Documents/notes.bin")), 0);
    const std::vector<fs::path> roots{tree.at("Documents/xwechat_files"), tree.at("Documents/notes.bin"),
                                      tree.at("Pictures")};
    const auto parts = DiskScanner::sizeWithParts(roots, 0, places());
    // Neither root inside the mount is walked, so the 1 MiB files add nothing.
    EXPECT_EQ(parts.total, alloc(own));
    EXPECT_EQ(parts.parts.count(tree.at("Documents/xwechat_files/wxid").native()), 0u);
    EXPECT_EQ(parts.parts.count(tree.at("Documents/notes.bin").native()), 0u);
}

TEST_F(DiskScannerTest, AnotherMountOfTheHomeFileSystemCountsOnce) {
    FileTree tree(home());
    const auto clip = tree.file("Videos/clip.bin", 1 << 20);
    const auto own = tree.file("Public/own.bin", 20000);
    tree.dir("Public/v");
    tree.dir("Music");
    tree.file("data/music/track.bin", 1 << 20);
    test::BindMount videos(tree.at("Videos"), tree.at("Public/v"));
    if (!videos.mounted()) GTEST_SKIP() << "cannot bind-mount here";
    test::BindMount musicMount(tree.at("data/music"), tree.at("Music"));
    // The first bind mount succeeded, so this one is expected to as well.
    ASSERT_TRUE(musicMount.mounted());
    const auto bound = platform::entryInfo(tree.at("Public/v"));
    ASSERT_TRUE(bound);
    // A bind mount keeps the device number, so comparing devices alone cannot tell Public/v apart
    // from an ordinary folder.
    EXPECT_EQ(bound->device, platform::entryInfo(tree.at("Public"))->device);
    // isMountedFolder still detects it, while Videos, the source of the bind, is not a mount
    // point.
    EXPECT_TRUE(platform::isMountedFolder(tree.at("Public/v"), *bound));
    EXPECT_FALSE(platform::isMountedFolder(tree.at("Videos"), *platform::entryInfo(tree.at("Videos"))));

    // ~/Videos bound on ~/Public/v counts where it lies, not again as a part of ~/Public.
    const auto parts = DiskScanner::sizeWithParts({tree.at("Public"), tree.at("Videos")}, 0, places());
    // clip.bin is counted once, under Videos where it lies, and not again through Public/v.
    EXPECT_EQ(parts.total, alloc(clip) + alloc(own));
    EXPECT_EQ(parts.parts.count(tree.at("Public/v").native()), 0u);
    EXPECT_EQ(parts.parts.at(tree.at("Videos/clip.bin").native()), alloc(clip));
    // A folder of the same disk bound on a category root is that category's.
    const auto music = DiskScanner::sizeWithParts({tree.at("Music"), tree.at("Public")}, 0, places());
    // The bound folder is the Music root itself, so its contents count as Music's, keyed by the
    // path under Music.
    EXPECT_EQ(music.total, alloc(tree.at("data/music/track.bin")) + alloc(own));
    EXPECT_EQ(music.parts.count(tree.at("Music/track.bin").native()), 1u);
}

// A removal never goes into a folder that a file system, or another mount of
// this one, is mounted on: a rule target that is one frees nothing, so its
// freed size must not promise what lies on the other mount.
TEST_F(DiskScannerTest, AFreedSizeLeavesOutARootSomethingIsMountedOn) {
    FileTree tree(home());
    const auto own = tree.file("cache/own.bin", 20000);
    ScopedTmpfs mount(tree.dir("cache/tmp"));
    if (!mount.mounted()) GTEST_SKIP() << "cannot mount a tmpfs here";
    const auto inside = tree.file("cache/tmp/inside.bin", 1 << 20);
    ASSERT_GT(alloc(inside), 0);
    tree.file("data/kept.bin", 1 << 20);
    test::BindMount bound(tree.at("data"), tree.dir("cache/bound"));
    ASSERT_TRUE(bound.mounted());

    // A tmpfs mount point frees nothing when removed, so its freed size is 0.
    EXPECT_EQ(DiskScanner::freedSize({tree.at("cache/tmp")}), 0);
    // A bind mount of the same disk counts the same way.
    EXPECT_EQ(DiskScanner::freedSize({tree.at("cache/bound")}), 0);
    // In a list, only own.bin, which lies on the home disk and under no mount, adds to the total.
    EXPECT_EQ(DiskScanner::freedSize({tree.at("cache/tmp"), tree.at("cache/bound"), own}), alloc(own));
    DiskScanner::SharedFolders shared;
    shared.add(tree.at("cache/tmp"));
    // Passing a SharedFolders set changes nothing for a mount root.
    EXPECT_EQ(DiskScanner::freedSize({tree.at("cache/tmp")}, &shared), 0);

    // As the removal has it: both stay whole.
    EXPECT_EQ(platform::removeTree(tree.at("cache/tmp"), platform::ParentLinks::refuse).bytes, 0);
    EXPECT_EQ(platform::removeTree(tree.at("cache/bound"), platform::ParentLinks::refuse).bytes, 0);
    EXPECT_TRUE(fs::exists(inside));
    EXPECT_TRUE(fs::exists(tree.at("data/kept.bin")));
}

TEST_F(DiskScannerTest, LimitedModePrunesMediaLibraries) {
    FileTree tree(home());
    const auto photo = tree.file("Pictures/Photos Library.photoslibrary/database/a.db", 30000);
    const auto music = tree.file("Music/Old.MusicLibrary/b.bin", 30000);
    const auto plain = tree.file("Pictures/holiday.jpg", 30000);
    const auto lookalike = tree.file("Pictures/library/c.bin", 30000);

    DiskScanner::setLimited(true);
    // The .photoslibrary folder is pruned, while a folder merely named library is still counted.
    EXPECT_EQ(DiskScanner::size(tree.at("Pictures")), alloc(plain) + alloc(lookalike));
    // Music holds only the .MusicLibrary folder, so the whole root measures 0.
    EXPECT_EQ(DiskScanner::size(tree.at("Music")), 0);
    // The root itself is pruned too.
    EXPECT_EQ(DiskScanner::size(tree.at("Pictures/Photos Library.photoslibrary")), 0);

    DiskScanner::setLimited(false);
    // With limited mode off the same roots count everything.
    EXPECT_EQ(DiskScanner::size(tree.at("Pictures")), alloc(photo) + alloc(plain) + alloc(lookalike));
    EXPECT_EQ(DiskScanner::size(tree.at("Music")), alloc(music));
}

TEST_F(DiskScannerTest, SizeWithPartsListsMeasuredUnits) {
    FileTree tree(home());
    const auto big = tree.file("cat/big/data.bin", 200000);
    tree.dir("cat/empty");
    const auto small = tree.file("cat/.hidden", 10);
    tree.hardlink("cat/big/data.bin", "second/link.bin");
    const auto file = tree.file("loose.bin", 90000);
    tree.symlink(home() / "cat", "linkroot");

    // cat is split into big, empty and .hidden; second gives link.bin; missing gives no part;
    // loose.bin and linkroot are parts themselves: six in all.
    const auto all = DiskScanner::sizeWithParts(
        {tree.at("cat"), tree.at("second"), tree.at("missing"), file, tree.at("linkroot")}, 0, places());
    const std::string cat = tree.at("cat").native();
    EXPECT_EQ(all.parts.count(cat), 0u);  // measured through its children
    EXPECT_EQ(all.parts.at(cat + "/big"), alloc(big));
    EXPECT_EQ(all.parts.at(cat + "/empty"), 0);
    EXPECT_EQ(all.parts.at(cat + "/.hidden"), alloc(small));
    // cat comes first in the list and claims the shared inode, so the later name gets 0; root
    // order decides which part holds a hard link.
    EXPECT_EQ(all.parts.at(tree.at("second/link.bin").native()), 0);  // counted once, under cat
    EXPECT_EQ(all.parts.at(file.native()), alloc(file));
    // The link root is measured as a link, never through to cat.
    EXPECT_EQ(all.parts.at(tree.at("linkroot").native()), alloc(tree.at("linkroot")));
    EXPECT_EQ(all.parts.size(), 6u);
    EXPECT_EQ(all.total, alloc(big) + alloc(small) + alloc(file) + alloc(tree.at("linkroot")));

    // A measure asked to stop (the program is leaving) ends with what it had.
    std::stop_source stop;
    // Stop is requested before the call, so each measure returns early with less than big alone.
    stop.request_stop();
    EXPECT_LT(DiskScanner::sizeWithParts({tree.at("cat")}, 0, places(), nullptr, stop.get_token()).total, alloc(big));
    EXPECT_LT(DiskScanner::size(std::vector<fs::path>{tree.at("cat")}, nullptr, stop.get_token()), alloc(big));

    // The threshold alloc(file)+1 drops parts smaller than it from the map, but their bytes stay
    // in the total.
    const auto large = DiskScanner::sizeWithParts({tree.at("cat"), file}, alloc(file) + 1, places());
    // Only big, about 200 KB, clears the threshold; .hidden and loose.bin are left out.
    EXPECT_EQ(large.parts.size(), 1u);
    EXPECT_EQ(large.parts.count(cat + "/big"), 1u);
    EXPECT_EQ(large.total, alloc(big) + alloc(small) + alloc(file));
}

TEST_F(DiskScannerTest, SizeWithPartsMeasuresAnUnlistableFolderWhole) {
    if (!test::permissionsEnforced()) GTEST_SKIP() << "file permissions are not enforced";
    FileTree tree(home());
    tree.file("locked/x.bin", 1000);
    const auto locked = tree.unreadable("locked");
    const auto result = DiskScanner::sizeWithParts({locked}, 0, places());
    // The locked folder cannot be listed, so it is recorded whole as one part of 0 bytes.
    EXPECT_EQ(result.total, 0);
    ASSERT_EQ(result.parts.size(), 1u);
    EXPECT_EQ(result.parts.begin()->first, locked.native());
}

TEST_F(DiskScannerTest, SizeWithPartsSkipsPromptingChildrenWhenLimited) {
    FileTree tree(home());
    const auto docs = tree.file("Documents/report.pdf", 50000);
    const auto dot = tree.file(".config/x", 5000);
    DiskScanner::setLimited(true);
    auto result = DiskScanner::sizeWithParts({home()}, 0, places());
    // In limited mode Documents is neither listed nor counted; the hidden .config still is.
    EXPECT_EQ(result.parts.count(tree.at("Documents").native()), 0u);
    EXPECT_EQ(result.total, alloc(dot));
    DiskScanner::setLimited(false);
    result = DiskScanner::sizeWithParts({home()}, 0, places());
    EXPECT_EQ(result.parts.at(tree.at("Documents").native()), alloc(docs));
}

TEST_F(DiskScannerTest, NamesNeedNotBeUtf8) {
    FileTree tree(home());
    const auto a = tree.file("names/" + FileTree::spacedName() + "/a", 4000);
    const auto b = tree.file("names/" + FileTree::chineseName(), 4000);
    const auto c = tree.file("names/" + FileTree::invalidUtf8Name() + "/c", 4000);
    // Names with spaces, Chinese letters or invalid UTF-8 are measured like any other.
    EXPECT_EQ(DiskScanner::size(tree.at("names")), alloc(a) + alloc(b) + alloc(c));
    EXPECT_EQ(DiskScanner::size(tree.at("names/" + FileTree::invalidUtf8Name())), alloc(c));
    const auto parts = DiskScanner::sizeWithParts({tree.at("names")}, 0, places());
    // Parts are keyed by native bytes, so a non-UTF-8 name keeps its own key.
    EXPECT_EQ(parts.parts.at(tree.at("names/" + FileTree::invalidUtf8Name()).native()), alloc(c));
}

TEST_F(DiskScannerTest, VolumeOfTheHomeFileSystem) {
    const auto figures = DiskScanner::volume(places());
    EXPECT_GT(figures.total, 0);
    EXPECT_GE(figures.free, 0);
    // free lies between 0 and total.
    EXPECT_LE(figures.free, figures.total);

    const std::string saved = home().native();
    ::setenv("HOME", (outside() / "does/not/exist").c_str(), 1);
    // fromEnvironment reads HOME, which now names a missing folder.
    const auto failed = DiskScanner::volume(platform::Places::fromEnvironment());
    ::setenv("HOME", saved.c_str(), 1);
    // A volume that cannot be read reports 0 total and 0 free.
    EXPECT_EQ(failed.total, 0);
    EXPECT_EQ(failed.free, 0);
}

TEST_F(DiskScannerTest, ModifiedDates) {
    FileTree tree(home());
    tree.file("f");
    const auto when = std::chrono::system_clock::time_point(std::chrono::seconds(1'600'000'000));
    tree.setModified("f", when);
    // 1600000000 seconds after the epoch comes back unchanged, in UTC.
    EXPECT_EQ(DiskScanner::modified(tree.at("f")).toSecsSinceEpoch(), 1'600'000'000);
    EXPECT_EQ(DiskScanner::modified(tree.at("f")).timeSpec(), Qt::UTC);

    // A link's own date, not its target's.
    tree.symlink(tree.at("f"), "link");
    tree.setModified("link", when + std::chrono::hours(24));
    // The link gets a date one day later, 86400 seconds; modified reads the link's own date, not
    // its target's.
    EXPECT_EQ(DiskScanner::modified(tree.at("link")).toSecsSinceEpoch(), 1'600'000'000 + 86400);

    // A missing entry has no date and gets distantPast, a date in year 1.
    EXPECT_EQ(DiskScanner::modified(tree.at("missing")), DiskScanner::distantPast());
    EXPECT_EQ(DiskScanner::distantPast().date().year(), 1);
}

}  // namespace
}  // namespace sorbeta
