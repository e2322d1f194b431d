/*
 * Holds the key-value preference store to its promises with real files, forked processes and real
 * kills: values survive restarts, damage, full disks and locks, and where the file cannot be used,
 * play goes on in memory and the log says why. One parameterized suite puts the memory and SQLite
 * backends through the same behaviour; the other tests work on prefs.db in a temporary folder of
 * their own. The usual path is to prepare the file, open a store, change it, let it close or be
 * killed, then reopen it and compare entries(). Kills, dropped privileges and file size limits
 * stay in child processes, so the test process itself is unaffected.
 */
#include "platform/SqlitePrefStore.h"

#include "app/TempFolder.h"
#include "engine/Log.h"
#include "platform/PlayerStore.h"
#include "platform/StoreSetAside.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <grp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <random>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::PrefStore;
using platform::SqlitePrefStore;
using Entries = std::map<std::string, PrefStore::Value, std::less<>>;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// A file that cannot be opened reads as an empty string, so comparing with known, non-empty bytes
// also proves that the file exists.
std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, closed at the end of the statement, so the bytes are in the file
// before the next line runs.
void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The log is shared by the whole process, so a watch only sees what was said after it started,
// and only the lines naming its store.
class LogWatch {
public:
    // Remembers how many lines the log already holds; start the watch before opening the store, or
    // what is said on opening is missed.
    explicit LogWatch(const fs::path& store) : store_(store.string()), start_(engine::log().lines().size()) {}
    std::vector<std::string> lines() const {
        std::vector<std::string> found;
        const auto& all = engine::log().lines();
        // Matches the path as a substring, so lines naming a companion such as prefs.db-wal or a
        // copy set aside count as well.
        for (std::size_t i = start_; i < all.size(); ++i)
            if (all[i].find(store_) != std::string::npos) found.push_back(all[i]);
        return found;
    }

private:
    std::string store_;
    std::size_t start_;
};

// Runs `body` in a forked child; any assertion failing there (printed by the child) fails the
// test. As root the child drops to `nobody` first: root ignores folder permissions.
// `finished` (when given) says whether the child exited rather than being killed.
void runInChild(const std::function<void()>& body, bool asUnprivilegedUser = false, int endsBySignal = 0,
                bool* finished = nullptr) {
    // Output still buffered here would be copied by the fork and printed by both processes.
    std::fflush(stdout);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (asUnprivilegedUser && ::geteuid() == 0) {
            // The groups go first, because after setuid the process no longer has the right to
            // change them. Exit code 3 is kept for a failed switch, so the parent can tell it from
            // a failed assertion.
            if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
            ::prctl(PR_SET_DUMPABLE, 1);  // keeps /proc/self readable for the sanitizers
        }
        bool threw = false;
        // An exception must not leave this block: it would unwind into the copy of the test runner
        // that the child inherited.
        try {
            body();
        } catch (const std::exception& e) {
            std::printf("child threw: %s\n", e.what());
            threw = true;
        }
        // _exit flushes no stdio buffers, so the failures are pushed out by hand. It also runs no
        // destructors of the parent's objects, which keeps the child from cleaning up a folder the
        // parent still uses.
        std::fflush(stdout);
        ::_exit(threw || ::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    if (finished) {
        *finished = WIFEXITED(status);
        // With `finished` given, death by any signal is accepted and left to the caller to judge,
        // but a child that did exit must still have exited with 0.
        if (WIFEXITED(status)) {
            EXPECT_EQ(WEXITSTATUS(status), 0);
        }
        return;
    }
    // Here a normal exit is a failure, even with code 0: the body was meant to end in the signal.
    if (endsBySignal) {
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == endsBySignal) << "the child's failures are printed above";
        return;
    }
    ASSERT_TRUE(WIFEXITED(status)) << "child died with signal " << WTERMSIG(status);
    ASSERT_NE(WEXITSTATUS(status), 3) << "could not switch to an unprivileged user";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the child's failures are printed above";
}

void shareWithUnprivilegedUser(const fs::path& folder) {
    // Gives the folder to the same id 65534 that runInChild switches to. It has to happen before
    // the fork's switch, since only root may hand a folder over; for an ordinary user the folder
    // is already its own.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(folder.c_str(), 65534, 65534), 0);
    }
}

void makeDatabase(const fs::path& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    // On success `error` stays null, which the message allows for and sqlite3_free accepts. The
    // EXPECT does not return early, so the handle is closed either way.
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// Values that stress the file format: extremes, empties, non-ASCII, SQL-looking text, a string
// longer than a page, bytes that C strings would cut short.
const Entries& awkwardEntries() {
    // The explicit lengths 10 and 3 carry the embedded NUL bytes into the strings; built from a
    // plain literal they would end at "nul" and "a".
    static const Entries entries{
        {"zero", 0},
        {"minus one", -1},
        {"int min", kMin},
        {"int max", kMax},
        {"empty", std::string()},
        {"unicode", std::string("Mia's ✨ robe à paillettes 👗")},
        {"long", std::string(10000, 'x')},
        {std::string("nul\0inside", 10), std::string("a\0b", 3)},
        {"not utf-8", std::string("\xff\xfe\x80")},
        {"a key with spaces", 7},
        {"it's \"quoted\"", std::string("'); DROP TABLE prefs; --")},
        {"ключ", std::string("значение")},
        {"", std::string("the empty key")},
    };
    return entries;
}

void writeAll(PrefStore& store, const Entries& entries) {
    for (const auto& [key, value] : entries) {
        // Picks the setter by the kind each value holds, so the kinds reach the store along with
        // the values.
        if (auto* number = std::get_if<std::int32_t>(&value))
            store.setInt(key, *number);
        else
            store.setString(key, std::get<std::string>(value));
    }
}

// --- The behaviour every backend shares ---------------------------------------------------------

using StoreFactory = std::function<std::unique_ptr<PrefStore>(const fs::path& folder)>;

class PrefStoreContract : public ::testing::TestWithParam<StoreFactory> {
protected:
    TempFolder folder_;
    // Declared after folder_, so it is created once the folder exists and destroyed before the
    // folder goes.
    std::unique_ptr<PrefStore> store_ = GetParam()(folder_.path());
};

TEST_P(PrefStoreContract, AbsentKeysReadAsTheFallback) {
    EXPECT_FALSE(store_->hasKey("outfit"));
    EXPECT_EQ(store_->getInt("outfit"), 0);
    EXPECT_EQ(store_->getString("outfit"), "");
    EXPECT_EQ(store_->getInt("outfit", -5), -5);
    EXPECT_EQ(store_->getString("outfit", "none"), "none");
    EXPECT_TRUE(store_->entries().empty());
}

TEST_P(PrefStoreContract, EachValueReadsBackExactlyAndOnlyAsItsKind) {
    writeAll(*store_, awkwardEntries());
    for (const auto& [key, value] : awkwardEntries()) {
        SCOPED_TRACE("key: " + key);
        EXPECT_TRUE(store_->hasKey(key));
        if (auto* number = std::get_if<std::int32_t>(&value)) {
            EXPECT_EQ(store_->getInt(key), *number);
            // A key that exists with the other kind reads as the fallback, just like an absent
            // key; there is no conversion between number and text.
            EXPECT_EQ(store_->getString(key, "fallback"), "fallback");
        } else {
            EXPECT_EQ(store_->getString(key), std::get<std::string>(value));
            EXPECT_EQ(store_->getInt(key, 99), 99);
        }
    }
    // The key by key checks above would miss an extra entry or one listed with the wrong kind;
    // comparing the whole map does not.
    EXPECT_EQ(store_->entries(), awkwardEntries());
}

TEST_P(PrefStoreContract, OverwritingReplacesBothValueAndKind) {
    store_->setInt("look", 1);
    store_->setInt("look", 2);
    EXPECT_EQ(store_->getInt("look"), 2);
    store_->setString("look", "gala");
    EXPECT_EQ(store_->getString("look"), "gala");
    EXPECT_EQ(store_->getInt("look", -1), -1);
    store_->setInt("look", 3);
    EXPECT_EQ(store_->getInt("look"), 3);
    EXPECT_EQ(store_->getString("look", "-"), "-");
    // Four writes in both kinds leave one entry, so a change of kind replaces the old value
    // instead of adding a second one beside it.
    EXPECT_EQ(store_->entries().size(), 1u);
}

// The names go by position, so the order of the factories matters. A third backend needs a name of
// its own here, because it would otherwise share "Sqlite" with the second and test names have to
// be unique.
INSTANTIATE_TEST_SUITE_P(
    Backends, PrefStoreContract,
    ::testing::Values(StoreFactory([](const fs::path&) { return std::make_unique<engine::MemoryPrefStore>(); }),
                      StoreFactory([](const fs::path& folder) { return SqlitePrefStore::open(folder / "prefs.db"); })),
    [](const auto& info) { return info.index == 0 ? std::string("Memory") : std::string("Sqlite"); });

// --- The SQLite file ---------------------------------------------------------------------------

class SqlitePrefStoreTest : public ::testing::Test {
protected:
    fs::path storePath() const { return folder_.path() / "prefs.db"; }
    TempFolder folder_;
};

TEST_F(SqlitePrefStoreTest, ValuesAndKindsSurviveRestarts) {
    {
        // Each session has its own block because the store must be closed before the next one
        // opens the file: a second open while the first is live stays in memory. "zero" goes from
        // number to text and back to number over the three sessions.
        SqlitePrefStore store(storePath());
        ASSERT_TRUE(store.isPersistent());
        writeAll(store, awkwardEntries());
        store.setString("zero", "now a string");
    }
    Entries expected = awkwardEntries();
    expected["zero"] = std::string("now a string");
    {
        SqlitePrefStore store(storePath());
        EXPECT_EQ(store.entries(), expected);
        store.setInt("zero", 0);
        store.setInt("second session", 2);
    }
    expected["zero"] = 0;
    expected["second session"] = 2;
    SqlitePrefStore store(storePath());
    EXPECT_EQ(store.entries(), expected);
}

TEST_F(SqlitePrefStoreTest, AnIntegerReadsBackUnchangedAfterRestart) {
    // These are the places where a narrower or unsigned column would show: both ends of the range,
    // the sign change, and the edges of one and two bytes.
    std::vector<std::int32_t> values{kMin, kMin + 1, -65536, -1, 0, 1, 255, 256, 65535, kMax - 1, kMax};
    // The fixed seed gives the same numbers on each run, so a failing key can be looked up again.
    // With the 11 values above, k0 to k10 are the chosen ones and k11 to k210 the random ones.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<std::int32_t> anyInt(kMin, kMax);
    for (int i = 0; i < 200; ++i) values.push_back(anyInt(random));
    {
        SqlitePrefStore store(storePath());
        for (std::size_t i = 0; i < values.size(); ++i) store.setInt("k" + std::to_string(i), values[i]);
    }
    SqlitePrefStore store(storePath());
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string key = "k" + std::to_string(i);
        EXPECT_EQ(store.getInt(key, 12345), values[i]) << key;
        // Asking for text must give the fallback, which shows that the kind came back from the
        // file and not just the digits.
        EXPECT_EQ(store.getString(key, "still an int"), "still an int") << key;
    }
}

// A child process that opens the store, writes, tells the parent over a pipe whether the store
// was saving to disk, then waits to be killed.
class WriterProcess {
public:
    WriterProcess(const fs::path& path, const std::function<void(PrefStore&)>& write) {
        int fds[2];
        if (::pipe(fds) != 0) throw std::runtime_error("pipe failed");
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(fds[0]);
            // The child never returns from this constructor: it either pauses until killed or
            // leaves through _exit.
            try {
                SqlitePrefStore store(path);
                write(store);
                // Sent only after `write` has returned, so once the parent has the byte, each
                // setter call is complete and a kill can follow at once.
                char saved = store.isPersistent() ? 'P' : 'M';
                if (::write(fds[1], &saved, 1) != 1) ::_exit(1);
                // The store is still in scope while the child waits, so its destructor never runs
                // and the kill finds it open, with no clean close behind it.
                for (;;) ::pause();
            } catch (...) {
                ::_exit(1);  // never fall back into the parent's test run
            }
        }
        ::close(fds[1]);
        // The parent has closed its own write end by now, so if the child dies without replying,
        // the read in waitForWrites meets the end of the pipe and returns 0 instead of waiting
        // forever.
        readFd_ = fds[0];
    }
    ~WriterProcess() {
        // Covers a test that stops early at a failed ASSERT: the child would otherwise pause
        // forever and keep hold of the store. After an explicit kill() this call does nothing.
        kill();
        ::close(readFd_);
    }
    // A copy would kill the same child and close the same descriptor a second time.
    WriterProcess(const WriterProcess&) = delete;
    WriterProcess& operator=(const WriterProcess&) = delete;

    // 'P' when the child's writes went to disk, 'M' when they stayed in memory, 0 if it died.
    char waitForWrites() {
        char reply = 0;
        return ::read(readFd_, &reply, 1) == 1 ? reply : 0;
    }
    // Returns whether SIGKILL is what ended it.
    bool kill() {
        // Makes a second call harmless. Without it, the -1 stored below would go to ::kill, where
        // it means every process the user may signal.
        if (pid_ <= 0) return false;
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        // waitpid has reaped the child, so its number may be given to another process and must not
        // be signalled again.
        pid_ = -1;
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

private:
    pid_t pid_ = -1;
    int readFd_ = -1;
};

TEST_F(SqlitePrefStoreTest, AWriteSurvivesTheProcessBeingKilledRightAfterIt) {
    // The rounds share one file, so each writer starts from what the killed one before it left
    // behind, and recovery is tested on top of recovery.
    for (int round = 0; round < 50; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Changes sign and size each round, so a value left from an earlier round cannot pass for
        // the new one: round 2 gives 209458, round 3 gives -314187. The largest, 49 * 104729 =
        // 5131721, is well within 32 bits.
        const std::int32_t coins = (round % 2 ? -1 : 1) * round * 104729;
        const std::string outfit = "look #" + std::to_string(round) + " ✨";
        WriterProcess writer(storePath(), [&](PrefStore& store) {
            store.setInt("coins", coins);
            store.setString("outfit", outfit);
        });
        ASSERT_EQ(writer.waitForWrites(), 'P');
        ASSERT_TRUE(writer.kill());

        SqlitePrefStore store(storePath());
        // The dead process must leave nothing that keeps the store marked as in use, or the next
        // start would be unable to save.
        ASSERT_TRUE(store.isPersistent()) << "the killed process still holds the store";
        EXPECT_EQ(store.getInt("coins"), coins);
        EXPECT_EQ(store.getString("outfit"), outfit);
    }
}

TEST_F(SqlitePrefStoreTest, AStoreOpenInAnotherLiveProcessIsReadButNotWritten) {
    LogWatch log(storePath());
    // The owner is a forked process, so what it logs stays in its own memory and the watch sees
    // only the lines of `second`.
    WriterProcess owner(storePath(), [](PrefStore& store) { store.setInt("coins", 40); });
    ASSERT_EQ(owner.waitForWrites(), 'P');
    {
        SqlitePrefStore second(storePath());
        EXPECT_FALSE(second.isPersistent());
        EXPECT_EQ(second.getInt("coins"), 40);
        second.setInt("coins", 41);
        second.setString("outfit", "memory only");
        EXPECT_EQ(second.getInt("coins"), 41);
        // One line comes from opening and one from the first write; the second write adds none.
        ASSERT_EQ(log.lines().size(), 2u);
        EXPECT_NE(log.lines()[0].find("in use by another running copy"), std::string::npos) << log.lines()[0];
        EXPECT_NE(log.lines()[1].find("nothing can be saved"), std::string::npos) << log.lines()[1];
    }
    owner.kill();
    SqlitePrefStore next(storePath());
    EXPECT_TRUE(next.isPersistent());
    // The owner's 40 is still there, and neither the 41 nor the outfit of the memory-only store
    // has reached the file.
    EXPECT_EQ(next.entries(), (Entries{{"coins", 40}}));
}

TEST_F(SqlitePrefStoreTest, ASecondOpenInTheSameProcessStaysInMemory) {
    LogWatch log(storePath());
    {
        SqlitePrefStore first(storePath());
        first.setInt("level", 3);
        SqlitePrefStore second(storePath());
        EXPECT_FALSE(second.isPersistent());
        EXPECT_EQ(second.getInt("level"), 3);
        second.setInt("level", 99);
        // Written after the second store took a change to the same file, to show that the owner
        // goes on saving undisturbed. On leaving the block `second` is destroyed first, while
        // `first` still owns the file.
        first.setInt("stars", 5);
        EXPECT_TRUE(first.isPersistent());
        EXPECT_EQ(log.lines().size(), 2u);
    }
    SqlitePrefStore reopened(storePath());
    EXPECT_TRUE(reopened.isPersistent());
    // Level is 3, not 99: the second store could read the value but its change stayed its own.
    EXPECT_EQ(reopened.entries(), (Entries{{"level", 3}, {"stars", 5}}));
}

// --- Files that cannot be used -----------------------------------------------------------------

std::vector<fs::path> corruptCopies(const fs::path& folder) {
    std::vector<fs::path> found;
    // Accepts a time stamp and an optional number after it, as in
    // prefs.db.corrupt-20260101-000000-2. The whole name must match, so the -wal and -shm files
    // set aside with a copy are not counted as further copies.
    static const std::regex name(R"(prefs\.db\.corrupt-\d{8}-\d{6}(-\d+)?)");
    for (const auto& entry : fs::directory_iterator(folder))
        if (std::regex_match(entry.path().filename().string(), name)) found.push_back(entry.path());
    return found;
}

struct CorruptCase {
    // Becomes part of the test's name, so it can hold only letters, digits and underscores and
    // must differ from case to case.
    const char* name;
    std::function<void(const fs::path& store)> make;
    Entries kept = {};  // the rows that can still be read
};

std::string randomBytes(std::size_t size) {
    // A fixed seed, so the same garbage is made on each run.
    std::mt19937 random(7);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    return bytes;
}

// A real store of several pages, cut short at `size` bytes (or half its length when 0).
void truncatedStore(const fs::path& path, std::size_t size) {
    {
        // The inner block closes the store before its bytes are read back.
        SqlitePrefStore store(path);
        for (int i = 0; i < 300; ++i) store.setString("key " + std::to_string(i), std::string(40, 'v'));
    }
    std::string bytes = readBytes(path);
    // Proves that the rows have reached the main file and fill more than 16384 bytes, so each cut
    // used below falls inside real data: at 60 within SQLite's 100-byte header, at 4096 after the
    // first page, or at the half.
    ASSERT_GT(bytes.size(), 4 * 4096u);
    writeBytes(path, bytes.substr(0, size ? size : bytes.size() / 2));
}

// The right columns without the store's constraints, so rows it would never write can exist.
const std::string kUncheckedTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind TEXT, int_value INTEGER, text_value TEXT);";

// Takes the folder and path from the plain fixture and adds only the parameter, so these cases run
// under a suite name of their own.
class CorruptStoreTest : public SqlitePrefStoreTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(CorruptStoreTest, IsSetAsideUntouchedAndReplacedByTheRowsThatCanBeRead) {
    GetParam().make(storePath());
    // Taken before the store opens, as the reference for the copy that is set aside.
    const std::string original = readBytes(storePath());
    LogWatch log(storePath());
    {
        SqlitePrefStore store(storePath());
        EXPECT_TRUE(store.isPersistent());
        EXPECT_EQ(store.entries(), GetParam().kept);
        // The replacement must be a working store that saves, not just a readable one; the
        // reopening below checks that this value was kept.
        store.setInt("fresh", 1);
    }
    auto copies = corruptCopies(folder_.path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(readBytes(copies[0]), original);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("was damaged"), std::string::npos) << log.lines()[0];
    EXPECT_NE(log.lines()[0].find(copies[0].string()), std::string::npos) << log.lines()[0];

    Entries expected = GetParam().kept;
    expected["fresh"] = 1;
    SqlitePrefStore reopened(storePath());
    EXPECT_EQ(reopened.entries(), expected);
    // Still one line: the second opening finds nothing to complain about, so the replacement was
    // written sound and is not set aside in its turn.
    EXPECT_EQ(log.lines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, CorruptStoreTest,
    ::testing::Values(
        CorruptCase{"RandomBytes", [](const fs::path& p) { writeBytes(p, randomBytes(8192)); }},
        CorruptCase{"PlainText", [](const fs::path& p) { writeBytes(p, "level=3\nstars=5\n"); }},
        CorruptCase{"CutInsideTheHeader", [](const fs::path& p) { truncatedStore(p, 60); }},
        CorruptCase{"CutAfterTheFirstPage", [](const fs::path& p) { truncatedStore(p, 4096); }},
        CorruptCase{"CutInHalf", [](const fs::path& p) { truncatedStore(p, 0); }},
        CorruptCase{"WrongColumns",
                    [](const fs::path& p) { makeDatabase(p, "CREATE TABLE prefs (key TEXT PRIMARY KEY, value)"); }},
        CorruptCase{"SomeoneElsesDatabase",
                    [](const fs::path& p) { makeDatabase(p, "CREATE TABLE scores (name TEXT, points INTEGER)"); }},
        CorruptCase{"RowWithoutItsValue",
                    [](const fs::path& p) {
                        // Only 'level' is bad: it claims to be a number but has its value in the
                        // text column. That one row makes the store count as damaged, yet the two
                        // good rows beside it are carried over.
                        makeDatabase(p, kUncheckedTable + "INSERT INTO prefs VALUES ('level', 'int', NULL, 'three'),"
                                                          "('a', 'int', 4, NULL), ('z', 'text', NULL, 'kept')");
                    },
                    {{"a", 4}, {"z", std::string("kept")}}},
        CorruptCase{"IntWiderThan32Bits", [](const fs::path& p) {
                        // 1 << 32 is 4294967296, which does not fit the 32-bit values of the
                        // store. Its low 32 bits are all zero, so cutting it down would turn the
                        // coins into 0; the row is left out instead.
                        makeDatabase(p, kUncheckedTable + "INSERT INTO prefs VALUES ('coins', 'int', 1 << 32, NULL),"
                                                          "('stars', 'int', 5, NULL)");
                    },
                    {{"stars", 5}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqlitePrefStoreTest, ACorruptFileTakesItsCompanionsAlong) {
    const std::string main = randomBytes(4096), wal = "not a wal", shm = randomBytes(100);
    // SQLite finds a WAL by the name of its database, so an old one left behind would end up
    // beside the new file. Both companions therefore have to move, each under the copy's name with
    // its own suffix.
    writeBytes(storePath(), main);
    writeBytes(storePath().string() + "-wal", wal);
    writeBytes(storePath().string() + "-shm", shm);
    SqlitePrefStore store(storePath());
    auto copies = corruptCopies(folder_.path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(readBytes(copies[0]), main);
    EXPECT_EQ(readBytes(copies[0].string() + "-wal"), wal);
    EXPECT_EQ(readBytes(copies[0].string() + "-shm"), shm);
    EXPECT_TRUE(store.entries().empty());
}

TEST_F(SqlitePrefStoreTest, ACorruptFileNeverReplacesAnEarlierCopy) {
    // Copies already taken for this second and the next two force the store to pick another name.
    std::vector<std::pair<fs::path, std::string>> earlier;
    // Goes on until three names are taken: this second's and those of the next two, so an opening
    // within that time meets an occupied name.
    for (std::time_t t = std::time(nullptr); earlier.size() < 3; ++t) {
        char stamp[32];
        std::tm local{};
        localtime_r(&t, &local);
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
        earlier.emplace_back(storePath().string() + ".corrupt-" + stamp, "earlier copy " + std::to_string(t));
        writeBytes(earlier.back().first, earlier.back().second);
    }
    writeBytes(storePath(), "garbage");
    SqlitePrefStore store(storePath());

    for (const auto& [path, bytes] : earlier) EXPECT_EQ(readBytes(path), bytes) << path;
    auto copies = corruptCopies(folder_.path());
    // The three earlier copies plus one new one; had the store written over one of them, there
    // would be only three.
    ASSERT_EQ(copies.size(), 4u);
    int holdingGarbage = 0;
    // The comparison counts as 0 or 1, so the sum is the number of copies holding the damaged
    // file.
    for (const auto& copy : copies) holdingGarbage += readBytes(copy) == "garbage";
    EXPECT_EQ(holdingGarbage, 1);
}

// Writes go on in memory; why is said on opening, and that nothing is saved at the first write
// only, to the log and to the player.
void expectMemoryOnly(SqlitePrefStore& store, const LogWatch& log, const char* expectedLine) {
    // `log` must have been started before the store was opened, because the first of the two lines
    // expected below is written on opening.
    int told = 0;
    store.onSaveFailure([&] { ++told; });
    EXPECT_FALSE(store.isPersistent());
    // Five failed writes and a sixth of the other kind: the values follow each change, up to 4 for
    // the last number, while the player is told just once.
    for (int i = 0; i < 5; ++i) store.setInt("tries", i);
    store.setString("outfit", "kept in memory");
    EXPECT_EQ(store.getInt("tries"), 4);
    EXPECT_EQ(store.getString("outfit"), "kept in memory");
    EXPECT_EQ(told, 1);
    // The callback refers to the local `told`, and the store outlives this function, so it is
    // taken off before returning.
    store.onSaveFailure({});
    auto lines = log.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find(expectedLine), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("nothing can be saved"), std::string::npos) << lines[1];
}

TEST_F(SqlitePrefStoreTest, AMissingFolderMeansPlayGoesOnInMemory) {
    const fs::path path = folder_.path() / "no such folder" / "prefs.db";
    LogWatch log(path);
    SqlitePrefStore store(path);
    expectMemoryOnly(store, log, "cannot write");
    // The store does not create the folder on its own.
    EXPECT_FALSE(fs::exists(path.parent_path()));
}

TEST_F(SqlitePrefStoreTest, AReadOnlyFolderMeansPlayGoesOnInMemory) {
    shareWithUnprivilegedUser(folder_.path());
    runInChild([&] {
        // Leaves the owner able to list and enter the folder but not to create files in it. This
        // only has effect for an ordinary user, hence the child without root's rights.
        fs::permissions(folder_.path(), fs::perms::owner_read | fs::perms::owner_exec);
        LogWatch log(storePath());
        SqlitePrefStore store(storePath());
        expectMemoryOnly(store, log, "cannot write");
        EXPECT_FALSE(fs::exists(storePath()));
    }, true);
}

TEST_F(SqlitePrefStoreTest, AReadOnlyFolderStillShowsTheSavedValues) {
    shareWithUnprivilegedUser(folder_.path());
    runInChild([&] {
        {
            // The first session runs while the folder can still be written, so there is something
            // to show once it cannot.
            SqlitePrefStore store(storePath());
            store.setInt("level", 7);
            store.setString("name", "Mia");
        }
        fs::permissions(folder_.path(), fs::perms::owner_read | fs::perms::owner_exec);
        {
            LogWatch log(storePath());
            SqlitePrefStore store(storePath());
            EXPECT_EQ(store.getInt("level"), 7);
            EXPECT_EQ(store.getString("name"), "Mia");
            expectMemoryOnly(store, log, "cannot write");
        }
        fs::permissions(folder_.path(), fs::perms::owner_all);
        SqlitePrefStore store(storePath());
        EXPECT_TRUE(store.isPersistent());
        // "tries" and "outfit", written by expectMemoryOnly, are absent: that store closed while
        // the folder was still read-only, so its changes ended with it.
        EXPECT_EQ(store.entries(), (Entries{{"level", 7}, {"name", std::string("Mia")}}));
    }, true);
}

// --- Saving that fails for a while ----------------------------------------------------------------

TEST_F(SqlitePrefStoreTest, AFullDiskLosesNothingOnceThereIsRoomAgain) {
    // In a child, because the size limit and the ignored signal hold for the whole process, and
    // because the test ends in a kill.
    runInChild([&] {
        SqlitePrefStore store(storePath());
        int told = 0;
        store.onSaveFailure([&] { ++told; });
        // Creates the WAL, whose present size becomes the limit below.
        store.setInt("saved", 1);
        // The file size limit stands in for a full disk: the WAL cannot grow by another frame.
        ::signal(SIGXFSZ, SIG_IGN);
        const auto walSize = static_cast<rlim_t>(fs::file_size(storePath().string() + "-wal"));
        // Only the soft limit is lowered. The hard one stays unlimited, so the process may raise
        // the soft limit again later without special rights.
        rlimit limit{walSize, RLIM_INFINITY};
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
        LogWatch log(storePath());
        for (int i = 1; i <= 3; ++i) store.setInt("while full", i);
        store.setString("outfit", "gala");
        EXPECT_EQ(store.getInt("while full"), 3);
        EXPECT_TRUE(store.hasUnsavedChanges());
        // Four changes could not be saved, yet the player hears of it once and the log gets a
        // single line.
        EXPECT_EQ(told, 1);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find("failed"), std::string::npos) << log.lines()[0];

        limit.rlim_cur = RLIM_INFINITY;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
        // One successful save is enough to bring the earlier changes along: "while full" and
        // "outfit" are not set again, yet both are expected in the file.
        store.setInt("after", 4);
        EXPECT_FALSE(store.hasUnsavedChanges());
        EXPECT_TRUE(engine::log().contains("saving works again"));
        // SIGKILL is the ending the parent expects, so it would hide a failed expectation; in that
        // case the child exits normally, which the parent counts as a failure.
        if (::testing::Test::HasFailure()) ::_exit(1);
        ::kill(::getpid(), SIGKILL);  // nothing may wait for a clean close
    }, false, SIGKILL);
    SqlitePrefStore store(storePath());
    // Only the latest value of "while full" is kept, 3, not the 1 and 2 that came before it.
    EXPECT_EQ(store.entries(), (Entries{{"after", 4}, {"outfit", std::string("gala")}, {"saved", 1}, {"while full", 3}}));
}

TEST_F(SqlitePrefStoreTest, ALockHeldForSecondsLosesNothingOnceItIsFreed) {
    { SqlitePrefStore(storePath()).setInt("before", 1); }
    // Another program (a backup, say) holds the write lock for 3 s.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        sqlite3* db = nullptr;
        sqlite3_open(storePath().c_str(), &db);
        // Takes the write lock at once, without changing anything. The lock goes when the process
        // exits, and there is nothing to undo.
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        (void)!::write(ready[1], "x", 1);
        ::sleep(3);
        ::_exit(0);
    }
    char byte;
    // Waits until the holder has the lock; otherwise the store could open and save before there
    // was anything in its way.
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    {
        SqlitePrefStore store(storePath());
        int told = 0;
        store.onSaveFailure([&] { ++told; });
        // A write lock held by another program does not turn the store into a memory-only one; it
        // only keeps saves from succeeding for a while.
        ASSERT_TRUE(store.isPersistent());
        const auto start = std::chrono::steady_clock::now();
        // Writes for 4 s against a lock of 3 s, so the last writes come after the lock is gone and
        // can take the waiting ones with them.
        for (int i = 0; std::chrono::steady_clock::now() - start < std::chrono::seconds(4); ++i) store.setInt("coins", i);
        store.setString("outfit", "after the lock");
        EXPECT_FALSE(store.hasUnsavedChanges());
        EXPECT_EQ(told, 1);
        // `told` is destroyed before the store is, so the callback referring to it must not stay
        // in place while the store closes.
        store.onSaveFailure({});
    }
    ::waitpid(holder, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    SqlitePrefStore store(storePath());
    EXPECT_EQ(store.getInt("before"), 1);
    EXPECT_EQ(store.getString("outfit"), "after the lock");
    // How many writes fit into 4 s depends on the machine, so only a value above the first, 0, can
    // be asked for.
    EXPECT_GT(store.getInt("coins"), 0);
}

// A child writes a batch and is killed at each of its writes, or right after it: the store holds
// either none of the batch or all of it.
TEST_F(SqlitePrefStoreTest, AKillInsideABatchLeavesNoneOfItAndAfterItAllOfIt) {
    const Entries before{{"coins", 50}, {"level", 1}, {"points", 90}};
    const Entries after{{"coins", 400}, {"level", 2}, {"points", 20}, {"rank", std::string("Young")}};
    // `after` has four entries, so 1 to 4 kill the child just before that write, and 5 is never
    // reached inside the batch, which leaves the kill that follows it.
    for (int killAt = 1; killAt <= 5; ++killAt) {
        SCOPED_TRACE("killed at write " + std::to_string(killAt));
        // Each round starts from a new file holding `before`; otherwise a batch completed in one
        // round could pass for the result of the next.
        fs::remove(storePath());
        { SqlitePrefStore store(storePath()); writeAll(store, before); }
        runInChild([&] {
            SqlitePrefStore store(storePath());
            int writes = 0;
            store.batch([&] {
                for (const auto& [key, value] : after) {
                    // Counted before the write is made: with killAt 3, coins and level have been
                    // changed within the batch and points has not. Those two changes must not be
                    // seen afterwards.
                    if (++writes == killAt) ::kill(::getpid(), SIGKILL);
                    if (auto* number = std::get_if<std::int32_t>(&value)) store.setInt(key, *number);
                    else store.setString(key, std::get<std::string>(value));
                }
            });
            ::kill(::getpid(), SIGKILL);
        }, false, SIGKILL);
        SqlitePrefStore store(storePath());
        // For killAt 1 to 4 the batch was cut short and the old values stand; for 5 it had
        // returned, so all four new ones must be there although the store was never closed.
        EXPECT_EQ(store.entries(), killAt <= static_cast<int>(after.size()) ? before : after);
    }
}

} // namespace

namespace {

// --- Salvage ------------------------------------------------------------------------------------

TEST_F(SqlitePrefStoreTest, ADamagedPageLosesOnlyTheRowsOnIt) {
    Entries written;
    // Numbering from 1000 keeps the keys equally long, so their order as text is their order as
    // numbers and neighbouring rows lie together. The letter changes from row to row, so a value
    // salvaged under the wrong neighbour's key would show.
    for (int i = 0; i < 300; ++i) written["key " + std::to_string(1000 + i)] = std::string(40, static_cast<char>('a' + i % 26));
    {
        SqlitePrefStore store(storePath());
        writeAll(store, written);
    }
    std::string bytes = readBytes(storePath());
    constexpr std::size_t kPage = 4096;
    // With fewer pages, a single damaged one could hold too large a share of the rows for the
    // two-thirds check below.
    ASSERT_GE(bytes.size() / kPage, 6u);
    // Counted from 0: in a file of 6 pages this is page 3, the bytes from 12288 up to 16383.
    const std::size_t damaged = bytes.size() / kPage / 2;  // a leaf in the middle of the keys
    bytes.replace(damaged * kPage, kPage, randomBytes(kPage));
    writeBytes(storePath(), bytes);

    SqlitePrefStore store(storePath());
    EXPECT_TRUE(store.isPersistent());
    // A salvaged row must be exact. at() throws for a key that was never written, so an invented
    // row fails the test too.
    for (const auto& [key, value] : store.entries()) EXPECT_EQ(value, written.at(key)) << key;
    // Of the 300 rows some must be gone, or the damage missed its mark, but more than 200 must be
    // left.
    EXPECT_LT(store.entries().size(), written.size());
    EXPECT_GT(store.entries().size(), written.size() * 2 / 3) << "only one page's rows are lost";
    EXPECT_EQ(corruptCopies(folder_.path()).size(), 1u);
}

// A damaged store whose last commit still lies in its WAL.
void damagedStoreWithAWal(const fs::path& path) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // When the last connection closes, SQLite normally moves the WAL's contents into the main file
    // and deletes the WAL. This turns that off, so the commits stay where they are.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // The file itself is sound SQLite; the damage is the row 'bad', a number without a value. The
    // two INSERTs are separate commits, and 'last' is in the later one, so losing the end of the
    // WAL would show.
    const std::string sql = "PRAGMA journal_mode = WAL;" + kUncheckedTable +
                            "INSERT INTO prefs VALUES ('coins', 'int', 70, NULL), ('bad', 'int', NULL, NULL);"
                            "INSERT INTO prefs VALUES ('last', 'text', NULL, 'in the wal');";
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    // Without a WAL the test that follows would pass without testing what it is for.
    ASSERT_TRUE(fs::exists(path.string() + "-wal"));
}

// A kill at each step of setting the damaged store aside: the next start always ends with the
// salvaged rows, the last commit among them, and the whole damaged set kept under one name.
TEST_F(SqlitePrefStoreTest, AKillWhileSettingAsideLosesNothing) {
    const Entries salvaged{{"coins", 70}, {"last", std::string("in the wal")}};
    // Has no upper bound, so it need not know how many steps there are: the loop ends in the first
    // round in which the child gets through without reaching killAt.
    for (int killAt = 1;; ++killAt) {
        SCOPED_TRACE("killed at step " + std::to_string(killAt));
        // Empties the folder, so copies from the round before cannot be taken for this round's.
        for (const auto& entry : fs::directory_iterator(folder_.path())) fs::remove(entry.path());
        damagedStoreWithAWal(storePath());
        const std::string main = readBytes(storePath()), wal = readBytes(storePath().string() + "-wal");
        bool finished = false;
        runInChild([&] {
            int step = 0;
            auto aside = fs::path(storePath().string() + ".corrupt-20260101-000000");
            // Called directly instead of through a store, because the last argument is run between
            // the steps and lets the child kill itself at a chosen one. The salvaged rows are
            // handed over as the new store's contents.
            auto problem = platform::store_file::setAside(storePath(), aside, {salvaged.begin(), salvaged.end()}, [&] {
                if (++step == killAt) ::kill(::getpid(), SIGKILL);
            });
            ::_exit(problem ? 1 : 0);
        }, false, 0, &finished);
        // Whatever state the kill left, opening the store is all that is done to mend it; no step
        // is repeated by hand.
        SqlitePrefStore store(storePath());
        EXPECT_EQ(store.entries(), salvaged);
        auto copies = corruptCopies(folder_.path());
        ASSERT_FALSE(copies.empty());
        // The main file and its WAL must lie under the same copy's name, as the last commit can be
        // read only from the two together.
        EXPECT_EQ(readBytes(copies[0]), main);
        EXPECT_EQ(readBytes(copies[0].string() + "-wal"), wal);
        if (finished) break;
    }
}

TEST_F(SqlitePrefStoreTest, AReadOnlyFolderWithAWalAndNoShmShowsTheCommittedValues) {
    shareWithUnprivilegedUser(folder_.path());
    runInChild([&] {
        WriterProcess writer(storePath(), [](PrefStore& store) {
            store.setInt("level", 7);
            store.setString("name", "Mia");
        });
        ASSERT_EQ(writer.waitForWrites(), 'P');
        ASSERT_TRUE(writer.kill());  // killed: the commits stay in the WAL
        ASSERT_TRUE(fs::exists(storePath().string() + "-wal"));
        // The -shm file is the index that SQLite shares between readers of a WAL. With it gone and
        // the folder closed to writing, a reader can neither use it nor make a new one, and must
        // still find the commits.
        fs::remove(storePath().string() + "-shm");
        fs::permissions(folder_.path(), fs::perms::owner_read | fs::perms::owner_exec);
        SqlitePrefStore store(storePath());
        EXPECT_FALSE(store.isPersistent());
        EXPECT_EQ(store.entries(), (Entries{{"level", 7}, {"name", std::string("Mia")}}));
    }, true);
}

// Without a temporary folder to spare (a full disk) the saved values still show: nothing is
// copied anywhere to read them.
TEST_F(SqlitePrefStoreTest, AReadOnlyFolderShowsTheCommittedValuesWithoutATemporaryFolder) {
    shareWithUnprivilegedUser(folder_.path());
    runInChild([&] {
        // The kill prevents a clean close, so the value is left in the WAL and has to be read from
        // there.
        WriterProcess writer(storePath(), [](PrefStore& store) { store.setInt("TotalCoins", 777); });
        ASSERT_EQ(writer.waitForWrites(), 'P');
        ASSERT_TRUE(writer.kill());
        fs::remove(storePath().string() + "-shm");
        fs::permissions(folder_.path(), fs::perms::owner_read | fs::perms::owner_exec);
        ::setenv("TMPDIR", (folder_.path() / "no temporary folder").c_str(), 1);
        // TMPDIR now names a folder that does not exist, so reading by way of a temporary copy
        // would fail and show 0 coins.
        SqlitePrefStore store(storePath());
        EXPECT_EQ(store.getInt("TotalCoins"), 777);
        EXPECT_FALSE(fs::exists(storePath().string() + "-shm"));
    }, true);
}

// A store that could not be opened at start (here a read-only folder) is tried again at each
// change and taken over once it can be written: nothing of the session is lost.
TEST_F(SqlitePrefStoreTest, AStoreThatCouldNotBeOpenedIsTakenOverOnceItCan) {
    shareWithUnprivilegedUser(folder_.path());
    runInChild([&] {
        { SqlitePrefStore(storePath()).setInt("TotalCoins", 777); }
        fs::permissions(folder_.path(), fs::perms::owner_read | fs::perms::owner_exec);
        {
            SqlitePrefStore store(storePath());
            // Fails to reach the file and is held in memory until a later change succeeds.
            store.setInt("XpAmount", 5);
            EXPECT_FALSE(store.isPersistent());
            fs::permissions(folder_.path(), fs::perms::owner_all);
            // This change makes the store try the file again. It takes the file over and saves
            // both this value and the XpAmount that was waiting.
            store.setInt("XplevelNo", 2);
            EXPECT_TRUE(store.isPersistent());
            EXPECT_FALSE(store.hasUnsavedChanges());
            EXPECT_TRUE(engine::log().contains("can be written now"));
        }
        SqlitePrefStore reopened(storePath());
        // The 777 from the earlier session is kept as well: taking over adds the session's changes
        // to what the file holds and does not replace it.
        EXPECT_EQ(reopened.entries(), (Entries{{"TotalCoins", 777}, {"XpAmount", 5}, {"XplevelNo", 2}}));
    }, true);
}

// A change the store cannot save before it closes (another program holds the file's lock) is
// said in the log, never dropped in silence.
TEST_F(SqlitePrefStoreTest, AChangeLeftUnsavedAtCloseIsLogged) {
    { SqlitePrefStore(storePath()).setInt("before", 1); }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(storePath().c_str(), &other), SQLITE_OK);
    {
        SqlitePrefStore store(storePath());
        // Taken after the store has opened, so the opening is normal and only the saving is
        // blocked.
        ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        store.setInt("coins", 40);
        EXPECT_TRUE(store.hasUnsavedChanges());
    }
    // Looked up after the block, since the line is written when the store closes.
    EXPECT_TRUE(engine::log().contains("closing with changes that could not be saved to " + storePath().string()));
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}

// Under a file size limit a save fails as on a full disk instead of the game being killed.
TEST_F(SqlitePrefStoreTest, AFileSizeLimitIsAFailedSaveNotAKilledGame) {
    runInChild([&] {
        ::signal(SIGXFSZ, SIG_DFL);
        // Opened after the signal's default action is put back. That action ends the process on a
        // write past the limit, so the child can only get to its last expectation if the signal is
        // dealt with from here on.
        auto store = platform::openPlayerStore(folder_.path());
        store->setInt("saved", 1);
        // Set to the present size of the WAL, so appending even one more frame goes past it.
        rlimit limit{static_cast<rlim_t>(fs::file_size(folder_.path() / "prefs.db-wal")), RLIM_INFINITY};
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
        // Needs some 25 pages of 4096 bytes, far more than the file may still grow by.
        store->setString("outfit", std::string(100'000, 'x'));
        EXPECT_TRUE(store->hasUnsavedChanges());
    });
}

// --- Files that are not plain files --------------------------------------------------------------

TEST_F(SqlitePrefStoreTest, ALinkOrAFifoInPlaceOfItsFilesIsNeverOpened) {
    // `file` is the one name that is not a plain file in that round; the others are absent. A bad
    // WAL or lock file is thus tested without the database itself being at fault.
    struct Case {
        const char* file;
        bool fifo;
    } cases[] = {{"prefs.db", true}, {"prefs.db", false}, {"prefs.db-wal", true}, {"prefs.db.lock", true}, {"prefs.db.lock", false}};
    const fs::path target = folder_.path() / "elsewhere";
    for (auto c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.fifo ? " as a FIFO" : " as a link"));
        // Also takes away the FIFO or link of the round before; remove() deletes a link itself and
        // not what it points to.
        for (const auto& entry : fs::directory_iterator(folder_.path())) fs::remove(entry.path());
        writeBytes(target, "not ours");
        const fs::path path = folder_.path() / c.file;
        if (c.fifo) ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
        else fs::create_symlink(target, path);
        LogWatch log(storePath());
        {
            SqlitePrefStore store(storePath());  // a FIFO would hang here if it were opened
            // One bad file is enough for the whole store to stay in memory, where it still works
            // as usual.
            EXPECT_FALSE(store.isPersistent());
            store.setInt("coins", 5);
            EXPECT_EQ(store.getInt("coins"), 5);
        }
        // Had a link been followed, the store's own bytes or an empty file would be found here.
        EXPECT_EQ(readBytes(target), "not ours");
        ASSERT_FALSE(log.lines().empty());
        EXPECT_NE(log.lines()[0].find("not a plain file"), std::string::npos) << log.lines()[0];
    }
}

} // namespace
