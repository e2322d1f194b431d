#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/PrefStore.h"

struct sqlite3;
struct sqlite3_stmt;

// The store's file format, shared by the live store and the salvage of a damaged one.
namespace platform::store_file {

using Rows = std::vector<std::pair<std::string, engine::PrefStore::Value>>;

// Why a file could not be used. Only a damaged one is set aside: a file we merely cannot reach
// (permissions, full disk) may be fine and must be left where it is.
struct Problem {
    bool corrupt;
    std::string reason;
};
using Outcome = std::optional<Problem>;

struct Finalize {
    void operator()(sqlite3_stmt* statement) const;
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

Problem sqliteProblem(sqlite3* db, int rc);
Outcome prepare(sqlite3* db, const char* sql, Statement& statement);
// Runs a statement; `firstRow` gets the first column of its first row.
Outcome queryText(sqlite3* db, const char* sql, std::string* firstRow = nullptr);
Outcome openConnection(const std::string& name, int flags, sqlite3*& db);

extern const char* const kCreateTable;
extern const char* const kUpsert;
// Binds one row to the prepared upsert and runs it; the SQLite result code.
int upsert(sqlite3_stmt* statement, const std::string& key, const engine::PrefStore::Value& value);

// Reads every row that can be read into `rows`. A row or a page that cannot be read does not
// stop the others, but the outcome then says the file is damaged.
Outcome readStore(sqlite3* db, Rows& rows);

// Writes `rows` as a complete new store file at `path` (which must not exist yet).
Outcome writeStore(const std::filesystem::path& path, const Rows& rows);

// Files SQLite keeps beside a database; a journal or WAL left next to another file would be
// replayed into it.
inline constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};
inline std::filesystem::path withSuffix(const std::filesystem::path& path, const std::string& suffix) {
    return std::filesystem::path(path.string() + suffix);
}

} // namespace platform::store_file
