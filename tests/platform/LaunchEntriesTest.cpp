// Reading what desktop entries, systemd units and property lists run, and
// which mounts keep access times.
#include <gtest/gtest.h>

#include <filesystem>

#include "FileTree.h"
#include "TestEnvironment.h"
#include "platform/DesktopEntry.h"
#include "platform/FileOps.h"
#include "platform/MountInfo.h"
#include "platform/PropertyList.h"
#include "platform/SystemdUnit.h"

using namespace sorbeta;
using Words = std::vector<std::string>;

namespace {

// Field codes such as %U and %f are dropped from an Exec line, while a quoted path with blanks
// stays one word.
TEST(LaunchEntriesTest, DesktopExecLinesAndLocalisedNames) {
    EXPECT_EQ(platform::execWords(R"("/home/u/My Apps/Tool.AppImage" --x %U)"),
              (Words{"/home/u/My Apps/Tool.AppImage", "--x"}));
    // Escapes inside quotes, "%%" kept as "%", a quoted field code kept as an empty word.
    EXPECT_EQ(platform::execWords(R"(tool "a \"b\" \$c" 100%% "%f")"), (Words{"tool", "a \"b\" $c", "100%", ""}));
    // The text carries a comment line, the main group and an action group; the action's Name=Other
    // and Exec=/other must not leak into the results below.
    const auto entry = platform::parseDesktopEntry(
        "# comment\n[Desktop Entry]\nName=Tool\nName[zh]=工具\nName[zh_TW]=工具台\n"
        "Exec=env GDK_BACKEND=x11 -u FOO /home/u/Applications/Tool\\sDir/run %F\nTryExec=/x\nHidden=true\n"
        "[Desktop Action new]\nName=Other\nExec=/other\n");
    ASSERT_TRUE(entry);
    // "\s" becomes a blank before the words are split, so unquoted it splits
    // them, as launchers read it.
    EXPECT_EQ(entry->execProgram(), "/home/u/Applications/Tool");
    // zh_CN has no key of its own, so the lookup falls back to Name[zh]; de_DE below finds neither
    // and falls back to the plain Name.
    EXPECT_EQ(entry->localizedName(QStringLiteral("zh_CN")), "工具");
    EXPECT_EQ(entry->localizedName(QStringLiteral("zh_TW")), "工具台");
    EXPECT_EQ(entry->localizedName(QStringLiteral("de_DE")), "Tool");
    EXPECT_TRUE(entry->isTrue("Hidden"));
    // A text with only an action group and no [Desktop Entry] group yields no entry.
    EXPECT_FALSE(platform::parseDesktopEntry("[Desktop Action x]\nExec=/x\n"));
    // A command of env and assignments alone names no program, so the result is empty.
    EXPECT_EQ(platform::commandProgram({"env", "A=1", "B=2"}), "");
}

TEST(LaunchEntriesTest, EnvOptionsThatTakeAWordAreNotTheProgram) {
    // A launcher that runs another program in an application's folder is
    // not that application's: the folder env changes to is no program.
    const auto program = [](const std::string& exec) { return platform::commandProgram(platform::execWords(exec)); };
    // -C takes the next word as its folder, so the program is the word after it.
    EXPECT_EQ(program("env -C /home/u/Applications/Tool /usr/bin/notes %f"), "/usr/bin/notes");
    // env reached through a full path is read the same way, and the assignment A=1 is skipped as
    // well.
    EXPECT_EQ(program("/usr/bin/env --chdir /home/u/Applications/Tool A=1 /usr/bin/notes"), "/usr/bin/notes");
    EXPECT_EQ(program("env --chdir=/home/u/Applications/Tool /usr/bin/notes"), "/usr/bin/notes");
    // -S splits its word into the command line.
    EXPECT_EQ(program(R"(env -S "A=1 /home/u/Applications/Tool/tool --x" %U)"), "/home/u/Applications/Tool/tool");
    // -i takes no word but -u takes one (HOME), so /usr/bin/notes is the program.
    EXPECT_EQ(program("env -i -u HOME /usr/bin/notes"), "/usr/bin/notes");
}

TEST(LaunchEntriesTest, SystemdUnitsAndTimers) {
    // The empty ExecStart, the prefixes -@ and !!, the quoted path and the backslash continuation
    // are each read here, and ExecStop is not.
    const auto unit = platform::parseSystemdUnit(
        "[Unit]\nDescription=x\n[Service]\nExecStart=\nExecStart=-@%h/Applications/Tool.AppImage tool --daemon\n"
        "ExecStart=!!\"/opt/with space/run\" \\\n  --flag\nExecStop=/bin/kill x\n");
    ASSERT_TRUE(unit);
    // %h becomes the home passed in, the -@ and !! prefixes are stripped, and the empty ExecStart
    // adds no program.
    EXPECT_EQ(unit->execPrograms("/home/u"), (Words{"/home/u/Applications/Tool.AppImage", "/opt/with space/run"}));
    // "%%" becomes a literal "%", and the single quotes keep "echo %h; x" one word.
    EXPECT_EQ(platform::unitCommandWords("/bin/sh -c 'echo %%h; x'", "/h"), (Words{"/bin/sh", "-c", "echo %h; x"}));
    const auto timer = platform::parseSystemdUnit("[Timer]\nOnCalendar=daily\n");
    // A timer without Unit= names the service with the same stem: "tool-sync.timer" gives
    // "tool-sync.service".
    EXPECT_EQ(timer->timerUnit("tool-sync.timer"), "tool-sync.service");
    EXPECT_EQ(platform::parseSystemdUnit("[Timer]\nUnit=other.service\n")->timerUnit("a.timer"), "other.service");
    EXPECT_TRUE(platform::isPlainUnitName("tool-sync@1.service"));
    // Refused in turn: a leading dash, a slash, no suffix, a wrong suffix, a blank and an empty
    // stem.
    for (const char* bad : {"-rf.service", "a/b.service", "tool", "tool.exe", "a b.service", ".service"})
        EXPECT_FALSE(platform::isPlainUnitName(bad)) << bad;
}

TEST(LaunchEntriesTest, PropertyListsInXml) {
    const auto document = platform::parsePropertyList(
        "<?xml version=\"1.0\"?><!DOCTYPE plist><plist version=\"1.0\"><dict>"
        "<key>Label</key><string>com.example.tool.agent</string>"
        "<key>ProgramArguments</key><array><string>~/Library/x</string><string>-d</string></array>"
        "<key>RunAtLoad</key><true/><key>Nested</key><dict><key>n</key><integer>7</integer></dict>"
        "</dict></plist>");
    ASSERT_TRUE(document);
    const QVariantMap agent = document->toMap();
    const QVariantMap* plist = &agent;
    EXPECT_EQ(plist->value("Label").toString(), "com.example.tool.agent");
    EXPECT_EQ(plist->value("ProgramArguments").toList().value(0).toString(), "~/Library/x");
    EXPECT_TRUE(plist->value("RunAtLoad").toBool());
    EXPECT_EQ(plist->value("Nested").toMap().value("n").toLongLong(), 7);
    // A binary property list is refused: only the XML form is read.
    EXPECT_FALSE(platform::parsePropertyList("bplist00\x01\x02"));
    // A value in a dict with no key before it makes the whole document fail.
    EXPECT_FALSE(platform::parsePropertyList("<plist><dict><string>no key</string></dict></plist>"));
    // This document opens 200 nested arrays and never closes them; it must be refused.
    std::string deep = "<plist><dict><key>a</key>";
    for (int i = 0; i < 200; ++i) deep += "<array>";
    EXPECT_FALSE(platform::parsePropertyList(QByteArray::fromStdString(deep)));
}

class MountInfoTest : public test::HomeTest {};

TEST_F(MountInfoTest, AccessTimesOnlyWhereTheMountKeepsThem) {
    const auto mounts = platform::parseMountInfo(
        "22 1 0:21 / /sys rw,nosuid,relatime shared:7 - sysfs sysfs rw\n"
        "36 22 8:1 / /media/my\\040disk rw,noatime - ext4 /dev/sda1 rw\n");
    ASSERT_EQ(mounts.size(), 2u);
    // The id is the first field, 36, and the mount point is the fifth, with the octal escape \040
    // decoded to a blank.
    EXPECT_EQ(mounts[1].id, 36u);
    EXPECT_EQ(mounts[1].mountPoint, "/media/my disk");
    // The options come from the per-mount field only, not from the super options after the "-"
    // separator.
    EXPECT_EQ(mounts[1].options, (Words{"rw", "noatime"}));

    test::FileTree tree(home());
    const auto file = tree.file("Tool.AppImage", 10);
    // The access time checked below is the instant set here, 1600000000 seconds.
    tree.setModified("Tool.AppImage", std::chrono::system_clock::from_time_t(1'600'000'000));
    const auto seen = platform::recordedAccessTime(file);
    ASSERT_TRUE(seen);  // the test folder's mount keeps access times
    EXPECT_EQ(*seen, 1'600'000'000);
    // The same file on a mount listed as noatime has no trustworthy access time.
    std::string ownMounts;
    // Reads this process's own mount table, up to 1 << 22 bytes (4 MiB).
    ASSERT_TRUE(platform::readSmallFile("/proc/self/mountinfo", 1 << 22, ownMounts));
    std::string noatime;
    // Every real mount keeps its id and mount point but is listed as noatime, so whichever mount
    // holds the file counts as not keeping access times.
    for (const auto& mount : platform::parseMountInfo(ownMounts))
        noatime += std::to_string(mount.id) + " 1 0:1 / " + mount.mountPoint + " rw,noatime - x x rw\n";
    const auto listed = tree.text("mountinfo", noatime);
    // The second argument makes the lookup use the rewritten list instead of the process's own
    // table.
    EXPECT_FALSE(platform::recordedAccessTime(file, listed));
    EXPECT_FALSE(platform::recordedAccessTime(home() / "missing"));
}

}  // namespace
