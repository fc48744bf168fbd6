/*
 * Exercises the file-backed cookie store through a fixture that gives each test a fresh temporary
 * folder, a database path inside it and a store opened on that path, plus a helper that reads a
 * host's whole cookie text into a 7500-byte buffer. The tests check the order and replacement of
 * values, keying by host, name trimming, whether the text fits the buffer, file permissions and
 * failure to open. They also run writers from threads, a second store and a forked process on one
 * file at once. A last test confirms the file survives a writer killed in the middle of its
 * writes.
 */
#include "platform/cookie_store/sqlite_cookie_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/temporary_folder.h"

namespace zorvik {
namespace {

// Members initialise in declaration order, so m_folder exists before m_file is built from it, and
// m_store is opened on m_file; reordering them would read an unconstructed member.
class SqliteCookieStoreTest : public ::testing::Test {
protected:
    // The whole text kept for a key; nullopt when the read fails.
    std::optional<std::string> read(CookieStore& store, std::string_view key) {
        std::array<char, 7500> buffer{};
        if (!store.readCookies(key, buffer)) {
            return std::nullopt;
        }
        // The string stops at the first zero byte, so this relies on the store terminating the
        // text, as the fit test below checks.
        return std::string(buffer.data());
    }

    test::TemporaryFolder m_folder;
    std::filesystem::path m_file = m_folder.path() / "cookies.sqlite";
    SqliteCookieStore m_store{m_file};
};

// A rewritten name keeps its first position, and names differing only in case are separate
// cookies: a=3 stays first while A=4 is appended.
TEST_F(SqliteCookieStoreTest, KeepsTheOrderOfFirstWritesAndReplacesValuesInPlace) {
    EXPECT_EQ(read(m_store, "http://a.b"), std::nullopt);
    EXPECT_TRUE(m_store.writeCookie("http://a.b", "a", "1"));
    EXPECT_TRUE(m_store.writeCookie("http://a.b", "b", "2"));
    EXPECT_TRUE(m_store.writeCookie("http://a.b", "a", "3"));
    EXPECT_TRUE(m_store.writeCookie("http://a.b", "A", "4"));  // names keep their case
    EXPECT_EQ(read(m_store, "http://a.b"), "a=3; b=2; A=4");
}

TEST_F(SqliteCookieStoreTest, KeysByHostWhateverTheSchemeCaseAndPort) {
    ASSERT_TRUE(m_store.writeCookie("https://Forum.A.B:8443/x", "s", "1"));
    ASSERT_TRUE(m_store.writeCookie("forum.a.b", "t", "2"));
    EXPECT_EQ(read(m_store, "http://forum.a.b"), "s=1; t=2");
    EXPECT_EQ(read(m_store, "http://a.b"), std::nullopt);
    EXPECT_EQ(read(m_store, "http://other.a.b"), std::nullopt);
    // A key with nothing after the scheme has no host to key by, so the write is refused.
    EXPECT_FALSE(m_store.writeCookie("http://", "n", "v"));
}

TEST_F(SqliteCookieStoreTest, TrimsNamesIgnoresEmptyOnesAndKeepsValuesAsGiven) {
    EXPECT_TRUE(m_store.writeCookie("http://a.b", " b", "2"));
    // The tab is trimmed here as well, so this names the same cookie b and replaces its value in
    // place; the blanks around the value are kept.
    EXPECT_TRUE(m_store.writeCookie("http://a.b", "\tb ", " 3 "));
    // A name that trims to nothing is refused, like the empty name.
    EXPECT_FALSE(m_store.writeCookie("http://a.b", " ", "x"));
    EXPECT_FALSE(m_store.writeCookie("http://a.b", "", "x"));
    // A value holding a quote, semicolons and SQL text is stored and read back unchanged, and the
    // table still answers afterwards.
    EXPECT_TRUE(m_store.writeCookie("http://a.b", "\xD6\xD0", "\xCE\xC4'; DROP TABLE cookies;--"));
    EXPECT_TRUE(m_store.writeCookie("http://a.b", "e", ""));
    EXPECT_EQ(read(m_store, "http://a.b"), "b= 3 ; \xD6\xD0=\xCE\xC4'; DROP TABLE cookies;--; e=");
}

TEST_F(SqliteCookieStoreTest, ReadsOnlyWhenTheTextAndItsZeroByteFit) {
    // name=value is 10 bytes, so 11 holds it with its zero byte and 10 does not.
    ASSERT_TRUE(m_store.writeCookie("http://a.b", "name", "value"));  // 10 bytes
    std::array<char, 11> exact{};
    EXPECT_TRUE(m_store.readCookies("http://a.b", exact));
    EXPECT_EQ(std::string(exact.data()), "name=value");
    std::array<char, 10> tooSmall{};
    EXPECT_FALSE(m_store.readCookies("http://a.b", tooSmall));
}

TEST_F(SqliteCookieStoreTest, MakesAPrivateFolderAndFileOnFirstUseOnly) {
    const std::filesystem::path folder = m_folder.path() / "data" / "zorvik-search";
    SqliteCookieStore store(folder / "cookies.sqlite");
    // Constructing the store creates nothing on disk; the folders and file appear only with the
    // first write.
    EXPECT_FALSE(std::filesystem::exists(folder));
    ASSERT_TRUE(store.writeCookie("http://a.b", "a", "1"));
    // Both missing folder levels are made owner-only (0700), and the database and its write-ahead
    // log file owner read-write (0600).
    EXPECT_EQ(test::PermissionBits(m_folder.path() / "data"), 0700u);
    EXPECT_EQ(test::PermissionBits(folder), 0700u);
    EXPECT_EQ(test::PermissionBits(folder / "cookies.sqlite"), 0600u);
    EXPECT_EQ(test::PermissionBits(folder / "cookies.sqlite-wal"), 0600u);
}

// Three paths that cannot hold a database: one under a regular file, a file of non-database bytes,
// and an empty path; writes to each fail.
TEST_F(SqliteCookieStoreTest, FailsEveryCallWhenTheFileCannotBeMade) {
    std::ofstream(m_folder.path() / "plain-file") << "x";
    SqliteCookieStore blocked(m_folder.path() / "plain-file" / "cookies.sqlite");
    EXPECT_FALSE(blocked.writeCookie("http://a.b", "a", "1"));
    EXPECT_EQ(read(blocked, "http://a.b"), std::nullopt);
    std::ofstream(m_folder.path() / "garbage.sqlite") << std::string(4096, 'x');
    SqliteCookieStore garbage(m_folder.path() / "garbage.sqlite");
    EXPECT_FALSE(garbage.writeCookie("http://a.b", "a", "1"));
    SqliteCookieStore nowhere{std::filesystem::path()};
    EXPECT_FALSE(nowhere.writeCookie("http://a.b", "a", "1"));
    EXPECT_EQ(read(nowhere, "http://a.b"), std::nullopt);
}

// Writes `count` cookies named prefix + i under the host.
void writeMany(CookieStore& store, const std::string& host, const std::string& prefix, int count) {
    for (int i = 0; i < count; ++i) {
        EXPECT_TRUE(store.writeCookie("http://" + host, prefix + std::to_string(i), "v"));
    }
}

// Counts pairs by their '=' signs, which works because every name and value written here is free
// of '='.
int cookieCount(const std::string& text) {
    return text.empty() ? 0 : static_cast<int>(std::count(text.begin(), text.end(), '='));
}

// Three threads on the fixture's store, a thread on a second store and a forked child with its own
// store all write to one file at once; each host must end up with all 150 cookies.
TEST_F(SqliteCookieStoreTest, TakesWritesFromSeveralThreadsAndAnotherProcessAtOnce) {
    // The fork comes before any thread starts, so the child is a copy of this single thread only.
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    // The child ends with _exit so that it runs none of the parent's destructors or test teardown;
    // a failed write shows up as exit status 1.
    if (child == 0) {
        SqliteCookieStore store(m_file);
        for (int i = 0; i < 150; ++i) {
            if (!store.writeCookie("http://child.b", "c" + std::to_string(i), "v")) {
                ::_exit(1);
            }
        }
        ::_exit(0);
    }
    SqliteCookieStore second(m_file);
    std::vector<std::thread> writers;
    for (int t = 0; t < 3; ++t) {
        writers.emplace_back(
            [this, t] { writeMany(m_store, "shared.b", "t" + std::to_string(t) + "-", 50); });
    }
    writers.emplace_back([&second] { writeMany(second, "second.b", "s", 150); });
    for (std::thread& writer : writers) {
        writer.join();
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    // A fresh store reads what all the writers left; 150 pairs of at most 9 bytes each, separator
    // included, stay far below 4096.
    SqliteCookieStore reader(m_file);
    std::vector<char> buffer(4096);
    for (const char* host : {"http://child.b", "http://shared.b", "http://second.b"}) {
        ASSERT_TRUE(reader.readCookies(host, buffer)) << host;
        EXPECT_EQ(cookieCount(buffer.data()), 150) << host;
    }
}

// A child writes endlessly, then is killed with SIGKILL at an arbitrary point; the file must still
// pass SQLite's integrity check and keep working.
TEST_F(SqliteCookieStoreTest, AWriterKilledMidwayLeavesAnIntactStore) {
    ASSERT_TRUE(m_store.writeCookie("http://a.b", "before", "1"));
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        SqliteCookieStore store(m_file);
        // i % 500 cycles the names, so later writes replace values instead of growing the host's
        // text without bound.
        for (long i = 0;; ++i) {
            store.writeCookie("http://k.b", "n" + std::to_string(i % 500), std::string(100, 'v'));
        }
    }
    // Let it write for a while, then kill it wherever it is.
    std::vector<char> buffer(100000);
    // 100000 bytes hold all 500 pairs of about 107 bytes each, so a failed read here means the
    // host has no cookies yet rather than an overflow.
    while (!m_store.readCookies("http://k.b", buffer) || cookieCount(buffer.data()) < 200) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);

    // Opened with SQLite directly, so the check covers the file itself rather than the store's
    // view of it.
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(m_file.c_str(), &raw), SQLITE_OK);
    std::string check;
    // integrity_check returns the single row "ok" for a sound database and otherwise rows
    // describing problems, all appended to check.
    sqlite3_exec(
        raw, "PRAGMA integrity_check",
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) += values[0];
            return 0;
        },
        &check, nullptr);
    sqlite3_close(raw);
    EXPECT_EQ(check, "ok");
    // The cookie written before the fork survives, and the store still accepts writes after the
    // kill.
    EXPECT_EQ(read(m_store, "http://a.b"), "before=1");
    EXPECT_TRUE(m_store.writeCookie("http://a.b", "after", "2"));
    EXPECT_EQ(read(m_store, "http://a.b"), "before=1; after=2");
}

}  // namespace
}  // namespace zorvik
