#include "platform/SqliteStoreFile.h"

#include <sqlite3.h>

#include <array>
#include <cstdint>

namespace platform::store_file {

// STRICT plus the CHECKs mean a row always holds exactly one value of the kind it names, so a
// reopened store hands back what was written: 7 stays an int, "7" stays a string.
const char* const kCreateTable = R"sql(
    CREATE TABLE IF NOT EXISTS prefs (
        key        TEXT PRIMARY KEY NOT NULL,
        kind       TEXT NOT NULL CHECK (kind IN ('int', 'text')),
        int_value  INTEGER CHECK (int_value BETWEEN -2147483648 AND 2147483647),
        text_value TEXT,
        CHECK ((kind = 'int') = (int_value IS NOT NULL) AND (kind = 'text') = (text_value IS NOT NULL))
    ) STRICT, WITHOUT ROWID)sql";

const char* const kUpsert = R"sql(
    INSERT INTO prefs (key, kind, int_value, text_value) VALUES (?1, ?2, ?3, ?4)
    ON CONFLICT (key) DO UPDATE
    SET kind = excluded.kind, int_value = excluded.int_value, text_value = excluded.text_value)sql";

namespace {

struct Column {
    const char* name;
    const char* type;
};
constexpr std::array<Column, 4> kColumns{{
    {"key", "TEXT"}, {"kind", "TEXT"}, {"int_value", "INTEGER"}, {"text_value", "TEXT"}}};

std::string columnText(sqlite3_stmt* statement, int column) {
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

// Sets `hasTable`; a file holding anything but our table (or nothing yet) is not ours to read.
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

// One scan in the order `sql` gives. It stops at the first page it cannot read; a row that cannot
// be read is skipped. The first problem goes to `problem`, the last key seen to `last`.
void scan(sqlite3* db, const char* sql, Rows& rows, Outcome& problem, std::optional<std::string>& last) {
    Statement select;
    if (auto failed = prepare(db, sql, select)) {
        if (!problem) problem = failed;
        return;
    }
    sqlite3_stmt* s = select.get();
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        std::string key = columnText(s, 0);
        last = key;
        const std::string kind = columnText(s, 1);
        const sqlite3_int64 number = sqlite3_column_int64(s, 2);
        if (sqlite3_column_type(s, 0) != SQLITE_TEXT) {
            if (!problem) problem = Problem{true, "a row has no text key"};
        } else if (kind == "int" && sqlite3_column_type(s, 2) == SQLITE_INTEGER && number >= INT32_MIN && number <= INT32_MAX) {
            rows.emplace_back(std::move(key), static_cast<std::int32_t>(number));
        } else if (kind == "text" && sqlite3_column_type(s, 3) == SQLITE_TEXT) {
            rows.emplace_back(std::move(key), columnText(s, 3));
        } else if (!problem) {
            problem = Problem{true, "the value of '" + key + "' cannot be read"};
        }
    }
    if (rc != SQLITE_DONE && !problem) problem = sqliteProblem(db, rc);
}

} // namespace

void Finalize::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Problem sqliteProblem(sqlite3* db, int rc) {
    int primary = rc & 0xff;
    bool corrupt = primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
    return {corrupt, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)};
}

Outcome prepare(sqlite3* db, const char* sql, Statement& statement) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    statement.reset(raw);
    if (rc != SQLITE_OK) return sqliteProblem(db, rc);
    return std::nullopt;
}

Outcome queryText(sqlite3* db, const char* sql, std::string* firstRow) {
    Statement statement;
    if (auto problem = prepare(db, sql, statement)) return problem;
    int rc = sqlite3_step(statement.get());
    if (rc == SQLITE_ROW && firstRow) *firstRow = columnText(statement.get(), 0);
    while (rc == SQLITE_ROW) rc = sqlite3_step(statement.get());
    if (rc != SQLITE_DONE) return sqliteProblem(db, rc);
    return std::nullopt;
}

Outcome openConnection(const std::string& name, int flags, sqlite3*& db) {
    int rc = sqlite3_open_v2(name.c_str(), &db, flags | SQLITE_OPEN_NOFOLLOW, nullptr);
    if (rc != SQLITE_OK) {
        Problem problem = sqliteProblem(db, rc);
        problem.corrupt = false;
        sqlite3_close(db);
        db = nullptr;
        return problem;
    }
    sqlite3_extended_result_codes(db, 1);
    // Another program holding the file for a moment (a backup, a second copy reading it) is waited
    // for with SQLite's own backoff, from 1 ms up to 100 ms a try, for a second at most.
    sqlite3_busy_timeout(db, 1000);
    return std::nullopt;
}

int upsert(sqlite3_stmt* statement, const std::string& key, const engine::PrefStore::Value& value) {
    // SQLITE_STATIC is safe: the bindings are cleared below, before `key` or `value` can change.
    int rc = sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (auto* number = std::get_if<std::int32_t>(&value)) {
        rc = rc ? rc : sqlite3_bind_text(statement, 2, "int", -1, SQLITE_STATIC);
        rc = rc ? rc : sqlite3_bind_int(statement, 3, *number);
        rc = rc ? rc : sqlite3_bind_null(statement, 4);
    } else {
        const std::string& text = std::get<std::string>(value);
        rc = rc ? rc : sqlite3_bind_text(statement, 2, "text", -1, SQLITE_STATIC);
        rc = rc ? rc : sqlite3_bind_null(statement, 3);
        rc = rc ? rc : sqlite3_bind_text64(statement, 4, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    if (rc == SQLITE_OK) rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

Outcome readStore(sqlite3* db, Rows& rows) {
    bool hasTable = false;
    if (auto problem = checkShape(db, hasTable)) return problem;
    if (!hasTable) return std::nullopt;
    Outcome problem;
    std::optional<std::string> lastForward, lastBackward;
    scan(db, "SELECT key, kind, int_value, text_value FROM prefs ORDER BY key", rows, problem, lastForward);
    if (problem && problem->corrupt) {
        // A damaged page ends the scan in key order; the keys beyond it are read from the end.
        Rows tail;
        Outcome ignored;
        scan(db, "SELECT key, kind, int_value, text_value FROM prefs ORDER BY key DESC", tail, ignored, lastBackward);
        for (auto& row : tail)
            if (!lastForward || row.first > *lastForward) rows.push_back(std::move(row));
    }
    return problem;
}

Outcome writeStore(const std::filesystem::path& path, const Rows& rows) {
    sqlite3* db = nullptr;
    if (auto problem = openConnection(path.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, db)) return problem;
    Outcome problem = queryText(db, "PRAGMA synchronous = FULL");
    if (!problem) problem = queryText(db, "BEGIN");
    if (!problem) problem = queryText(db, kCreateTable);
    Statement insert;
    if (!problem) problem = prepare(db, kUpsert, insert);
    for (std::size_t i = 0; !problem && i < rows.size(); ++i)
        if (int rc = upsert(insert.get(), rows[i].first, rows[i].second)) problem = sqliteProblem(db, rc);
    if (!problem) problem = queryText(db, "COMMIT");
    insert.reset();
    sqlite3_close(db);
    return problem;
}

} // namespace platform::store_file
