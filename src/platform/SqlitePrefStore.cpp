#include "platform/SqlitePrefStore.h"

#include "engine/Log.h"
#include "platform/DataFolder.h"
#include "platform/SqliteStoreFile.h"
#include "platform/StoreSetAside.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <utility>

namespace platform {
namespace {

using namespace store_file;

Outcome quickCheck(sqlite3* db) {
    std::string verdict;
    if (auto problem = queryText(db, "PRAGMA quick_check(1)", &verdict)) return problem;
    if (verdict != "ok") return Problem{true, "quick_check: " + verdict};
    return std::nullopt;
}

// A file without SQLite's header is refused before SQLite opens it: opening would already
// rebuild a -shm lying beside it, and a broken set is kept exactly as it was found.
Outcome checkHeader(const std::filesystem::path& path) {
    static constexpr char magic[] = "SQLite format 3";
    std::ifstream in(path, std::ios::binary);
    char header[sizeof magic] = {};
    in.read(header, sizeof header);
    if (in.gcount() == 0) return std::nullopt;  // absent, empty or unreadable: SQLite decides
    if (in.gcount() < static_cast<std::streamsize>(sizeof header) || std::memcmp(header, magic, sizeof magic) != 0)
        return Problem{true, "not an SQLite database"};
    return std::nullopt;
}

// Opens `path` for writing and reads it. On success `db` and `upsert` are ready; a damaged file
// still hands over in `rows` every row that could be read.
Outcome openWritable(const std::filesystem::path& path, sqlite3*& db, sqlite3_stmt*& upsert, Rows& rows) {
    if (auto problem = checkHeader(path)) return problem;
    if (auto problem = openConnection(path.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, db)) return problem;
    // Until the file has passed its checks, closing must not checkpoint a WAL into it: a damaged
    // file is kept exactly as it was found.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Outcome damage = quickCheck(db);
    if (damage && !damage->corrupt) return damage;
    if (auto problem = readStore(db, rows)) return problem;
    if (damage) return damage;

    std::string mode;
    if (auto problem = queryText(db, "PRAGMA journal_mode = WAL", &mode)) return problem;
    if (mode != "wal") return Problem{false, "it cannot use WAL mode (stays in '" + mode + "')"};
    // FULL: each commit is synced to the WAL before it returns, so a completed write survives a
    // power cut as well as a killed process. It costs one fsync per player action (the benchmark
    // in bench/ measures it); the batches keep it to one per action.
    if (auto problem = queryText(db, "PRAGMA synchronous = FULL")) return problem;
    if (auto problem = queryText(db, kCreateTable)) return problem;

    Statement prepared;
    if (auto problem = prepare(db, kUpsert, prepared)) return problem;
    upsert = prepared.release();
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return std::nullopt;
}

// Percent-encodes a path for an SQLite "file:" URI.
std::string fileUri(const std::filesystem::path& path) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string uri = "file://";
    for (unsigned char c : std::filesystem::absolute(path).string()) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                     (c != 0 && std::strchr("/-._~", c));
        if (plain) {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 0xf];
        }
    }
    return uri;
}

Outcome readConnection(const std::string& name, int flags, Rows& rows) {
    sqlite3* db = nullptr;
    Outcome problem = openConnection(name, flags, db);
    if (!problem) problem = readStore(db, rows);
    sqlite3_close(db);
    return problem;
}

// Reads a file we may not write. A WAL file needs its -shm beside it, which a read-only folder
// cannot hold; then the file and its WAL are read from a copy in a folder of our own, so the
// commits still in the WAL are seen.
Outcome readOnly(const std::filesystem::path& path, Rows& rows) {
    Outcome problem = readConnection(fileUri(path) + "?mode=ro", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, rows);
    if (!problem || problem->corrupt) return problem;
    std::string pattern = (std::filesystem::temp_directory_path() / "fashion-studio-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return problem;
    const std::filesystem::path copy = std::filesystem::path(pattern) / "prefs.db";
    std::error_code ec;
    std::filesystem::copy_file(path, copy, ec);
    if (!ec && std::filesystem::exists(withSuffix(path, "-wal"), ec))
        std::filesystem::copy_file(withSuffix(path, "-wal"), withSuffix(copy, "-wal"), ec);
    if (!ec) {
        rows.clear();
        problem = readConnection(copy.string(), SQLITE_OPEN_READWRITE, rows);
    }
    std::filesystem::remove_all(pattern, ec);
    return problem;
}

std::string timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// A name no earlier damaged file (nor its companions) took.
std::filesystem::path freeCorruptName(const std::filesystem::path& path) {
    const std::string base = path.string() + ".corrupt-" + timestamp();
    for (int counter = 1;; ++counter) {
        std::filesystem::path candidate = counter == 1 ? base : base + "-" + std::to_string(counter);
        std::error_code ec;
        bool taken = std::filesystem::exists(candidate, ec);
        for (const char* companion : kCompanions)
            taken = taken || std::filesystem::exists(withSuffix(candidate, companion), ec);
        if (!taken) return candidate;
    }
}

// The store, its companions and its lock must each be a plain file or absent.
bool storeFilesArePlain(const std::filesystem::path& path) {
    if (!isPlainFileOrAbsent(path) || !isPlainFileOrAbsent(withSuffix(path, ".lock"))) return false;
    for (const char* companion : kCompanions)
        if (!isPlainFileOrAbsent(withSuffix(path, companion))) return false;
    return true;
}

const std::string kMemoryOnly = "; this session's changes stay in memory only";

} // namespace

SqlitePrefStore::SqlitePrefStore(std::filesystem::path path) : path_(std::move(path)) {
    if (!storeFilesArePlain(path_)) {
        engine::log().write("PrefStore: cannot use " + path_.string() +
                            " (it or a file beside it is a link or not a plain file)" + kMemoryOnly);
        return;
    }
    if (!acquireLock()) {
        loadReadOnly();
        return;
    }
    store_file::finishSettingAside(path_);
    Rows rows;
    Outcome problem = openWritable(path_, db_, upsert_, rows);
    if (problem && problem->corrupt) {
        closeDatabase();
        if (!setAsideDamagedFile(problem->reason, rows)) {
            for (auto& [key, value] : rows) load(std::move(key), std::move(value));
            return;
        }
        rows.clear();
        problem = openWritable(path_, db_, upsert_, rows);
    }
    if (problem) {
        goInMemory("PrefStore: cannot write " + path_.string() + " (" + problem->reason + ")" + kMemoryOnly);
        loadReadOnly();
        return;
    }
    for (auto& [key, value] : rows) load(std::move(key), std::move(value));
}

SqlitePrefStore::~SqlitePrefStore() {
    flush();
    closeDatabase();
    releaseLock();
}

// One writer per store: an flock() on <path>.lock. The kernel drops it when its process dies,
// SIGKILL included, so a crashed game never locks the player out; and unlike SQLite's
// exclusive locking mode it still lets a second copy read the saved values.
bool SqlitePrefStore::acquireLock() {
    const std::filesystem::path lockPath = withSuffix(path_, ".lock");
    std::string error;
    lockFd_ = openPlainFile(lockPath, O_RDWR, error);
    if (lockFd_ < 0) {
        engine::log().write("PrefStore: cannot write " + path_.string() + " (" + lockPath.string() + ": " + error + ")" +
                            kMemoryOnly);
        return false;
    }
    if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
        int failure = errno;
        releaseLock();
        if (failure == EWOULDBLOCK)
            engine::log().write("PrefStore: " + path_.string() + " is in use by another running copy of the game" + kMemoryOnly);
        else
            engine::log().write("PrefStore: cannot lock " + lockPath.string() + " (" + std::strerror(failure) + ")" + kMemoryOnly);
        return false;
    }
    return true;
}

void SqlitePrefStore::releaseLock() {
    if (lockFd_ < 0) return;
    ::close(lockFd_);  // closing drops the flock
    lockFd_ = -1;
}

// What can be read is shown even from a damaged file; only the damage is said.
void SqlitePrefStore::loadReadOnly() {
    std::error_code ec;
    if (!std::filesystem::exists(path_, ec)) return;
    Rows rows;
    if (auto problem = readOnly(path_, rows))
        engine::log().write("PrefStore: could not read all the saved values in " + path_.string() + " (" + problem->reason +
                            "); starting with the " + std::to_string(rows.size()) + " that could be read");
    for (auto& [key, value] : rows) load(std::move(key), std::move(value));
}

bool SqlitePrefStore::setAsideDamagedFile(const std::string& reason, const Rows& rows) {
    const std::filesystem::path aside = freeCorruptName(path_);
    if (auto problem = store_file::setAside(path_, aside, rows)) {
        goInMemory("PrefStore: " + path_.string() + " is damaged (" + reason + ") and could not be set aside (" +
                   problem->reason + ")" + kMemoryOnly);
        return false;
    }
    engine::log().write("PrefStore: " + path_.string() + " was damaged (" + reason + "); set it aside as " +
                        aside.string() + " and kept the " + std::to_string(rows.size()) + " values that could be read");
    return true;
}

void SqlitePrefStore::goInMemory(const std::string& logLine) {
    engine::log().write(logLine);
    closeDatabase();
    releaseLock();
}

void SqlitePrefStore::closeDatabase() {
    sqlite3_finalize(upsert_);
    upsert_ = nullptr;
    sqlite3_close(db_);
    db_ = nullptr;
}

bool SqlitePrefStore::persist(const Entries& changes, std::string& problem) {
    if (!db_) {
        problem = "nothing can be saved to " + path_.string() + " in this session";
        return false;
    }
    int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (auto it = changes.begin(); rc == SQLITE_OK && it != changes.end(); ++it) rc = store_file::upsert(upsert_, it->first, it->second);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return true;
    problem = "saving to " + path_.string() + " failed (" + sqlite3_errmsg(db_) + ")";
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

} // namespace platform
