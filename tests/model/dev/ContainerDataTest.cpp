/*
 * Checks the container part of the developer scan: reading Docker's size strings and prune
 * reports, listing virtual-machine and container folders, and deciding when a prune is offered or
 * run. DevHomeTest fixtures lay out sized files under a temporary home and install shell scripts
 * as tools, so each test controls what docker prints and how it exits. Some scripts touch a marker
 * file when asked to prune, showing whether the engine was really told to prune.
 */
#include "model/dev/ContainerData.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>

#include "DevTestSupport.h"
#include "model/dev/DevPaths.h"

namespace sorbeta {
namespace {

namespace fs = std::filesystem;

TEST(ContainerData, DockerSizesAsTheEnginePrintsThem) {
    // Units are decimal, so kB and KB both mean 1000. A trailing percentage in parentheses,
    // surrounding blanks and a leading plus are accepted. A space before the unit, lowercase
    // units, negatives, NaN, infinity and values past int64 give nullopt. 9.2e18 fits under the
    // limit of about 9.223e18, but 9.3e18 does not.
    const std::vector<std::pair<const char*, std::optional<int64_t>>> cases = {
        {"1.5GB", 1'500'000'000},
        {"512kB", 512'000},
        {"12KB", 12'000},
        {"0B", 0},
        {"3TB", 3'000'000'000'000},
        {"2.25MB", 2'250'000},
        {"1.2GB (50%)", 1'200'000'000},
        {"  700MB  (3%)", 700'000'000},
        {"+2MB", 2'000'000},
        {"1.5 GB", std::nullopt},  // the number alone has no unit
        {"1.5gb", std::nullopt},
        {"GB", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"abc", std::nullopt},
        {"-1GB", std::nullopt},
        {"nanGB", std::nullopt},
        {"infB", std::nullopt},
        {"1e30TB", std::nullopt},  // beyond 64 bits
        {"9.3e18B", std::nullopt},
        {"9.2e18B", 9'200'000'000'000'000'000},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(DevScan::parseDockerSize(text), expected) << text;

    EXPECT_EQ(DevScan::reclaimedSpace("Deleted Containers:\nabc\n\nTotal reclaimed space: 1.2GB\n"), 1'200'000'000);
    // When the label appears twice, the later line wins: 1MB and then 3MB gives 3,000,000.
    EXPECT_EQ(DevScan::reclaimedSpace("Total reclaimed space: 1MB\nTotal reclaimed space: 3MB\n"), 3'000'000);
    EXPECT_EQ(DevScan::reclaimedSpace("Total reclaimed space: 0B"), 0);
    // A report with no label, or a label followed by something that is not a size, gives nullopt
    // rather than zero.
    EXPECT_EQ(DevScan::reclaimedSpace("Nothing to prune\n"), std::nullopt);
    EXPECT_EQ(DevScan::reclaimedSpace("Total reclaimed space: lots"), std::nullopt);
}

class ContainerDataTest : public test::DevHomeTest {};

TEST_F(ContainerDataTest, FoldersAboveTheFloorAfterThePruneEntry) {
    allocated(".colima/disk.img", 101'000'000);
    allocated("Library/Containers/com.docker.docker/Data/vms/0/data.raw", 101'000'000);
    allocated("VirtualBox VMs/small/disk.vdi", 99'000'000);  // at most 100,000,000: not listed
    allocated(".local/share/libvirt/images/vm.qcow2", 102'000'000);
    // The script exits 9 unless it is called with exactly this df query. Its output mixes sizes
    // with a blank line and a line that is not a size.
    tool("docker", R"(
        [ "$*" = "system df --format {{.Reclaimable}}" ] || exit 9
        printf '1.5GB (50%%)\n0B\n\n512kB (1%%)\nnot a size\n')");

    const auto entries = DevScan::vmEntries(environment);
    ASSERT_EQ(entries.size(), 4u);
    // The prune entry comes first even though it is smaller than the folders.
    EXPECT_EQ(entries[0].id, "docker:prune");
    EXPECT_EQ(entries[0].title, "Docker 不用的镜像和容器");
    EXPECT_EQ(entries[0].detail, "docker system prune");
    // 1,500,000,000 + 0 + 512,000 = 1,500,512,000. The blank line and the line that is not a size
    // add nothing.
    EXPECT_EQ(entries[0].bytes, 1'500'512'000);
    EXPECT_EQ(entries[0].action, DevEntry::Action(DevEntry::DockerPrune{}));
    EXPECT_FALSE(entries[0].recommended);

    const fs::path desktop = home() / "Library/Containers/com.docker.docker/Data/vms";
    EXPECT_EQ(entries[1].id, "vm:" + QString::fromStdString(desktop.native()));
    EXPECT_EQ(entries[1].title, "Docker Desktop");
    EXPECT_EQ(entries[1].detail, "~/Library/Containers/com.docker.docker/Data/vms");
    EXPECT_EQ(entries[1].action, DevEntry::Action(DevEntry::Reveal{desktop}));
    // The size is measured over the whole vms folder, not only the data.raw placed inside it.
    EXPECT_EQ(entries[1].bytes, DiskScanner::size(desktop));
    EXPECT_EQ(entries[2].title, "Colima");
    EXPECT_EQ(entries[3].title, "libvirt");
    EXPECT_EQ(entries[3].detail, "~/.local/share/libvirt/images");
    for (const DevEntry& entry : entries) EXPECT_FALSE(entry.recommended);

    // Without full disk access the places that would prompt are left alone.
    DiskScanner::setLimited(true);
    // The Docker Desktop folder under Library/Containers drops out. The prune entry, Colima and
    // libvirt remain, so Colima moves to second place.
    const auto limited = DevScan::vmEntries(environment);
    ASSERT_EQ(limited.size(), 3u);
    EXPECT_EQ(limited[1].title, "Colima");
}

// Docker Desktop for Linux keeps its machine's disk in ~/.docker/desktop/vms,
// rootless Docker its images and containers in the data folder.
TEST_F(ContainerDataTest, TheLinuxDockerPlaces) {
    allocated(".docker/desktop/vms/0/data/Docker.raw", 101'000'000);
    allocated(".local/share/docker/overlay2/layer/diff/blob", 101'000'000);

    const auto entries = DevScan::vmEntries(environment);
    ASSERT_EQ(entries.size(), 2u);
    const fs::path desktop = home() / ".docker/desktop/vms";
    EXPECT_EQ(entries[0].id, "vm:" + QString::fromStdString(desktop.native()));
    EXPECT_EQ(entries[0].title, "Docker Desktop");
    EXPECT_EQ(entries[0].detail, "~/.docker/desktop/vms");
    EXPECT_EQ(entries[0].bytes, DiskScanner::size(desktop));
    EXPECT_EQ(entries[0].action, DevEntry::Action(DevEntry::Reveal{desktop}));
    // The rootless folder comes from places().dataHome. Its detail still reads
    // ~/.local/share/docker because that data home lies inside the test home.
    const fs::path rootless = places().dataHome / "docker";
    EXPECT_EQ(entries[1].title, "Docker (rootless)");
    EXPECT_EQ(entries[1].detail, "~/.local/share/docker");
    EXPECT_EQ(entries[1].action, DevEntry::Action(DevEntry::Reveal{rootless}));
    for (const DevEntry& entry : entries) EXPECT_FALSE(entry.recommended);
}

// A folder beside the home whose name starts like it, or one holding a copy
// of the home's path, is shown whole.
TEST_F(ContainerDataTest, OnlyTheHomeItselfIsWrittenAsTilde) {
    // The sibling's path string begins with the home's (e.g. /tmp/h and /tmp/h2), so only a match
    // ending at a path component may be shortened.
    const fs::path sibling = home().native() + "2/vms";
    // The mirror holds the full home path after another prefix, so a match counts only at the
    // start.
    const fs::path mirror = outside().native() + home().native() + "/vms";
    environment.vmFolders = {{home() / "vms", "Home"}, {sibling, "Sibling"}, {mirror, "Mirror"}};
    for (const fs::path& folder : {home() / "vms", sibling, mirror}) allocated(folder / "disk.img", 101'000'000);

    const auto entries = DevScan::vmEntries(environment);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].detail, "~/vms");
    EXPECT_EQ(entries[1].detail, QString::fromStdString(sibling.native()));
    EXPECT_EQ(entries[2].detail, QString::fromStdString(mirror.native()));

    // A home of "/" is never shortened; one written with a trailing slash still is.
    EXPECT_EQ(DevPaths::homeRelative("/home/al/x", "/"), "/home/al/x");
    EXPECT_EQ(DevPaths::homeRelative("/home/al/x", "/home/al/"), "~/x");
    EXPECT_EQ(DevPaths::homeRelative("/home/al", "/home/al"), "~");
    EXPECT_EQ(DevPaths::homeRelative("/home/al/文件", "/home/al"), QStringLiteral("~/文件"));
}

TEST_F(ContainerDataTest, NoPruneEntryWithoutSomethingToReclaim) {
    const auto hasPrune = [&] {
        const auto entries = DevScan::vmEntries(environment);
        return !entries.empty() && entries.front().id == "docker:prune";
    };
    EXPECT_FALSE(hasPrune());  // no engine installed
    // None of the cases below yields a prune entry. They are: only zero sizes; an error text; a
    // non-zero exit despite a valid size; one non-UTF-8 byte, which voids a readable 1GB; and
    // sizes far past int64.
    tool("docker", "printf '0B\\n0B (0%%)\\n'");
    EXPECT_FALSE(hasPrune());
    tool("docker", "echo 'Cannot connect to the Docker daemon'");
    EXPECT_FALSE(hasPrune());
    tool("docker", "echo 1GB; exit 1");
    EXPECT_FALSE(hasPrune());
    tool("docker", "printf '1GB\\n\\xff\\n'");  // not UTF-8
    EXPECT_FALSE(hasPrune());
    tool("docker", "printf '9000000000TB\\n9000000000TB\\n'");  // a total beyond 64 bits
    EXPECT_FALSE(hasPrune());

    // The first candidate that is an executable file is the engine.
    tool("docker", "echo 2GB");
    // This file would print 5GB if run, so the 2GB seen below shows it was skipped.
    const auto plain = tool("first", "echo 5GB");
    ::chmod(plain.c_str(), 0644);
    // Candidates are tried in order. A missing path, a file without execute bits and a directory
    // are each passed over.
    environment.dockerCandidates = {tools() / "missing", plain, tools(), tools() / "docker"};
    EXPECT_EQ(DevScan::dockerPath(environment), tools() / "docker");
    const auto entries = DevScan::vmEntries(environment);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].bytes, 2'000'000'000);
}

TEST_F(ContainerDataTest, APruneCountsWhatTheEngineSaysItFreed) {
    EXPECT_EQ(DevScan::pruneDocker(environment).succeeded, false);  // no engine
    // Only system prune -f is accepted. freed comes from the last Total reclaimed space line:
    // 1.25GB is 1,250,000,000.
    tool("docker", R"(
        [ "$*" = "system prune -f" ] || exit 9
        printf 'Deleted Images:\nuntagged: x\n\nTotal reclaimed space: 1.25GB\n')");
    const auto pruned = DevScan::pruneDocker(environment);
    EXPECT_TRUE(pruned.succeeded);
    EXPECT_EQ(pruned.freed, 1'250'000'000);

    // Without its report nothing is claimed; a failed prune frees nothing.
    tool("docker", "echo done");
    EXPECT_TRUE(DevScan::pruneDocker(environment).succeeded);
    EXPECT_EQ(DevScan::pruneDocker(environment).freed, 0);
    tool("docker", "echo 'Total reclaimed space: 3GB'; exit 1");
    EXPECT_FALSE(DevScan::pruneDocker(environment).succeeded);
    EXPECT_EQ(DevScan::pruneDocker(environment).freed, 0);
}

// With DOCKER_HOST naming another machine the tool would report and prune
// that machine's images and containers: nothing of it is on this disk.
TEST_F(ContainerDataTest, NoPruneOfAnEngineOnAnotherMachine) {
    const auto pruned = outside() / "pruned";
    // The marker is touched only when the second argument is prune. Any other call answers like df
    // with 2GB.
    tool("docker", "if [ \"$2\" = prune ]; then touch '" + pruned.native() +
                       "'; echo 'Total reclaimed space: 2GB'; else echo 2GB; fi");
    const auto prunes = [&] {
        const auto entries = DevScan::vmEntries(environment);
        return !entries.empty() && entries.front().id == "docker:prune";
    };
    // Existing DOCKER_HOST values are stripped once, so each pass adds exactly one value to a
    // clean copy.
    auto base = environment.toolEnvironment;
    std::erase_if(base, [](const std::string& variable) { return variable.starts_with("DOCKER_HOST="); });
    for (const char* host : {"tcp://10.0.0.5:2376", "ssh://deploy@build-server"}) {
        environment.toolEnvironment = base;
        environment.toolEnvironment.push_back(std::string("DOCKER_HOST=") + host);
        EXPECT_FALSE(prunes()) << host;
        EXPECT_FALSE(DevScan::pruneDocker(environment).succeeded) << host;
        // The missing marker shows the prune was refused before the tool ran, not merely reported
        // as failed.
        EXPECT_FALSE(fs::exists(pruned)) << host;
    }

    // A local socket (rootless Docker's) or an empty value is this machine's engine.
    for (const char* host : {"unix:///run/user/1000/docker.sock", ""}) {
        environment.toolEnvironment = base;
        environment.toolEnvironment.push_back(std::string("DOCKER_HOST=") + host);
        EXPECT_TRUE(prunes()) << host;
        // The marker is removed so the next host starts clean.
        EXPECT_EQ(DevScan::pruneDocker(environment).freed, 2'000'000'000) << host;
        EXPECT_TRUE(fs::exists(pruned)) << host;
        fs::remove(pruned);
    }
}

// `docker context use` points the tool at the context's endpoint whenever
// no DOCKER_HOST is given: a context on another machine is not pruned.
TEST_F(ContainerDataTest, NoPruneThroughAContextOnAnotherMachine) {
    const auto pruned = outside() / "pruned";
    tool("docker", "if [ \"$2\" = prune ]; then touch '" + pruned.native() +
                       "'; echo 'Total reclaimed space: 2GB'; else echo 2GB; fi");
    std::erase_if(environment.toolEnvironment,
                  [](const std::string& variable) { return variable.starts_with("DOCKER_HOST="); });
    // Writes config.json naming the current context. It then writes meta.json under
    // contexts/meta/<SHA-256 hex of the name> with the docker endpoint host. A nullopt host leaves
    // no meta file, since the old one is removed first.
    const auto useContext = [&](const QString& name, const std::optional<std::string>& host) {
        tree->text(".docker/config.json", "{\"auths\": {}, \"currentContext\": \"" + name.toStdString() + "\"}");
        const QByteArray digest = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha256).toHex();
        const auto meta = home() / ".docker/contexts/meta" / digest.toStdString() / "meta.json";
        fs::remove(meta);
        if (host)
            tree->text(meta.lexically_relative(home()), R"({"Name":")" + name.toStdString() +
                                                            R"(","Metadata":{},"Endpoints":{"docker":{"Host":")" +
                                                            *host + R"(","SkipTLSVerify":false}}})");
    };
    const auto prunes = [&] {
        const auto entries = DevScan::vmEntries(environment);
        return !entries.empty() && entries.front().id == "docker:prune";
    };

    // ssh and tcp endpoints are remote. "gone" has no metadata to show a local endpoint. All three
    // are refused.
    for (const auto& [name, host] : std::vector<std::pair<QString, std::optional<std::string>>>{
             {"prod", "ssh://deploy@build-server"}, {"ci", "tcp://10.0.0.5:2376"}, {"gone", std::nullopt}}) {
        useContext(name, host);
        EXPECT_FALSE(prunes()) << name.toStdString();
        EXPECT_FALSE(DevScan::pruneDocker(environment).succeeded) << name.toStdString();
        EXPECT_FALSE(fs::exists(pruned)) << name.toStdString();
    }

    // A local socket given in DOCKER_HOST is what the tool uses, whatever the context.
    environment.toolEnvironment.push_back("DOCKER_HOST=unix:///run/user/1000/docker.sock");
    EXPECT_TRUE(prunes());
    environment.toolEnvironment.pop_back();

    // Colima's context, and the default one, are this machine's engine.
    useContext("colima", "unix://" + (home() / ".colima/default/docker.sock").native());
    EXPECT_TRUE(prunes());
    useContext("default", std::nullopt);
    EXPECT_TRUE(prunes());
    EXPECT_TRUE(DevScan::pruneDocker(environment).succeeded);
    EXPECT_TRUE(fs::exists(pruned));
}

}  // namespace
}  // namespace sorbeta
