#include "platform/SqlitePrefStore.h"

#include "engine/Log.h"
#include "platform/DataFolder.h"
#include "platform/SqliteStoreFile.h"
#include "platform/StoreSetAside.h"
#include "platform/WalImage.h"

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

// The file and its WAL read into memory and opened from there.
Outcome readInMemory(const std::filesystem::path& path, Rows& rows) {
    auto file = readFile(path);
    if (!file) return Problem{false, "it cannot be read"};
    auto wal = readFile(withSuffix(path, "-wal"));
    auto image = wal_image::merged(std::string(file->begin(), file->end()), wal ? std::string(wal->begin(), wal->end()) : "");
    if (!image) return Problem{true, "not an SQLite database"};
    sqlite3* db = nullptr;
    Outcome problem = openConnection(":memory:", SQLITE_OPEN_READWRITE, db);
    auto* bytes = problem ? nullptr : static_cast<unsigned char*>(sqlite3_malloc64(image->size()));
    if (bytes) {
        std::memcpy(bytes, image->data(), image->size());
        const int rc = sqlite3_deserialize(db, "main", bytes, static_cast<sqlite3_int64>(image->size()),
                                           static_cast<sqlite3_int64>(image->size()),
                                           SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY);
        problem = rc == SQLITE_OK ? readStore(db, rows) : Outcome(sqliteProblem(db, rc));
    } else if (!problem) {
        problem = Problem{false, "out of memory"};
    }
    sqlite3_close(db);
    return problem;
}

// Reads a file we may not write. A WAL file needs its -shm beside it, which a read-only or full
// folder cannot hold; then the file and its WAL are read into memory, so the commits still in the
// WAL are seen without a file made anywhere.
Outcome readOnly(const std::filesystem::path& path, Rows& rows) {
    Outcome problem = readConnection(fileUri(path) + "?mode=ro", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, rows);
    if (!problem || problem->corrupt) return problem;
    rows.clear();
    return readInMemory(path, rows);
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

const std::string kMemoryOnly = "; this session's changes stay in memory until it can be written";

} // namespace

SqlitePrefStore::SqlitePrefStore(std::filesystem::path path) : path_(std::move(path)) {
    if (!storeFilesArePlain(path_)) {
        engine::log().write("PrefStore: cannot use " + path_.string() +
                            " (it or a file beside it is a link or not a plain file)" + kMemoryOnly);
        return;
    }
    if (std::string why; !acquireLock(why)) {
        engine::log().write(why + kMemoryOnly);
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
    if (hasUnsavedChanges())
        engine::log().write("PrefStore: closing with changes that could not be saved to " + path_.string() +
                            "; they are lost");
    closeDatabase();
    releaseLock();
}

// A store that could not be opened is tried again at each change, quietly: once it opens (space
// came back, the other copy quit), it is taken over and what it holds that this session never
// read is read now.
bool SqlitePrefStore::reopen() {
    std::string why;
    if (!storeFilesArePlain(path_) || !acquireLock(why)) return false;
    store_file::finishSettingAside(path_);
    Rows rows;
    if (openWritable(path_, db_, upsert_, rows)) {
        closeDatabase();
        releaseLock();
        return false;
    }
    for (auto& [key, value] : rows)
        if (!hasKey(key)) load(std::move(key), std::move(value));
    engine::log().write("PrefStore: " + path_.string() + " can be written now; this session saves to it from here on");
    return true;
}

// One writer per store: an flock() on <path>.lock. The kernel drops it when its process dies,
// SIGKILL included, so a crashed game never locks the player out; and unlike SQLite's
// exclusive locking mode it still lets a second copy read the saved values.
bool SqlitePrefStore::acquireLock(std::string& why) {
    const std::filesystem::path lockPath = withSuffix(path_, ".lock");
    std::string error;
    lockFd_ = openPlainFile(lockPath, O_RDWR, error);
    if (lockFd_ < 0) {
        why = "PrefStore: cannot write " + path_.string() + " (" + lockPath.string() + ": " + error + ")";
        return false;
    }
    if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
        int failure = errno;
        releaseLock();
        if (failure == EWOULDBLOCK)
            why = "PrefStore: " + path_.string() + " is in use by another running copy of the game";
        else
            why = "PrefStore: cannot lock " + lockPath.string() + " (" + std::strerror(failure) + ")";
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
    if (!db_ && !reopen()) {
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
