#include "platform/SqlitePrefStore.h"

#include "engine/Log.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <fstream>
#include <optional>
#include <utility>
#include <vector>

namespace platform {
namespace {

// STRICT plus the CHECKs mean a row always holds exactly one value of the kind it names, so a
// reopened store hands back what was written: 7 stays an int, "7" stays a string.
constexpr const char* kCreateTable = R"sql(
    CREATE TABLE prefs (
        key        TEXT PRIMARY KEY NOT NULL,
        kind       TEXT NOT NULL CHECK (kind IN ('int', 'text')),
        int_value  INTEGER CHECK (int_value BETWEEN -2147483648 AND 2147483647),
        text_value TEXT,
        CHECK ((kind = 'int') = (int_value IS NOT NULL) AND (kind = 'text') = (text_value IS NOT NULL))
    ) STRICT, WITHOUT ROWID)sql";

struct Column {
    const char* name;
    const char* type;
};
constexpr std::array<Column, 4> kColumns{{
    {"key", "TEXT"}, {"kind", "TEXT"}, {"int_value", "INTEGER"}, {"text_value", "TEXT"}}};

constexpr const char* kUpsert = R"sql(
    INSERT INTO prefs (key, kind, int_value, text_value) VALUES (?1, ?2, ?3, ?4)
    ON CONFLICT (key) DO UPDATE
    SET kind = excluded.kind, int_value = excluded.int_value, text_value = excluded.text_value)sql";

using Rows = std::vector<std::pair<std::string, engine::PrefStore::Value>>;

// Why a file could not be used. Only a corrupt one is moved aside: a file we merely cannot
// reach (permissions, full disk) may be fine and must be left where it is.
struct Problem {
    bool corrupt;
    std::string reason;
};
using Outcome = std::optional<Problem>;

Problem sqliteProblem(sqlite3* db, int rc) {
    int primary = rc & 0xff;
    bool corrupt = primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
    return {corrupt, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)};
}

struct Finalize {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

Outcome prepare(sqlite3* db, const char* sql, Statement& statement) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    statement.reset(raw);
    if (rc != SQLITE_OK) return sqliteProblem(db, rc);
    return std::nullopt;
}

std::string columnText(sqlite3_stmt* statement, int column) {
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

// Runs a statement that returns at most one interesting row; `firstRow` gets its first column.
Outcome queryText(sqlite3* db, const char* sql, std::string* firstRow = nullptr) {
    Statement statement;
    if (auto problem = prepare(db, sql, statement)) return problem;
    int rc = sqlite3_step(statement.get());
    if (rc == SQLITE_ROW && firstRow) *firstRow = columnText(statement.get(), 0);
    while (rc == SQLITE_ROW) rc = sqlite3_step(statement.get());
    if (rc != SQLITE_DONE) return sqliteProblem(db, rc);
    return std::nullopt;
}

Outcome quickCheck(sqlite3* db) {
    std::string verdict;
    if (auto problem = queryText(db, "PRAGMA quick_check(1)", &verdict)) return problem;
    if (verdict != "ok") return Problem{true, "quick_check: " + verdict};
    return std::nullopt;
}

// Sets `hasTable`; a file holding anything but our table (or nothing yet) is not ours to touch.
Outcome checkShape(sqlite3* db, bool& hasTable) {
    Statement info;
    if (auto problem = prepare(db, "SELECT name, type FROM pragma_table_info('prefs')", info)) return problem;
    std::size_t index = 0;
    bool shapeMatches = true;
    int rc;
    while ((rc = sqlite3_step(info.get())) == SQLITE_ROW) {
        if (index >= kColumns.size() || columnText(info.get(), 0) != kColumns[index].name ||
            columnText(info.get(), 1) != kColumns[index].type)
            shapeMatches = false;
        ++index;
    }
    if (rc != SQLITE_DONE) return sqliteProblem(db, rc);
    hasTable = index > 0;
    if (hasTable && (!shapeMatches || index != kColumns.size()))
        return Problem{true, "the prefs table has the wrong columns"};
    if (!hasTable) {
        std::string objects;
        if (auto problem = queryText(db, "SELECT count(*) FROM sqlite_schema", &objects)) return problem;
        if (objects != "0") return Problem{true, "it holds other tables but no prefs table"};
    }
    return std::nullopt;
}

Outcome readRows(sqlite3* db, Rows& rows) {
    Statement select;
    if (auto problem = prepare(db, "SELECT key, kind, int_value, text_value FROM prefs", select)) return problem;
    sqlite3_stmt* s = select.get();
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        std::string key = columnText(s, 0);
        std::string kind = columnText(s, 1);
        sqlite3_int64 number = sqlite3_column_int64(s, 2);
        if (sqlite3_column_type(s, 0) != SQLITE_TEXT)
            return Problem{true, "a row has no text key"};
        if (kind == "int" && sqlite3_column_type(s, 2) == SQLITE_INTEGER && number >= INT32_MIN && number <= INT32_MAX)
            rows.emplace_back(std::move(key), static_cast<std::int32_t>(number));
        else if (kind == "text" && sqlite3_column_type(s, 3) == SQLITE_TEXT)
            rows.emplace_back(std::move(key), columnText(s, 3));
        else
            return Problem{true, "the value of '" + key + "' cannot be read"};
    }
    if (rc != SQLITE_DONE) return sqliteProblem(db, rc);
    return std::nullopt;
}

Outcome readStore(sqlite3* db, Rows& rows) {
    bool hasTable = false;
    if (auto problem = checkShape(db, hasTable)) return problem;
    return hasTable ? readRows(db, rows) : std::nullopt;
}

Outcome openConnection(const std::string& name, int flags, sqlite3*& db) {
    int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        Problem problem = sqliteProblem(db, rc);
        problem.corrupt = false;
        sqlite3_close(db);
        db = nullptr;
        return problem;
    }
    sqlite3_extended_result_codes(db, 1);
    // Other copies of the game only read, and hold a lock for moments at most: wait, do not fail.
    sqlite3_busy_timeout(db, 1000);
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

// Opens `path` for writing and reads it whole. On success `db` and `upsert` are ready.
Outcome openWritable(const std::filesystem::path& path, sqlite3*& db, sqlite3_stmt*& upsert, Rows& rows) {
    if (auto problem = checkHeader(path)) return problem;
    if (auto problem = openConnection(path.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, db)) return problem;
    // Until the file has passed its checks, closing must not checkpoint a WAL into it: a corrupt
    // file is kept exactly as it was found.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (auto problem = quickCheck(db)) return problem;
    bool hasTable = false;
    if (auto problem = checkShape(db, hasTable)) return problem;
    if (hasTable)
        if (auto problem = readRows(db, rows)) return problem;

    std::string mode;
    if (auto problem = queryText(db, "PRAGMA journal_mode = WAL", &mode)) return problem;
    if (mode != "wal") return Problem{false, "it cannot use WAL mode (stays in '" + mode + "')"};
    // NORMAL: in WAL mode a commit is written to the -wal file before it returns, so it is in the
    // kernel's hands and survives the game being killed at any moment; the fsync waits for the
    // next checkpoint, so a power cut may drop the last few writes but never corrupts the file.
    // FULL would add an fsync to every write (milliseconds on a slow disk, on the main thread)
    // to guard against power loss, which preferences do not need.
    if (auto problem = queryText(db, "PRAGMA synchronous = NORMAL")) return problem;
    if (!hasTable)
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

// Reads a file we may not write. A WAL file normally needs its -shm beside it; in a read-only
// folder that cannot be made, so the fallback reads the main file as immutable.
Outcome readOnly(const std::filesystem::path& path, Rows& rows) {
    Outcome problem;
    for (const char* query : {"?mode=ro", "?immutable=1"}) {
        sqlite3* db = nullptr;
        problem = openConnection(fileUri(path) + query, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, db);
        if (!problem) {
            rows.clear();
            problem = readStore(db, rows);
            sqlite3_close(db);
        }
        if (!problem || problem->corrupt) break;
    }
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

std::filesystem::path withSuffix(const std::filesystem::path& path, const std::string& suffix) {
    return std::filesystem::path(path.string() + suffix);
}

// Files SQLite keeps beside a database; a journal or WAL left next to a fresh file would be
// replayed into it.
constexpr std::array<const char*, 3> kCompanions{"-wal", "-shm", "-journal"};

// A name no earlier broken file (nor its companions) took.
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

} // namespace

SqlitePrefStore::SqlitePrefStore(std::filesystem::path path) : path_(std::move(path)) {
    if (!acquireLock()) {
        loadReadOnly();
        return;
    }
    Rows rows;
    Outcome problem = openWritable(path_, db_, upsert_, rows);
    if (problem && problem->corrupt) {
        closeDatabase();
        if (!moveCorruptFileAside(problem->reason)) return;
        rows.clear();
        problem = openWritable(path_, db_, upsert_, rows);
    }
    if (problem) {
        goInMemory("PrefStore: cannot write " + path_.string() + " (" + problem->reason +
                   "); this session's changes stay in memory only");
        loadReadOnly();
        return;
    }
    for (auto& [key, value] : rows) load(std::move(key), std::move(value));
}

SqlitePrefStore::~SqlitePrefStore() {
    closeDatabase();
    releaseLock();
}

// One writer per store: an flock() on <path>.lock. The kernel drops it when its process dies,
// SIGKILL included, so a crashed game never locks the player out; and unlike SQLite's
// exclusive locking mode it still lets a second copy read the saved values.
bool SqlitePrefStore::acquireLock() {
    const std::filesystem::path lockPath = withSuffix(path_, ".lock");
    lockFd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lockFd_ < 0) {
        engine::log().write("PrefStore: cannot write " + path_.string() + " (" + lockPath.string() + ": " +
                            std::strerror(errno) + "); this session's changes stay in memory only");
        return false;
    }
    if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
        int error = errno;
        releaseLock();
        if (error == EWOULDBLOCK)
            engine::log().write("PrefStore: " + path_.string() + " is in use by another running copy of the game; " +
                                "this session's changes stay in memory only");
        else
            engine::log().write("PrefStore: cannot lock " + lockPath.string() + " (" + std::strerror(error) +
                                "); this session's changes stay in memory only");
        return false;
    }
    return true;
}

void SqlitePrefStore::releaseLock() {
    if (lockFd_ < 0) return;
    ::close(lockFd_);  // closing drops the flock
    lockFd_ = -1;
}

void SqlitePrefStore::loadReadOnly() {
    std::error_code ec;
    if (!std::filesystem::exists(path_, ec)) return;
    Rows rows;
    if (auto problem = readOnly(path_, rows)) {
        engine::log().write("PrefStore: could not read the saved values in " + path_.string() + " (" +
                            problem->reason + "); starting without them");
        return;
    }
    for (auto& [key, value] : rows) load(std::move(key), std::move(value));
}

// The broken file and its companions move together under one new name, so the set can still be
// opened for a rescue; nothing is deleted.
bool SqlitePrefStore::moveCorruptFileAside(const std::string& reason) {
    const std::filesystem::path aside = freeCorruptName(path_);
    std::error_code ec;
    std::filesystem::rename(path_, aside, ec);
    for (const char* companion : kCompanions) {
        if (ec) break;
        std::filesystem::path from = withSuffix(path_, companion);
        if (std::filesystem::exists(from, ec)) std::filesystem::rename(from, withSuffix(aside, companion), ec);
    }
    if (ec) {
        // A companion left behind would be replayed into a fresh file, so stop writing altogether.
        goInMemory("PrefStore: " + path_.string() + " was unreadable (" + reason + ") and could not be moved aside (" +
                   ec.message() + "); this session's changes stay in memory only");
        return false;
    }
    engine::log().write("PrefStore: " + path_.string() + " was unreadable (" + reason + "); moved it to " +
                        aside.string() + " and started with an empty store");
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

void SqlitePrefStore::persist(const std::string& key, const Value& value) {
    if (!db_) return;
    // SQLITE_STATIC is safe: the bindings are cleared below, before `key` or `value` can change.
    int rc = sqlite3_bind_text64(upsert_, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (auto* number = std::get_if<std::int32_t>(&value)) {
        rc = rc ? rc : sqlite3_bind_text(upsert_, 2, "int", -1, SQLITE_STATIC);
        rc = rc ? rc : sqlite3_bind_int(upsert_, 3, *number);
        rc = rc ? rc : sqlite3_bind_null(upsert_, 4);
    } else {
        const std::string& text = std::get<std::string>(value);
        rc = rc ? rc : sqlite3_bind_text(upsert_, 2, "text", -1, SQLITE_STATIC);
        rc = rc ? rc : sqlite3_bind_null(upsert_, 3);
        rc = rc ? rc : sqlite3_bind_text64(upsert_, 4, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    if (rc == SQLITE_OK) rc = sqlite3_step(upsert_);
    std::string error = rc == SQLITE_DONE ? std::string() : sqlite3_errmsg(db_);
    sqlite3_reset(upsert_);
    sqlite3_clear_bindings(upsert_);
    if (rc != SQLITE_DONE)
        goInMemory("PrefStore: saving '" + key + "' to " + path_.string() + " failed (" + error +
                   "); this session's changes stay in memory only");
}

} // namespace platform
