/*
 * Tests RenameMigration::run, which copies chosen settings from the former domains into the
 * current one and renames the former data folder "Plinto" under dataHome to "Sorbeta". Each test
 * fills the former domains or folders and calls runMigration, sometimes twice. It then checks what
 * the current domain and dataHome hold. The "migratedFromOldName" flag in the current domain
 * decides whether a later run does anything at all.
 */
#include "model/shell/RenameMigration.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <fstream>

#include "TestEnvironment.h"
#include "model/shell/AppSettings.h"
#include "platform/Defaults.h"
#include "platform/Places.h"

using namespace sorbeta;
namespace fs = std::filesystem;
using platform::Defaults;

namespace {

const QString current = QStringLiteral("com.rovek.sorbeta");
const QString oldSorbeta = QStringLiteral("com.vantolier.sorbeta");
const QString oldPlinto = QStringLiteral("com.vantolier.plinto");

// Passing another domain shows how run treats a current domain that is itself a former one, or an
// empty one.
void runMigration(const QString& domain = current) {
    RenameMigration::run(platform::Places::fromEnvironment(), domain, RenameMigration::formerDomains());
}

void writeFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the migration reads it.
    std::ofstream(path) << text;
}

}  // namespace

class RenameMigrationTest : public test::HomeTest {};

TEST_F(RenameMigrationTest, FirstFormerDomainWinsAndCurrentValuesStay) {
    Defaults(oldPlinto).setValue("holdCleaned", true);
    Defaults(oldSorbeta).setValue("holdCleaned", false);
    Defaults(oldPlinto).setValue("soundEffects", false);
    Defaults(current).setValue("soundEffects", true);
    Defaults(oldPlinto).setValue("AppleLanguages", QStringList{"ar"});
    Defaults(oldPlinto).setValue("careSettings", QByteArray(R"({"lowSpaceAlert":true})"));
    // Not a key the migration carries over, so it stays behind (see the check on "unrelated"
    // below).
    Defaults(oldPlinto).setValue("unrelated", 5);

    runMigration();

    Defaults now(current);
    // oldPlinto holds true and oldSorbeta holds false, so reading false shows that formerDomains()
    // lists oldSorbeta ahead of oldPlinto.
    ASSERT_EQ(now.optionalBool("holdCleaned"), false);  // first former domain in order wins
    EXPECT_EQ(now.optionalBool("soundEffects"), true);  // already present: kept
    EXPECT_EQ(now.stringList("AppleLanguages"), QStringList{"ar"});
    EXPECT_EQ(now.value("careSettings").toByteArray(), QByteArray(R"({"lowSpaceAlert":true})"));
    EXPECT_FALSE(now.contains("unrelated"));
    EXPECT_FALSE(now.contains("accessGuideDone"));  // in no domain: left unset
    EXPECT_TRUE(now.boolValue("migratedFromOldName"));
}

TEST_F(RenameMigrationTest, AChosenLanguageStoredAsABareTextIsKept) {
    // How the INI format keeps a string list of one, as a former build wrote it.
    writeFile(Defaults(oldPlinto).filePath().toStdString(), "[General]\nAppleLanguages=ja\n");
    runMigration();
    // The bare "ja" must come back as a one-element list for chosenLanguage to return it.
    EXPECT_EQ(AppSettings(Defaults(current)).chosenLanguage(), QStringLiteral("ja"));
}

TEST_F(RenameMigrationTest, RunsOnlyOnce) {
    // The first run sets the flag; the second must then leave the newly added value and the Plinto
    // folder untouched.
    runMigration();
    EXPECT_TRUE(Defaults(current).boolValue("migratedFromOldName"));
    Defaults(oldSorbeta).setValue("holdCleaned", true);
    writeFile(places().dataHome / "Plinto/history.json", "[]");

    runMigration();

    EXPECT_FALSE(Defaults(current).contains("holdCleaned"));
    EXPECT_TRUE(fs::exists(places().dataHome / "Plinto/history.json"));
    EXPECT_FALSE(fs::exists(places().dataHome / "Sorbeta"));
}

TEST_F(RenameMigrationTest, FormerDomainEqualToCurrentIsIgnoredAndEmptyDomainReadsBoth) {
    Defaults(oldSorbeta).setValue("holdCleaned", true);
    // Run with oldSorbeta as the current domain: it is no source for itself, and its value stays.
    runMigration(oldSorbeta);
    EXPECT_EQ(Defaults(oldSorbeta).optionalBool("holdCleaned"), true);

    // No identifier at all: the empty domain equals no former one.
    Defaults(oldPlinto).setValue("soundEffects", false);
    // With an empty domain, holdCleaned comes from oldSorbeta and soundEffects from oldPlinto, the
    // only domain that has it.
    runMigration(QString());
    EXPECT_EQ(Defaults(QString()).optionalBool("holdCleaned"), true);
    EXPECT_EQ(Defaults(QString()).optionalBool("soundEffects"), false);
}

TEST_F(RenameMigrationTest, OnlyFormerFolderIsMoved) {
    const fs::path support = places().dataHome;
    writeFile(support / "Plinto/history.json", "[1]");
    writeFile(support / "Plinto/Holding/ABC/manifest.json", "{}");

    runMigration();

    EXPECT_FALSE(fs::exists(support / "Plinto"));
    EXPECT_TRUE(fs::exists(support / "Sorbeta/history.json"));
    EXPECT_TRUE(fs::exists(support / "Sorbeta/Holding/ABC/manifest.json"));
}

TEST_F(RenameMigrationTest, FoldersAreNeverMergedOrReplaced) {
    const fs::path support = places().dataHome;
    writeFile(support / "Plinto/history.json", "old");
    writeFile(support / "Sorbeta/history.json", "new");
    // With both folders present, neither is merged or replaced, yet the run still sets the flag.
    runMigration();
    EXPECT_TRUE(fs::exists(support / "Plinto/history.json"));
    std::ifstream in(support / "Sorbeta/history.json");
    // operator>> reads one whitespace-delimited word, which is all of "new".
    std::string text;
    in >> text;
    EXPECT_EQ(text, "new");
    EXPECT_TRUE(Defaults(current).boolValue("migratedFromOldName"));
}

TEST_F(RenameMigrationTest, ExistingItemAtNewNameEvenADanglingLinkBlocksTheMove) {
    const fs::path support = places().dataHome;
    writeFile(support / "Plinto/history.json", "old");
    // fs::exists follows the link and reports false for it, yet the move must still be blocked.
    fs::create_symlink(support / "nowhere", support / "Sorbeta");
    runMigration();
    EXPECT_TRUE(fs::exists(support / "Plinto/history.json"));
    EXPECT_TRUE(fs::is_symlink(support / "Sorbeta"));
}

TEST_F(RenameMigrationTest, FailedMoveIsNotRetried) {
    if (!test::permissionsEnforced()) GTEST_SKIP() << "permissions not enforced";
    const fs::path support = places().dataHome;
    writeFile(support / "Plinto/history.json", "old");
    // With only read and execute left on dataHome, no entry in it can be renamed, so the move
    // fails.
    fs::permissions(support, fs::perms::owner_read | fs::perms::owner_exec);
    runMigration();
    // Write access is restored before the checks so that later steps and cleanup can change the
    // folder.
    fs::permissions(support, fs::perms::owner_all);
    EXPECT_TRUE(fs::exists(support / "Plinto"));
    EXPECT_TRUE(Defaults(current).boolValue("migratedFromOldName"));
    // The flag was set despite the failure, so this run does not try the move again.
    runMigration();
    EXPECT_TRUE(fs::exists(support / "Plinto"));
    EXPECT_FALSE(fs::exists(support / "Sorbeta"));
}

// Only a folder is the former data folder: a stray file of that name moved
// into place would leave no room for the history and the holding area.
TEST_F(RenameMigrationTest, AFileOfTheFormerNameIsNotMadeTheDataFolder) {
    const fs::path support = places().dataHome;
    // A regular file named like the former folder must not be moved in as the data folder.
    writeFile(support / "Plinto", "not a folder");
    runMigration();
    EXPECT_TRUE(fs::is_regular_file(support / "Plinto"));
    EXPECT_FALSE(fs::exists(support / "Sorbeta"));
    EXPECT_TRUE(Defaults(current).boolValue("migratedFromOldName"));

    // A link to the former folder still carries it over.
    const fs::path elsewhere = outside() / "PlintoData";
    writeFile(elsewhere / "history.json", "[1]");
    fs::remove(support / "Plinto");
    fs::create_directory_symlink(elsewhere, support / "Plinto");
    // Clearing the flag lets the migration run again, this time over a link that points to a real
    // folder.
    Defaults(current).remove("migratedFromOldName");
    runMigration();
    EXPECT_TRUE(fs::exists(support / "Sorbeta/history.json"));
}
