/*
 * Tests recording and reading the disk history: each call to record() takes one DiskSnapshot and a
 * time zone, merges it into what load() reads from history.json in the app data folder, keeps one
 * snapshot per local day and at most 400, writes the file and returns the new list. A file that
 * cannot be read, whether broken JSON, a wrong field, no permission or a special file, loads as
 * empty. On the next record() that file is moved aside under a name starting
 * "history.unreadable-", which asideFiles counts. Other cases check the byte limit on the file,
 * exact JSON text, and round trips of large lists and odd path names.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QFile>
#include <fstream>
#include <sstream>

#include "FileTree.h"
#include "TestEnvironment.h"
#include "model/history/History.h"
#include "platform/Places.h"

namespace sorbeta {
namespace {
namespace fs = std::filesystem;

// Converts to UTC so dates compare equal to what load() gives back, whatever zone the text was
// parsed in.
QDateTime at(const char* isoUtc) { return QDateTime::fromString(QString::fromLatin1(isoUtc), Qt::ISODate).toUTC(); }

// Every snapshot shares total 1000, categories and one part; the chosen free value is the marker
// the tests use to tell which snapshot survived a merge.
DiskSnapshot snapshot(const char* isoUtc, int64_t free = 500) {
    DiskSnapshot s;
    s.date = at(isoUtc);
    s.total = 1000;
    s.free = free;
    s.categories = {{"media", 7}, {"code", 9}};
    s.parts = {{"/home/u/Movies", 30'000'000}};
    s.partCategory = {{"/home/u/Movies", "media"}};
    return s;
}

// Binary mode keeps the bytes as they are, so the file can be compared with an exact expected
// text.
std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Creates the parent folders first, so a history can be planted before the store has ever written
// one.
void writeAll(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Looks only at direct children of the folder; each set-aside file counts once.
std::vector<fs::path> asideFiles(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with("history.unreadable-")) found.push_back(entry.path());
    return found;
}

class HistoryTest : public test::HomeTest {
protected:
    HistoryStore store() const { return HistoryStore{places().appDataFolder() / "history.json"}; }
    // A fixed UTC+8 offset with no daylight saving, so the local day changes exactly at 16:00 UTC.
    const QTimeZone shanghai{8 * 3600};
};

TEST_F(HistoryTest, FirstRecordCreatesTheFolderAndACompactFile) {
    EXPECT_TRUE(store().load().empty());
    EXPECT_TRUE(HistoryStore::standard(places()).url.string().ends_with("Sorbeta/history.json"));

    DiskSnapshot s = snapshot("2024-03-01T10:00:00Z");
    s.date = s.date.addMSecs(750);  // fractions are cut, not rounded
    const auto list = store().record(s, shanghai);
    ASSERT_EQ(list.size(), 1u);
    // The returned list keeps the 750 ms, but the file holds whole seconds, so the reload below
    // compares against the plain 10:00:00 time.
    EXPECT_EQ(list[0], s);  // the caller gets what it recorded
    // Keys inside each map come out sorted (code before media), slashes are escaped as "\/", and
    // no spaces are written.
    EXPECT_EQ(readAll(store().url),
              "[{\"date\":\"2024-03-01T10:00:00Z\",\"total\":1000,\"free\":500,"
              "\"categories\":{\"code\":9,\"media\":7},"
              "\"parts\":{\"\\/home\\/u\\/Movies\":30000000},"
              "\"partCategory\":{\"\\/home\\/u\\/Movies\":\"media\"}}]");
    const auto loaded = store().load();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].date, at("2024-03-01T10:00:00Z"));
    EXPECT_EQ(loaded[0].parts, s.parts);
    EXPECT_EQ(loaded[0].partCategory, s.partCategory);
}

TEST_F(HistoryTest, OneSnapshotPerDayOfTheGivenZoneAndAtMost400) {
    // 23:55 and 00:05 Shanghai time fall on two days; a later scan replaces its day.
    store().record(snapshot("2024-03-01T15:55:00Z", 1), shanghai);
    // 16:05 UTC is 00:05 on 2 March in UTC+8, a new day; 23:00 UTC is 07:00 on that same day, so
    // free 3 replaces free 2.
    store().record(snapshot("2024-03-01T16:05:00Z", 2), shanghai);
    auto list = store().record(snapshot("2024-03-01T23:00:00Z", 3), shanghai);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].free, 1);
    EXPECT_EQ(list[1].free, 3);
    EXPECT_EQ(store().load(), list);

    std::vector<DiskSnapshot> many;
    for (int day = 0; day < 400; ++day) {
        DiskSnapshot s = snapshot("2020-01-01T12:00:00Z", day);
        s.date = s.date.addDays(day);
        many.push_back(s);
    }
    // Writes 400 days straight through encode, bypassing record(), so the file starts full; the
    // new day makes 401 and the day with free 0 is dropped.
    writeAll(store().url, HistoryFile::encode(many));
    list = store().record(snapshot("2021-06-01T12:00:00Z", 999), shanghai);
    ASSERT_EQ(list.size(), 400u);
    EXPECT_EQ(list.front().free, 1);  // the oldest went
    EXPECT_EQ(list.back().free, 999);
    EXPECT_EQ(store().load().size(), 400u);
}

TEST_F(HistoryTest, AScanThatCouldNotMeasureTheDiskKeepsTheDaysGoodSnapshot) {
    store().record(snapshot("2024-03-01T10:00:00Z", 400), shanghai);
    // Total 0 marks a scan that could not measure the disk; record() keeps the earlier snapshot of
    // that day instead of replacing it.
    DiskSnapshot unmeasured = snapshot("2024-03-01T11:00:00Z", 0);
    unmeasured.total = 0;
    const auto list = store().record(unmeasured, shanghai);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].free, 400);
    EXPECT_EQ(store().load(), list);
}

TEST_F(HistoryTest, ReadingSortsStablyAndIgnoresUnknownKeys) {
    // Two elements share 2 March; after loading, the one written first (free 2) stays ahead of
    // free 3, and the "extra" key is skipped.
    writeAll(store().url,
             "[{\"date\":\"2024-03-02T00:00:00Z\",\"total\":1,\"free\":2,\"categories\":{},\"parts\":{},"
             "\"partCategory\":{},\"extra\":[1,2]},"
             "{\"date\":\"2024-03-01T00:00:00Z\",\"total\":1,\"free\":1,\"categories\":{},\"parts\":{\"/a/b\":3},"
             "\"partCategory\":{\"/a/b\":\"x\"}},"
             "{\"date\":\"2024-03-02T00:00:00Z\",\"total\":1,\"free\":3,\"categories\":{},\"parts\":{},"
             "\"partCategory\":{}}]");
    const auto list = store().load();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].free, 1);
    EXPECT_EQ(list[1].free, 2);
    EXPECT_EQ(list[2].free, 3);
    EXPECT_EQ(list[0].parts.at("/a/b"), 3);
}

TEST_F(HistoryTest, BrokenFilesReadEmpty) {
    const std::string good =
        "{\"date\":\"2024-03-01T00:00:00Z\",\"total\":1,\"free\":1,\"categories\":{\"a\":1},\"parts\":{},"
        "\"partCategory\":{}}";
    // Each text is wrong in one way: empty, not JSON, an object, an element without partCategory,
    // a bare number, fractional seconds, no "T" or zone, month 13, a numeric date, a fractional,
    // too large or quoted total, categories as an array, a null count, and a number as a category
    // name; any one bad element empties the whole load.
    const std::string cases[] = {
        "",
        "not json",
        "{}",
        "[" + good + ",{\"date\":\"2024-03-02T00:00:00Z\",\"total\":1,\"free\":1,\"categories\":{},\"parts\":{}}]",
        "[" + good + ",3]",
        "[{\"date\":\"2024-03-01T00:00:00.5Z\",\"total\":1,\"free\":1,\"categories\":{},\"parts\":{},\"partCategory\":{"
        "}}]",
        "[{\"date\":\"2024-03-01 "
        "00:00:00\",\"total\":1,\"free\":1,\"categories\":{},\"parts\":{},\"partCategory\":{}}]",
        "[{\"date\":\"2024-13-01T00:00:00Z\",\"total\":1,\"free\":1,\"categories\":{},\"parts\":{},\"partCategory\":{}}"
        "]",
        "[{\"date\":1,\"total\":1,\"free\":1,\"categories\":{},\"parts\":{},\"partCategory\":{}}]",
        "[{\"date\":\"2024-03-01T00:00:00Z\",\"total\":1.5,\"free\":1,\"categories\":{},\"parts\":{},\"partCategory\":{"
        "}}]",
        "[{\"date\":\"2024-03-01T00:00:00Z\",\"total\":1e30,\"free\":1,\"categories\":{},\"parts\":{},\"partCategory\":"
        "{}}]",
        "[{\"date\":\"2024-03-01T00:00:00Z\",\"total\":\"1\",\"free\":1,\"categories\":{},\"parts\":{},"
        "\"partCategory\":{}}]",
        "[{\"date\":\"2024-03-01T00:00:00Z\",\"total\":1,\"free\":1,\"categories\":[],\"parts\":{},\"partCategory\":{}}"
        "]",
        "[{\"date\":\"2024-03-01T00:00:00Z\",\"total\":1,\"free\":1,\"categories\":{\"a\":null},\"parts\":{},"
        "\"partCategory\":{}}]",
        "[{\"date\":\"2024-03-01T00:00:00Z\",\"total\":1,\"free\":1,\"categories\":{},\"parts\":{},\"partCategory\":{"
        "\"p\":2}}]",
    };
    for (const std::string& text : cases) {
        writeAll(store().url, text);
        EXPECT_TRUE(store().load().empty()) << text;
    }
    writeAll(store().url, "[" + good + "]");
    EXPECT_EQ(store().load().size(), 1u);
    // The largest int64 total loads exactly, and a negative free is still accepted.
    writeAll(store().url,
             "[{\"date\":\"2024-03-01T00:00:00Z\",\"total\":9223372036854775807,\"free\":-1,"
             "\"categories\":{},\"parts\":{},\"partCategory\":{}}]");
    ASSERT_EQ(store().load().size(), 1u);
    EXPECT_EQ(store().load()[0].total, INT64_MAX);
}

TEST_F(HistoryTest, AnUnreadableHistoryIsSetAsideNeverOverwritten) {
    const std::string hostile = "[{\"date\":\"2024-03-01T00:00:00Z\",\"total\":\"oops\"}]";
    writeAll(store().url, hostile);
    // The unreadable content is not merged: the new list holds only the new day, and the old file
    // is moved aside byte for byte.
    auto list = store().record(snapshot("2024-03-05T12:00:00Z"), shanghai);
    ASSERT_EQ(list.size(), 1u);
    const auto aside = asideFiles(store().url.parent_path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readAll(aside[0]), hostile);
    EXPECT_EQ(store().load().size(), 1u);

    // A second broken file the same second gets a name of its own.
    writeAll(store().url, "garbage");
    // The second set-aside happens within the same second as the first and must not reuse its
    // name.
    store().record(snapshot("2024-03-06T12:00:00Z"), shanghai);
    EXPECT_EQ(asideFiles(store().url.parent_path()).size(), 2u);

    // A readable file is simply rewritten.
    store().record(snapshot("2024-03-07T12:00:00Z"), shanghai);
    // A readable file is merged, not set aside: the 6 and 7 March days give two snapshots.
    EXPECT_EQ(asideFiles(store().url.parent_path()).size(), 2u);
    EXPECT_EQ(store().load().size(), 2u);
}

TEST_F(HistoryTest, WhenSettingAsideFailsTheFileStaysAsItWas) {
    if (!test::permissionsEnforced()) GTEST_SKIP() << "file permissions are not enforced";
    writeAll(store().url, "garbage");
    const fs::path folder = store().url.parent_path();
    ::chmod(folder.c_str(), 0500);
    // With the folder read-only, the file can be neither moved nor replaced; record() still
    // returns the one-day list, and permissions are restored right after so later steps can write.
    const auto list = store().record(snapshot("2024-03-05T12:00:00Z"), shanghai);
    ::chmod(folder.c_str(), 0700);
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(readAll(store().url), "garbage");

    // An unreadable file (no read permission) is kept aside too.
    ::chmod(store().url.c_str(), 0);
    // With mode 0 the history cannot be read, so it is set aside; its read permission is restored
    // first so readAll can check the bytes.
    store().record(snapshot("2024-03-05T12:00:00Z"), shanghai);
    ASSERT_EQ(asideFiles(folder).size(), 1u);
    ::chmod(asideFiles(folder)[0].c_str(), 0600);
    EXPECT_EQ(readAll(asideFiles(folder)[0]), "garbage");
}

TEST_F(HistoryTest, APipeADeviceOrAHugeFileInItsPlaceCostsNothing) {
    const fs::path folder = store().url.parent_path();
    fs::create_directories(folder);
    // A pipe no one writes to would block a plain read for ever.
    ASSERT_EQ(::mkfifo(store().url.c_str(), 0600), 0);
    EXPECT_TRUE(store().load().empty());
    store().record(snapshot("2024-03-05T12:00:00Z"), shanghai);
    ASSERT_EQ(asideFiles(folder).size(), 1u);
    EXPECT_TRUE(fs::is_fifo(asideFiles(folder)[0]));
    EXPECT_EQ(store().load().size(), 1u);

    // A link to an endless device is not followed.
    fs::remove(store().url);
    // load() must not follow the link and read from the device.
    fs::create_symlink("/dev/zero", store().url);
    EXPECT_TRUE(store().load().empty());

    // A sparse file of 3 GiB is refused by its size, not read.
    fs::remove(store().url);
    { std::ofstream(store().url, std::ios::binary).put('['); }
    // The file is one "[" and then zeros up to 3 GiB; load() rejects it by its size.
    fs::resize_file(store().url, std::uintmax_t(3) << 30);
    EXPECT_TRUE(store().load().empty());
    fs::remove(store().url);
}

TEST_F(HistoryTest, ASnapshotWhoseDateTheFileCannotHoldWritesNothing) {
    store().record(snapshot("2024-03-05T12:00:00Z"), shanghai);
    const std::string before = readAll(store().url);
    // Both a null QDateTime and one in year 10000 are tried; either way the file keeps its one-day
    // text and nothing is set aside.
    for (const QDateTime& date : {QDateTime(), QDateTime(QDate(10000, 1, 2), QTime(0, 0), Qt::UTC)}) {
        DiskSnapshot odd = snapshot("2024-03-06T12:00:00Z");
        odd.date = date;
        // The caller still gets the new list; the file keeps its readable history.
        EXPECT_EQ(store().record(odd, shanghai).size(), 2u);
        EXPECT_EQ(readAll(store().url), before);
        EXPECT_EQ(store().load().size(), 1u);
    }
    EXPECT_TRUE(asideFiles(store().url.parent_path()).empty());
}

TEST_F(HistoryTest, TenThousandElementsAndOddNamesRoundTrip) {
    std::vector<DiskSnapshot> many;
    // 10,000 days from 1990, each with a path holding CJK text, quotes, a backslash and a tab,
    // must load back equal; record() then trims the list to the newest 400.
    for (int i = 0; i < 10'000; ++i) {
        DiskSnapshot s = snapshot("1990-01-01T00:00:00Z", i);
        s.date = s.date.addDays(i);
        s.parts = {{"/h/中文 \"q\"\\ \t", 1}};
        s.partCategory = {{"/h/中文 \"q\"\\ \t", "media"}};
        many.push_back(s);
    }
    writeAll(store().url, HistoryFile::encode(many));
    const auto loaded = store().load();
    ASSERT_EQ(loaded.size(), 10'000u);
    EXPECT_EQ(loaded, many);
    EXPECT_EQ(store().record(snapshot("2024-03-05T12:00:00Z"), shanghai).size(), 400u);
    EXPECT_TRUE(asideFiles(store().url.parent_path()).empty());
}

// A data folder whose name is not UTF-8 ("données" written in Latin-1) is
// written to and read from by its own bytes, never by a name that only
// reads the same.
TEST_F(HistoryTest, ADataFolderWhoseNameIsNotUtf8KeepsItsHistory) {
    // The folder name holds the single byte 0xE9, which is not valid UTF-8 on its own.
    const HistoryStore odd{home() / "donn\xe9\x65s" / "history.json"};
    odd.record(snapshot("2024-03-01T10:00:00Z"), shanghai);
    odd.record(snapshot("2024-03-02T10:00:00Z"), shanghai);
    EXPECT_EQ(odd.load().size(), 2u);
    // A path that swapped that byte for the bytes of the Unicode replacement character would show
    // the name was re-encoded on the way.
    EXPECT_FALSE(fs::exists(home() / "donn\xef\xbf\xbd\x65s"));
}

// A history whose folders list grows (many large items at the top of the
// category folders) must never outgrow what the reader accepts: that file
// would be set aside whole on the next scan, every day with it.
TEST_F(HistoryTest, AHistoryTooLargeToReadBackLosesItsOldestDaysNotAll) {
    HistoryStore small = store();
    std::vector<DiskSnapshot> days;
    for (int i = 0; i < 30; ++i) {
        DiskSnapshot s = snapshot("2024-01-01T12:00:00Z", i);
        s.date = s.date.addDays(i);
        for (int p = 0; p < 40; ++p) {
            const std::string path = "/home/u/Pictures/IMG_" + std::to_string(p) + ".CR3";
            s.parts[path] = 25'000'000;
            s.partCategory[path] = "media";
        }
        days.push_back(s);
    }
    // With maxBytes at twenty one-day encodings, all 30 days are already too large to read back,
    // while 19 days fit.
    const std::size_t oneDay = HistoryFile::encode({days[0]}).size();
    small.maxBytes = oneDay * 20;
    writeAll(small.url, HistoryFile::encode(days));
    ASSERT_TRUE(small.load().empty());  // already too large to read: set aside, as before

    DiskSnapshot today = days.back();
    today.date = today.date.addDays(1);
    // The oversized file reads as empty, so the list restarts from today alone and the old file is
    // set aside.
    ASSERT_EQ(small.record(today, shanghai).size(), 1u);
    EXPECT_EQ(asideFiles(small.url.parent_path()).size(), 1u);

    // From a readable file that one more day would push over the limit.
    fs::remove(asideFiles(small.url.parent_path())[0]);
    const std::vector<DiskSnapshot> nineteen(days.begin(), days.begin() + 19);
    writeAll(small.url, HistoryFile::encode(nineteen));
    ASSERT_EQ(small.load().size(), 19u);
    // Records days 19 to 24 in turn; each time the file would pass maxBytes, the oldest days are
    // dropped until it fits, so days[24] is last and days[0] is gone.
    for (int step = 19; step < 25; ++step) small.record(days[std::size_t(step) % days.size()], shanghai);
    const auto kept = small.load();
    EXPECT_TRUE(asideFiles(small.url.parent_path()).empty());
    ASSERT_GE(kept.size(), 18u);
    EXPECT_LE(fs::file_size(small.url), small.maxBytes);
    EXPECT_EQ(kept.back().date, days[24].date);  // the newest stays, the oldest went
    EXPECT_GT(kept.front().date, days[0].date);

    // A single day larger than the limit writes nothing over a good file.
    const std::string before = readAll(small.url);
    DiskSnapshot huge = today;
    // 2000 parts with names of about 200 characters make one day alone larger than maxBytes, so
    // record() leaves the existing file untouched.
    for (int p = 0; p < 2000; ++p) huge.parts["/home/u/" + std::string(200, 'x') + std::to_string(p)] = 1;
    ASSERT_GT(HistoryFile::encode({huge}).size(), small.maxBytes);
    small.record(huge, shanghai);
    EXPECT_TRUE(readAll(small.url) == before);
}

}  // namespace
}  // namespace sorbeta
