// Which applications the uninstaller lists, and how it names them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "UninstallFixtures.h"
#include "model/uninstall/AppDiscovery.h"
#include "model/uninstall/LinuxApps.h"
#include "model/uninstall/UninstallTrash.h"

using namespace sorbeta;
namespace fs = std::filesystem;

namespace {

// Fixture for the discovery tests. It builds on the home that the base fixture sets up and holds
// one UninstallPlaces that every listing, naming and protection call below receives, so a test can
// change one of its fields before listing.
class DiscoveryTest : public test::HomeTest {
protected:
    // The base SetUp runs first, so home(), places() and outside() are ready when where_ is built
    // from them.
    void SetUp() override {
        test::HomeTest::SetUp();
        // The system root lies under outside(), beside home, so tests fill both roots without
        // touching the machine's real /Applications.
        where_ = test::uninstallPlaces(places(), outside() / "Applications");
    }
    // Keeps the order listApps returns, unlike sortedUrls, so a test comparing this checks the
    // listing's own sorting.
    std::vector<std::string> listed() const {
        std::vector<std::string> paths;
        for (const InstalledApp& app : Uninstaller::listApps(where_)) paths.push_back(app.url.native());
        return paths;
    }
    // Where the applications lie, in order of their paths.
    static std::vector<std::string> sortedUrls(const std::vector<InstalledApp>& apps) {
        std::vector<std::string> urls;
        for (const InstalledApp& app : apps) urls.push_back(app.url.native());
        // Sorting makes the comparison ignore the listing's order, for tests that care only which
        // applications appear.
        std::sort(urls.begin(), urls.end());
        return urls;
    }
    // Returns a pointer into the given vector, valid only while that vector lives, or nullptr when
    // no entry has exactly that url.
    const InstalledApp* find(const std::vector<InstalledApp>& apps, const fs::path& url) const {
        const auto it = std::find_if(apps.begin(), apps.end(), [&](const InstalledApp& a) { return a.url == url; });
        return it == apps.end() ? nullptr : &*it;
    }

    // Built in SetUp. Tests reassign fields such as systemApplications or ownAppImage before
    // calling listApps again.
    UninstallPlaces where_;
};

TEST_F(DiscoveryTest, BundlesOfBothRootsOnceEachAtMostOneFolderDownSortedByName) {
    test::FileTree system(outside() / "Applications");
    test::FileTree user(home() / "Applications");
    const fs::path tool = test::bundle(
        system, "Tool.app", {{"CFBundleIdentifier", "com.example.tool"}, {"CFBundleShortVersionString", "1.0"}});
    // Tool.app in the system root and this copy in the user root share one identifier, and only
    // Tool from the system root is listed.
    test::bundle(user, "Tool Copy.app", {{"CFBundleIdentifier", "com.example.tool"}});  // same id: the first wins
    const fs::path util = test::bundle(system, "Utilities/App 10.app", {{"CFBundleIdentifier", "org.example.ten"}});
    const fs::path two = test::bundle(user, "App 2.app", {{"CFBundleIdentifier", "org.example.two"}});
    const fs::path three = test::bundle(user, "app 3.app", {{"CFBundleIdentifier", "org.example.three"}});
    // Each bundle from here on is left out: one two folders down, an upper-case extension, a
    // hidden name or folder, an Apple identifier in other letter case, the program's own bundle, a
    // plist without an identifier, and a plain file named like a bundle.
    test::bundle(system, "Folder/Sub/Deep.app", {{"CFBundleIdentifier", "org.example.deep"}});
    test::bundle(system, "Utilities/Caps.APP", {{"CFBundleIdentifier", "org.example.caps"}});
    test::bundle(system, ".Hidden.app", {{"CFBundleIdentifier", "org.example.hidden"}});
    test::bundle(system, ".group/Inside.app", {{"CFBundleIdentifier", "org.example.inside"}});
    test::bundle(system, "Safari.app", {{"CFBundleIdentifier", "com.Apple.Safari"}});
    test::bundle(user, "Sorbeta.app", {{"CFBundleIdentifier", "com.rovek.Sorbeta"}});
    system.text("NoId.app/Contents/Info.plist", test::plist({{"CFBundleName", "NoId"}}));
    system.file("Broken.app", 10);  // a file by that name is no bundle

    // The order App 2, app 3, App 10, Tool shows that names are compared without regard to letter
    // case and numbers by value, so 2 comes before 10, and that the root a bundle lies in plays no
    // part.
    EXPECT_EQ(listed(), (std::vector<std::string>{two, three, util, tool}));
    const auto apps = Uninstaller::listApps(where_);
    // The version comes from CFBundleShortVersionString and the name from the file name without
    // .app; a bundle lacking that key gets an empty version.
    EXPECT_EQ(find(apps, tool)->version, "1.0");
    EXPECT_EQ(find(apps, tool)->name, "Tool");
    EXPECT_EQ(find(apps, util)->version, "");
    EXPECT_EQ(find(apps, util)->kind, AppKind::bundle);
    // Protection follows the path: /System/Applications counts, while a folder named System inside
    // /Applications does not.
    EXPECT_TRUE(Uninstaller::isProtected("org.example.x", "/System/Applications/X.app", where_));
    EXPECT_FALSE(Uninstaller::isProtected("org.example.x", "/Applications/System/X.app", where_));

    // Missing roots are normal.
    where_.systemApplications = outside() / "nowhere";
    // With the system root pointing at a folder that does not exist and the user root removed,
    // listing gives an empty result and does not fail.
    fs::remove_all(home() / "Applications");
    EXPECT_TRUE(listed().empty());
}

TEST_F(DiscoveryTest, DisplayNamesFallBackFromFileNameToInfoToTheBareName) {
    // The file name is trimmed and its .app dropped. The next line shows that it wins over
    // CFBundleDisplayName, so the plist is read only when the file name gives nothing.
    EXPECT_EQ(Uninstaller::displayName("/A/ Editor.app ", {}), "Editor");
    EXPECT_EQ(Uninstaller::displayName("/A/Tool.app", {{"CFBundleDisplayName", "Other"}}), "Tool");
    const QVariantMap blank{{"CFBundleDisplayName", "  \n"}, {"CFBundleName", ""}};
    // " .app" trims to nothing and both plist names are blank, so the untrimmed bare name " " is
    // returned.
    EXPECT_EQ(Uninstaller::displayName("/A/ .app", blank), " ");
    // With an empty file name the display name is used, its .APP dropped whatever its letter case.
    EXPECT_EQ(Uninstaller::displayName("/A/.app", {{"CFBundleDisplayName", "Shown.APP"}}), "Shown");
    // A number under CFBundleName is not taken as a name, so with nothing else to use the result
    // is empty.
    EXPECT_EQ(Uninstaller::displayName("/A/.app", {{"CFBundleName", 7}}), "");
}

// Listed: AppImages directly in ~/Applications or one folder down, lower-case .appimage included;
// an unpacked folder that a launcher runs through TryExec; an AppImage in ~/.local/bin; and one
// whose only launcher is hidden.
TEST_F(DiscoveryTest, AppImagesAndUnpackedFoldersAUserInstalled) {
    test::FileTree tree(home());
    const fs::path bare = test::program(tree, "Applications/Tool-1.2.3-x86_64.AppImage");
    const fs::path editor = test::program(tree, "Applications/Editor.appimage");
    test::desktopEntry(places(), "org.example.Editor",
                       "Name=Editor\nName[zh_CN]=编辑器\nStartupWMClass=editor-app\nX-AppImage-Version=2.0\n"
                       "Icon=org.example.Editor\nExec=\"" +
                           editor.native() + "\" %U\n");
    const fs::path grouped = test::program(tree, "Applications/Group/Grouped.AppImage");
    // Two folders below ~/Applications, so it is not listed.
    test::program(tree, "Applications/Group/Sub/TooDeep.AppImage");
    const fs::path unpacked = test::program(tree, "Applications/Unpacked/bin/unpacked");
    test::desktopEntry(places(), "unpacked-app",
                       "Name=Unpacked App\nTryExec=" + unpacked.native() + "\nExec=unpacked\n");
    test::program(tree, "Applications/Stray/bin/stray");  // no desktop entry runs it
    const fs::path cli = test::program(tree, ".local/bin/Cli.AppImage");
    // An AppImage in Downloads is not listed, even though a launcher runs it.
    const fs::path downloaded = test::program(tree, "Downloads/Dl.AppImage");
    test::desktopEntry(places(), "dl", "Exec=" + downloaded.native() + "\n");
    tree.symlink(bare, "Applications/Link.AppImage");  // not a second application
    // Written as a plain file rather than through test::program, so it is not listed.
    tree.file("Applications/NoExec.AppImage", 10);
    const fs::path own = test::program(tree, "Applications/Sorbeta-1.0.AppImage");
    // Setting ownAppImage leaves this copy out. SorbetaDir is left out as well, through its
    // launcher's com.rovek.sorbeta id.
    where_.ownAppImage = own;
    const fs::path ownFolder = test::program(tree, "Applications/SorbetaDir/sorbeta");
    test::desktopEntry(places(), "com.rovek.sorbeta", "Exec=" + ownFolder.native() + "\n");
    const fs::path hidden = test::program(tree, "Applications/Gone.AppImage");
    test::desktopEntry(places(), "org.example.Gone", "Hidden=true\nExec=" + hidden.native() + "\n");

    const auto apps = Uninstaller::listApps(where_);
    // Sorted by path because listApps orders by name.
    std::vector<std::string> expected{bare, editor, grouped, home() / "Applications/Unpacked", cli, hidden};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sortedUrls(apps), expected);

    const InstalledApp* plain = find(apps, bare);
    EXPECT_EQ(plain->kind, AppKind::appImage);
    EXPECT_EQ(plain->name, "Tool");
    // Without a launcher the bundle ID falls back to the name taken from the file, and the version
    // is parsed from the file name too.
    EXPECT_EQ(plain->bundleID, "Tool");
    EXPECT_EQ(plain->version, "1.2.3");
    EXPECT_TRUE(plain->desktop.entry.empty());
    const InstalledApp* named = find(apps, editor);
    // The zh_CN Name is preferred. The plain Name is kept as an alias together with
    // StartupWMClass, and the version comes from X-AppImage-Version.
    EXPECT_EQ(named->name, "编辑器");
    EXPECT_EQ(named->bundleID, "org.example.Editor");
    EXPECT_EQ(named->version, "2.0");
    EXPECT_EQ(named->desktop.aliases, (std::vector<QString>{"Editor", "editor-app"}));
    EXPECT_EQ(named->desktop.icon, "org.example.Editor");
    const InstalledApp* folder = find(apps, home() / "Applications/Unpacked");
    EXPECT_EQ(folder->kind, AppKind::folder);
    // A folder application is listed at the folder holding its program, with the launcher's file
    // id as bundle ID and its Name as name.
    EXPECT_EQ(folder->bundleID, "unpacked-app");
    EXPECT_EQ(folder->name, "Unpacked App");
    EXPECT_EQ(folder->desktop.program, unpacked);
    EXPECT_EQ(find(apps, hidden)->bundleID, "Gone");  // a hidden entry names nothing
}

// Each launched program names the folder directly under its group folder. Two launchers of one
// program, or launchers of two programs inside one application folder, still give one entry.
TEST_F(DiscoveryTest, AFolderOfUnpackedAppsListsEachOnItsOwn) {
    // Two IDEs unpacked side by side in one folder: uninstalling one must
    // never take the other.
    test::FileTree tree(home());
    const fs::path idea = test::program(tree, "Applications/JetBrains/idea/bin/idea.sh");
    const fs::path pycharm = test::program(tree, "Applications/JetBrains/pycharm/bin/pycharm.sh");
    test::desktopEntry(places(), "jetbrains-idea", "Name=IntelliJ IDEA\nExec=" + idea.native() + "\n");
    test::desktopEntry(places(), "jetbrains-pycharm", "Name=PyCharm\nExec=" + pycharm.native() + "\n");
    // One application whose two launchers run from one folder inside stays one.
    const fs::path office = test::program(tree, "Applications/Office/program/soffice");
    test::desktopEntry(places(), "office", "Name=Office\nExec=" + office.native() + "\n");
    // Arguments after the program path do not make a second application.
    test::desktopEntry(places(), "office-start", "Name=Office Start\nExec=" + office.native() + " --start\n");
    // A launcher of a program lying in the folder itself makes it one application.
    const fs::path suite = test::program(tree, "Applications/Suite/suite");
    const fs::path tool = test::program(tree, "Applications/Suite/tools/tool");
    test::desktopEntry(places(), "suite", "Name=Suite\nExec=" + suite.native() + "\n");
    // Suite's own program lies directly in Suite, so tools/tool counts as part of Suite and gets
    // no entry of its own.
    test::desktopEntry(places(), "suite-tool", "Name=Suite Tool\nExec=" + tool.native() + "\n");

    const auto apps = Uninstaller::listApps(where_);
    const std::vector<std::string> expected{home() / "Applications/JetBrains/idea",
                                            home() / "Applications/JetBrains/pycharm", home() / "Applications/Office",
                                            home() / "Applications/Suite"};
    EXPECT_EQ(sortedUrls(apps), expected);
    EXPECT_EQ(find(apps, home() / "Applications/JetBrains/idea")->name, "IntelliJ IDEA");
    EXPECT_EQ(find(apps, home() / "Applications/JetBrains/pycharm")->desktop.program, pycharm);
}

TEST_F(DiscoveryTest, OneLaunchedAppBesideAnotherInItsFolderIsListedAlone) {
    // A folder of games: only one has a launcher. Listing the folder would
    // take the other game and its saves with it.
    test::FileTree tree(home());
    // Listed at Games/factorio, not at Games, because Games also holds another program.
    const fs::path factorio = test::program(tree, "Applications/Games/factorio/bin/x64/factorio");
    test::desktopEntry(places(), "factorio", "Name=Factorio\nExec=" + factorio.native() + "\n");
    test::program(tree, "Applications/Games/other/other");
    tree.file("Applications/Games/other/saves/slot1.sav", 10);
    // One of two IDEs kept its launcher; the other's folder holds bin/.
    const fs::path idea = test::program(tree, "Applications/IDEs/idea-2024/bin/idea.sh");
    test::desktopEntry(places(), "jetbrains-idea", "Name=IntelliJ IDEA\nExec=" + idea.native() + "\n");
    // Without a launcher pycharm is not listed at all.
    test::program(tree, "Applications/IDEs/pycharm/bin/pycharm.sh");
    // A program in a folder of its own application (bin, beside its bundled
    // runtime) leaves the application whole.
    const fs::path game = test::program(tree, "Applications/Solo/bin/x64/solo");
    test::desktopEntry(places(), "solo", "Name=Solo\nExec=" + game.native() + "\n");
    // The bundled java lies inside Solo, so it does not split Solo into separate applications.
    test::program(tree, "Applications/Solo/jre/bin/java");
    tree.file("Applications/Solo/data/core.dat", 10);
    // Named for the application, with nothing else that runs beside it.
    const fs::path tool = test::program(tree, "Applications/Tools/tool/tool");
    test::desktopEntry(places(), "tool", "Name=Tool\nExec=" + tool.native() + "\n");
    tree.file("Applications/Tools/readme.txt", 10);

    const auto apps = Uninstaller::listApps(where_);
    const std::vector<std::string> expected{home() / "Applications/Games/factorio",
                                            home() / "Applications/IDEs/idea-2024", home() / "Applications/Solo",
                                            home() / "Applications/Tools"};
    EXPECT_EQ(sortedUrls(apps), expected);
    EXPECT_EQ(find(apps, home() / "Applications/Games/factorio")->name, "Factorio");
    // isInAppRoot holds for a folder two levels below the user root, the depth at which factorio
    // is listed.
    EXPECT_TRUE(Uninstaller::isInAppRoot(home() / "Applications/Games/factorio", where_));
}

TEST_F(DiscoveryTest, AnIdeFolderNamedWithItsEditionAndBuildIsListedAlone) {
    // JetBrains archives unpack to <product>-<edition>-<build>: only IntelliJ
    // IDEA kept its launcher, and its uninstall must not take PyCharm.
    test::FileTree tree(home());
    // The folder name, with its edition and build, is kept whole in the listed url.
    const fs::path idea = test::program(tree, "Applications/JetBrains/idea-IU-233.11799.241/bin/idea.sh");
    test::desktopEntry(places(), "jetbrains-idea", "Name=IntelliJ IDEA Ultimate\nExec=" + idea.native() + "\n");
    test::program(tree, "Applications/JetBrains/pycharm-community-2023.3.2/bin/pycharm.sh");
    // And the other way round.
    const fs::path pycharm = test::program(tree, "Applications/IDEs/pycharm-community-2023.3.2/bin/pycharm.sh");
    test::desktopEntry(places(), "jetbrains-pycharm-ce",
                       "Name=PyCharm Community Edition\nExec=" + pycharm.native() + "\n");
    test::program(tree, "Applications/IDEs/idea-IC-233.11799.241/bin/idea.sh");

    // In each group only the IDE that has a launcher is listed, whichever of the two it is.
    EXPECT_EQ(sortedUrls(Uninstaller::listApps(where_)),
              (std::vector<std::string>{home() / "Applications/IDEs/pycharm-community-2023.3.2",
                                        home() / "Applications/JetBrains/idea-IU-233.11799.241"}));
}

TEST_F(DiscoveryTest, AnAppBesideOneWhoseProgramLiesDeeperIsListedAlone) {
    // Only Celeste has a launcher; Factorio, beside it, keeps its program in
    // bin/x64 and its saves in the folder too.
    test::FileTree tree(home());
    const fs::path celeste = test::program(tree, "Applications/Games/Celeste/Celeste");
    test::desktopEntry(places(), "celeste", "Name=Celeste\nExec=" + celeste.native() + "\n");
    test::program(tree, "Applications/Games/factorio/bin/x64/factorio");
    tree.file("Applications/Games/factorio/saves/world.zip", 10);

    // Celeste's program lies directly in its folder. Games is not listed because factorio beside
    // it holds a program of its own.
    EXPECT_EQ(listed(), (std::vector<std::string>{home() / "Applications/Games/Celeste"}));
}

TEST_F(DiscoveryTest, NamesAndVersionsFromAppImageFileNames) {
    // Joins name and version with |, so each case shows both, and an empty version leaves nothing
    // after the |.
    const auto parts = [](const std::string& file) {
        const auto found = Uninstaller::nameFromFile(file);
        return (found.name + "|" + found.version).toStdString();
    };
    // The architecture suffix is dropped, and what stands before it is taken as the version.
    EXPECT_EQ(parts("Tool-1.2.3-x86_64.AppImage"), "Tool|1.2.3");
    // A leading v before the version is dropped, and hyphens inside the name stay.
    EXPECT_EQ(parts("My-Tool-v2.0.1.AppImage"), "My-Tool|2.0.1");
    // The extension matches in any letter case. With only an architecture after the name, the
    // version is empty.
    EXPECT_EQ(parts("tool_aarch64.APPIMAGE"), "tool|");
    EXPECT_EQ(parts("Tool.AppImage"), "Tool|");
    // A number with nothing before it stays the name rather than becoming a version.
    EXPECT_EQ(parts("2048-x86_64.AppImage"), "2048|");
    EXPECT_TRUE(Uninstaller::isAppImageName("a.aPpImAgE"));
    // An extension with no name before it is not an AppImage name.
    EXPECT_FALSE(Uninstaller::isAppImageName(".AppImage"));
    // The extension has to end the file name.
    EXPECT_FALSE(Uninstaller::isAppImageName("Tool.AppImage.zs"));
}

}  // namespace
