/*
 * Tests the process-inspection helpers in three layers: pure parsers fed literal /proc text, scans
 * of a fake /proc tree, and signals sent to live children. The parser tests pass strings straight
 * to functions such as parseStat, mappedFiles and appUnitId. ProcessPlacesTest and AppUnitTest
 * write stat, cmdline, maps, environ, cgroup files and links under outside()/"proc", then point
 * ProcFolder at that root. ProcessSignalsTest starts real children through QProcess, samples them
 * with a ProcFolder built with no argument, and opens ProcessHandles on those samples. Each child
 * the fixture starts is kept until TearDown, which kills it and waits, so a failed test leaves no
 * sleeping process behind.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QProcess>
#include <filesystem>

#include "FileTree.h"
#include "TestEnvironment.h"
#include "platform/EntryInfo.h"
#include "platform/PoliteQuit.h"
#include "platform/ProcessPlaces.h"
#include "platform/ProcessSignals.h"
#include "platform/ProcessTable.h"

using namespace sorbeta;
using platform::ProcessSample;

namespace {

TEST(ProcessTextTest, StatEnvironAndCgroupParsers) {
    // The command name may hold blanks and parentheses: fields count from the last ")".
    const std::string stat = "4242 (a (b) c) S 17 4242 4242 0 -1 4194560 100 0 0 0 1 2 0 0 20 0 1 0 987654 1 2 3";
    // Counting from the last ")", the state "S" is field 3, so 17 is field 4 (the parent) and
    // 987654 is field 22 (the start time).
    const auto fields = platform::parseStat(stat);
    ASSERT_TRUE(fields);
    EXPECT_EQ(fields->parent, 17);
    EXPECT_EQ(fields->startTime, 987654u);
    // A line that ends long before field 22 yields no fields rather than partial ones.
    EXPECT_FALSE(platform::parseStat("4242 (cut short) S 17 1"));
    EXPECT_FALSE(platform::parseStat("no parenthesis at all"));
    // One non-numeric field, here the parent, rejects the whole line.
    EXPECT_FALSE(platform::parseStat("1 (x) S notanumber 1 1 0 -1 0 0 0 0 0 0 0 0 0 20 0 1 0 5"));

    // The explicit length of 52 keeps the NUL separators, which the char-pointer constructor would
    // stop at: 14 bytes for the first entry, 31 for the second and 7 for the third.
    const std::string environ = std::string("APPIMAGE_X=no\0APPIMAGE=/home/u/Tool.AppImage\0EMPTY=\0", 52);
    // Names match whole: APPIMAGE_X=no is skipped even though it starts with APPIMAGE.
    EXPECT_EQ(platform::environmentValue(environ, "APPIMAGE"), "/home/u/Tool.AppImage");
    // A variable that is set but empty gives an empty string, not an empty optional.
    EXPECT_EQ(platform::environmentValue(environ, "EMPTY"), "");
    // A name that is only a prefix of some entry's name finds nothing.
    EXPECT_FALSE(platform::environmentValue(environ, "APPIMAGE_"));

    // The "app-" prefix and the "-<number>.scope" suffix are dropped; "gnome" is kept as part of
    // the id.
    EXPECT_EQ(platform::appUnitId("0::/user.slice/user-1000.slice/user@1000.service/app.slice/"
                                  "app-gnome-org.example.Tool-4242.scope\n"),
              "gnome-org.example.Tool");
    // A service unit ends at "@" and its instance instead of at a dash and a number.
    EXPECT_EQ(platform::appUnitId("0::/user.slice/app.slice/app-org.example.Tool@0123abcd.service"),
              "org.example.Tool");
    // appUnitId decodes the escaped dash, while appUnitName below keeps the escape as the unit
    // spells it.
    EXPECT_EQ(platform::appUnitId("0::/app.slice/app-flatpak-org.example.My\\x2dTool-77.scope"),
              "flatpak-org.example.My-Tool");
    EXPECT_EQ(platform::appUnitName("0::/app.slice/app-flatpak-org.example.My\\x2dTool-77.scope"),
              "flatpak-org.example.My\\x2dTool");
    // A launcher part or none; a desktop id may hold dashes itself, escaped in the unit's name.
    EXPECT_TRUE(platform::appUnitRuns("gnome-my\\x2dtool", "my-tool"));
    EXPECT_TRUE(platform::appUnitRuns("my\\x2dtool", "my-tool"));
    EXPECT_FALSE(platform::appUnitRuns("gnome-notmy\\x2dtool", "my-tool"));
    // An empty desktop id never matches.
    EXPECT_FALSE(platform::appUnitRuns("tool", ""));
    // A session scope is no application unit, so the id is empty.
    EXPECT_EQ(platform::appUnitId("0::/user.slice/session-2.scope\n"), "");
    EXPECT_EQ(platform::withoutDeletedMark("/a/Tool.AppImage (deleted)"), "/a/Tool.AppImage");
}

TEST(ProcessTextTest, SnapApplicationUnits) {
    const std::string slice = "0::/user.slice/user-1000.slice/user@1000.service/app.slice/";
    const std::string uuid = "6c1f5b0e-9a1d-4c4e-8f3a-2b7d9e0c1a55";
    // The snap name and the application name are joined with "_"; a scope must end in
    // "-<uuid>.scope".
    EXPECT_EQ(platform::snapAppId(slice + "snap.firefox.firefox-" + uuid + ".scope\n"), "firefox_firefox");
    // The dashes of the snap's and the application's names are escaped in a scope's name.
    EXPECT_EQ(platform::snapAppId(slice + "snap.gnome\\x2dcalculator.gnome\\x2dcalculator-" + uuid + ".scope\n"),
              "gnome-calculator_gnome-calculator");
    EXPECT_EQ(platform::snapAppId(slice + "snap.my-tool.my-tool-" + uuid + ".scope"), "my-tool_my-tool");
    EXPECT_EQ(platform::snapAppId(slice + "snap.firefox_beta.firefox-" + uuid + ".scope"), "firefox_beta_firefox");
    // A system service needs no uuid: "snap.<snap>.<app>.service".
    EXPECT_EQ(platform::snapAppId("0::/system.slice/snap.syncer.sync-daemon.service\n"), "syncer_sync-daemon");
    // With several cgroup lines, the one naming a snap unit is used.
    EXPECT_EQ(platform::snapAppId("12:cpuset:/\n1:name=systemd:/user.slice/snap.x.y-" + uuid + ".scope\n"), "x_y");
    // Hooks, other units and broken names are no application.
    EXPECT_EQ(platform::snapAppId(slice + "snap.firefox.hook.configure-" + uuid + ".scope"), "");
    EXPECT_EQ(platform::snapAppId(slice + "snap.firefox.firefox.scope"), "");
    EXPECT_EQ(platform::snapAppId(slice + "snap.firefox.firefox-1234.scope"), "");
    EXPECT_EQ(platform::snapAppId(slice + "snap.firefox-" + uuid + ".scope"), "");
    EXPECT_EQ(platform::snapAppId(slice + "snap..firefox-" + uuid + ".scope"), "");
    EXPECT_EQ(platform::snapAppId(slice + "snap.firefox.-" + uuid + ".scope"), "");
    EXPECT_EQ(platform::snapAppId("0::/system.slice/snapd.service\n"), "");
    EXPECT_EQ(platform::snapAppId(slice + "app-gnome-firefox_firefox-42.scope"), "");
    EXPECT_EQ(platform::snapAppId(""), "");
}

TEST(ProcessTextTest, MappedFilesAndCommandLinePaths) {
    using namespace std::string_literals;
    const std::string maps =
        "55d0c0a00000-55d0c0a02000 r--p 00000000 08:01 131 /usr/bin/python3.11\n"
        "7f00-7f10 r-xp 00001000 08:02 77   /home/u/p/.venv/lib/python3.11/site-packages/_speed.so\n"
        "7f10-7f20 rw-p 00000000 00:00 0 \n"
        "7f20-7f30 rw-p 00000000 00:00 0                          [heap]\n"
        "7f30-7f40 r--p 00000000 08:02 78   /home/u/p/with space/lib.so (deleted)\n"
        "7f40-7f50 r--p 00002000 08:01 131 /usr/bin/python3.11";
    // Anonymous and bracketed mappings are dropped, a path with a space stays whole, " (deleted)"
    // is cut, and python3.11, mapped twice, appears once in the list.
    EXPECT_EQ(
        platform::mappedFiles(maps),
        (std::vector<platform::Path>{"/usr/bin/python3.11", "/home/u/p/.venv/lib/python3.11/site-packages/_speed.so",
                                     "/home/u/p/with space/lib.so"}));
    EXPECT_TRUE(platform::mappedFiles("").empty());

    // The kernel writes a newline in a mapped file's name as "\012": a native
    // module loaded from a project whose folder name holds one is still
    // found in that folder (a literal backslash sequence stays possible too).
    const std::string odd = "7f00-7f10 r-xp 00001000 08:02 77 /home/u/my\\012app/node_modules/x.node\n";
    const std::vector<platform::Path> oddFiles = platform::mappedFiles(odd);
    // The decoded name, with a real newline, lies in the folder, and so does the literal spelling
    // on the next line.
    EXPECT_TRUE(platform::anyLiesIn(oddFiles, "/home/u/my\napp/node_modules"));
    EXPECT_TRUE(platform::anyLiesIn(oddFiles, "/home/u/my\\012app/node_modules"));

    // A service as systemd starts it, and a dev server started from the project folder.
    const std::string service = "/home/u/bot/.venv/bin/python\0-u\0main.py\0--config=/home/u/bot/./conf.toml\0"s;
    // "./" is dropped from the --config value; -u and main.py, which hold no slash, yield nothing
    // here.
    EXPECT_EQ(platform::commandLinePaths(service, "/home/u/bot"),
              (std::vector<platform::Path>{"/home/u/bot/.venv/bin/python", "/home/u/bot/conf.toml"}));
    const std::string server =
        "node\0node_modules/.bin/vite\0--port\0"
        "5173\0--x=\0-\0"s;
    // The relative vite path is joined to the working folder; node, --port, 5173, an empty option
    // value and "-" give nothing.
    EXPECT_EQ(platform::commandLinePaths(server, "/home/u/web"),
              (std::vector<platform::Path>{"/home/u/web/node_modules/.bin/vite"}));
    // Without a working folder a relative path leads nowhere.
    EXPECT_TRUE(platform::commandLinePaths(server, {}).empty());

    const std::vector<platform::Path> places{"/home/u/web/node_modules/.bin/vite", "/home/u/bot/.venv"};
    // A place counts when it lies in the folder by whole path parts: a trailing slash changes
    // nothing, ".ven" is not ".venv", and a folder below a place does not count.
    EXPECT_TRUE(platform::anyLiesIn(places, "/home/u/web/node_modules"));
    EXPECT_TRUE(platform::anyLiesIn(places, "/home/u/bot/.venv/"));
    EXPECT_FALSE(platform::anyLiesIn(places, "/home/u/web/node_modules/.bin/vit"));
    EXPECT_FALSE(platform::anyLiesIn(places, "/home/u/bot/.ven"));
    EXPECT_FALSE(platform::anyLiesIn(places, "/home/u/bot/.venv/bin"));
    // An empty folder matches nothing.
    EXPECT_FALSE(platform::anyLiesIn(places, {}));
}

// What each of the user's processes runs, works in, maps and names, read
// from its folder of /proc.
class ProcessPlacesTest : public test::HomeTest {};

TEST_F(ProcessPlacesTest, EveryPlaceAProcessHoldsOnTo) {
    using namespace std::string_literals;
    // The fake /proc holds four processes, each checked for a different source of places.
    test::FileTree proc(outside() / "proc");
    const std::string stat = "4242 (python) S 1 4242 4242 0 -1 4194560 0 0 0 0 0 0 0 0 20 0 1 0 5000 1 2 3\n";
    proc.text("4242/stat", stat);
    proc.symlink("/usr/bin/python3.11", "4242/exe");
    proc.symlink(home() / "bot", "4242/cwd");
    proc.text("4242/cmdline", "python\0.venv/bin/tool\0"s);
    proc.text("4242/maps", "7f00-7f10 r-xp 00001000 08:02 77 " + (home() / "bot/.venv/lib/_c.so").native() + "\n");
    // The script reached through a linked folder: both where it was named and where it lies.
    test::FileTree(home()).dir("real/bin");
    // run.sh is named through "linked", which points at "real", so the scan should report both
    // spellings.
    test::FileTree(home()).symlink(home() / "real", "linked");
    proc.text("4243/stat", "4243 (sh) S 1 4243 4243 0 -1 4194560 0 0 0 0 0 0 0 0 20 0 1 0 6000 1 2 3\n");
    proc.text("4243/cmdline", "/bin/sh\0"s + (home() / "linked/bin/run.sh").native());
    // An emulator's disk open for reading and writing, never mapped or named:
    // its command line names the emulator only ("-avd Pixel").
    proc.text("4244/stat", "4244 (qemu-system-x86) S 1 4244 4244 0 -1 4194560 0 0 0 0 0 0 0 0 20 0 1 0 7000 1 2 3\n");
    proc.text("4244/cmdline", "qemu-system-x86_64\0-avd\0Pixel\0"s);
    proc.symlink(home() / ".android/avd/Pixel.avd/userdata-qemu.img", "4244/fd/12");
    // The kernel's " (deleted)" mark on an fd link should be cut, as it is for maps.
    proc.symlink(home() / "Android/Sdk/system-images/x86_64/system.img (deleted)", "4244/fd/13");
    proc.symlink("socket:[73125]", "4244/fd/3");
    // A service started as plain "python app.py" in an activated environment.
    proc.text("4245/stat", "4245 (python) S 1 4245 4245 0 -1 4194560 0 0 0 0 0 0 0 0 20 0 1 0 8000 1 2 3\n");
    proc.symlink("/usr/bin/python3.11", "4245/exe");
    proc.text("4245/cmdline", "python\0app.py\0"s);
    proc.text("4245/environ", "PATH=/usr/bin\0VIRTUAL_ENV="s + (home() / "api/.venv").native() + "\0"s);

    const auto places = platform::placesInUse(platform::ProcFolder(proc.root()));
    for (const platform::Path& expected :
         {platform::Path("/usr/bin/python3.11"), home() / "bot", home() / "bot/.venv/bin/tool",
          home() / "bot/.venv/lib/_c.so", home() / "linked/bin/run.sh", home() / "real/bin/run.sh",
          home() / ".android/avd/Pixel.avd/userdata-qemu.img", home() / "Android/Sdk/system-images/x86_64/system.img"})
        EXPECT_NE(std::find(places.begin(), places.end(), expected), places.end()) << expected;
    EXPECT_EQ(std::find(places.begin(), places.end(), platform::Path("socket:[73125]")), places.end());
    EXPECT_TRUE(platform::anyLiesIn(places, home() / ".android/avd/Pixel.avd"));
    EXPECT_TRUE(platform::anyLiesIn(places, home() / "bot/.venv"));
    EXPECT_TRUE(platform::anyLiesIn(places, home() / "real"));
    EXPECT_TRUE(platform::anyLiesIn(places, home() / "api/.venv"));
    EXPECT_FALSE(platform::anyLiesIn(places, home() / "other"));
}

// The unit a launcher started an application in names it with the id's own
// dashes escaped and a launcher part holding none: only the whole id after
// the launcher is the application's, never a tail of another id.
class AppUnitTest : public test::HomeTest {
protected:
    // Writes one cgroup line for pid in the shared fake /proc and returns what appUnit reads back;
    // each caller uses its own pid, so files never overwrite each other.
    std::string unitOf(int pid, const std::string& unit) {
        test::FileTree proc(outside() / "proc");
        proc.text(std::to_string(pid) + "/cgroup",
                  "0::/user.slice/user-1000.slice/user@1000.service/app.slice/" + unit + "\n");
        return platform::ProcFolder(proc.root()).appUnit(pid);
    }
};

TEST_F(AppUnitTest, ADesktopIdOwnsOnlyTheUnitsThatNameAllOfIt) {
    const std::string gnome = unitOf(41, "app-gnome-my\\x2dtool-42.scope");
    EXPECT_TRUE(platform::appUnitRuns(gnome, "my-tool"));
    // "tool" is only a tail of the id my-tool, so it does not own the unit.
    EXPECT_FALSE(platform::appUnitRuns(gnome, "tool"));
    // The launcher part "gnome" is not part of the desktop id.
    EXPECT_FALSE(platform::appUnitRuns(gnome, "gnome-my-tool"));

    const std::string code = unitOf(42, "app-visual\\x2dstudio\\x2dcode@0123abcd.service");
    EXPECT_TRUE(platform::appUnitRuns(code, "visual-studio-code"));
    // Without a launcher, a service unit still belongs only to the whole id, not to the
    // dash-separated tails "code" or "studio-code".
    EXPECT_FALSE(platform::appUnitRuns(code, "code"));
    EXPECT_FALSE(platform::appUnitRuns(code, "studio-code"));
    const std::string launched = unitOf(43, "app-kde-visual\\x2dstudio\\x2dcode-7.scope");
    EXPECT_TRUE(platform::appUnitRuns(launched, "visual-studio-code"));
    EXPECT_FALSE(platform::appUnitRuns(launched, "code"));

    // A plain dash ends the launcher: this is "tool" started by GNOME.
    const std::string plain = unitOf(44, "app-gnome-tool-9.scope");
    EXPECT_TRUE(platform::appUnitRuns(plain, "tool"));
    EXPECT_FALSE(platform::appUnitRuns(plain, "gnome-tool"));
    EXPECT_TRUE(platform::appUnitRuns(unitOf(45, "app-org.example.Tool@1.service"), "org.example.Tool"));
    // A session scope belongs to no desktop id.
    EXPECT_FALSE(platform::appUnitRuns(unitOf(46, "session-2.scope"), "session"));
}

class ProcessSignalsTest : public test::HomeTest {
protected:
    // Each child is killed and waited for before the home fixture tears down, so no "sleep 30"
    // outlives the test.
    void TearDown() override {
        for (auto& child : children_) {
            child->kill();
            child->waitForFinished(2000);
        }
        test::HomeTest::TearDown();
    }
    QProcess& start(const QString& program, const QStringList& arguments) {
        // Each QProcess sits behind a unique_ptr, so the reference returned below stays valid when
        // the vector grows.
        children_.push_back(std::make_unique<QProcess>());
        QProcess& child = *children_.back();
        child.start(program, arguments);
        // A failed start is recorded without stopping the test, and the process is still returned.
        EXPECT_TRUE(child.waitForStarted(2000));
        return child;
    }
    ProcessSample sampleOf(const QProcess& child) {
        // A failed sample records a failure and yields a default ProcessSample, so later checks
        // fail instead of dereferencing an empty optional.
        const auto sample = platform::ProcFolder().sample(int(child.processId()));
        EXPECT_TRUE(sample);
        return sample.value_or(ProcessSample{});
    }

private:
    std::vector<std::unique_ptr<QProcess>> children_;
};

TEST_F(ProcessSignalsTest, SamplesNameTheProcessTheParentAndTheExecutable) {
    QProcess& child = start(QStringLiteral("/bin/sleep"), {QStringLiteral("30")});
    const ProcessSample sample = sampleOf(child);
    EXPECT_EQ(sample.parent, int(::getpid()));
    EXPECT_EQ(sample.uid, ::getuid());
    EXPECT_EQ(sample.executable, platform::resolvedPath("/bin/sleep"));
    EXPECT_GT(sample.startTime, 0u);
    // ownProcesses lists the child's sample exactly but leaves out the test process itself.
    const auto own = platform::ProcFolder().ownProcesses();
    EXPECT_TRUE(std::any_of(own.begin(), own.end(), [&](const ProcessSample& s) { return s == sample; }));
    EXPECT_TRUE(std::none_of(own.begin(), own.end(), [](const ProcessSample& s) { return s.pid == int(::getpid()); }));
}

TEST_F(ProcessSignalsTest, SignalsReachOnlyTheSampledProcess) {
    QProcess& child = start(QStringLiteral("/bin/sleep"), {QStringLiteral("30")});
    const ProcessSample sample = sampleOf(child);
    // A pid that was reused since: another start time, or another program.
    ProcessSample reused = sample;
    // A sample whose start time or executable differs from the live process stands for a reused
    // pid, and open refuses it.
    reused.startTime += 1;
    EXPECT_FALSE(platform::ProcessHandle::open(reused).valid());
    reused = sample;
    reused.executable = "/usr/bin/other";
    EXPECT_FALSE(platform::ProcessHandle::open(reused).valid());
    // Never pid 1, ourselves or another user's process.
    ProcessSample init{1, 0, 1, ::getuid(), {}};
    // Pid 1 is refused even when its sample carries our own uid.
    EXPECT_FALSE(platform::ProcessHandle::open(init).valid());
    const auto self = platform::ProcFolder().sample(int(::getpid()));
    EXPECT_FALSE(platform::ProcessHandle::open(*self).valid());
    ProcessSample foreign = sample;
    foreign.uid = ::getuid() + 1;
    EXPECT_FALSE(platform::ProcessHandle::open(foreign).valid());
    // None of the refused opens reached the child, which is still running.
    EXPECT_EQ(child.state(), QProcess::Running);

    // With no display to ask, the polite quit is SIGTERM; the refused ones count as refused.
    const auto result = platform::politeQuit({sample, init}, std::string());
    EXPECT_EQ(result, (platform::PoliteQuitResult{0, 1, 1}));
    ASSERT_TRUE(child.waitForFinished(2000));
    // sleep has no handler for SIGTERM, so it dies by the signal, which QProcess reports as a
    // crash exit.
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
    EXPECT_FALSE(platform::stillRuns(sample));
    // Once the child has ended, a second polite quit of the same sample sends it nothing.
    EXPECT_EQ(platform::politeQuit({sample}, std::string()), (platform::PoliteQuitResult{0, 0, 1}));
}

TEST_F(ProcessSignalsTest, KillEndsAProcessThatIgnoresTerminate) {
    QProcess& child =
        start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("trap '' TERM; echo ready; "
                                                                               "while :; do sleep 0.05; done")});
    // Waiting for "ready" makes sure the trap is set before SIGTERM is sent; a signal that came
    // earlier could end the shell.
    ASSERT_TRUE(child.waitForReadyRead(2000));
    const platform::ProcessHandle handle = platform::ProcessHandle::open(sampleOf(child));
    ASSERT_TRUE(handle.valid());
    EXPECT_TRUE(handle.send(platform::Signal::terminate));
    // The ignored SIGTERM leaves the shell running past 200 ms, and the handle agrees that it has
    // not exited.
    EXPECT_FALSE(child.waitForFinished(200));
    EXPECT_FALSE(handle.hasExited());
    // SIGKILL cannot be trapped, so the shell ends within the wait that follows.
    EXPECT_TRUE(handle.send(platform::Signal::kill));
    ASSERT_TRUE(child.waitForFinished(2000));
    EXPECT_TRUE(handle.hasExited());
}

}  // namespace
