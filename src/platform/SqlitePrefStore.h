#pragma once
#include "engine/PrefStore.h"

#include <filesystem>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// The player's preferences in one SQLite file (e.g. <data>/prefs.db).
// Opening never fails: a damaged file is set aside and replaced by a store of every row that
// could still be read; a file that cannot be written, that another running copy of the game owns,
// or that is not a plain file, is read if it can be and the session goes on in memory. Each case
// is said once in the diagnostic log; each later change tries to open it again and saves to it
// once it can. A write that fails (busy, disk full) stays pending and is saved with the next write
// that succeeds; changes still unsaved when the store closes are logged as lost.
class SqlitePrefStore final : public engine::PrefStore {
public:
    explicit SqlitePrefStore(std::filesystem::path path);
    ~SqlitePrefStore() override;
    SqlitePrefStore(const SqlitePrefStore&) = delete;
    SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;

    static std::unique_ptr<engine::PrefStore> open(const std::filesystem::path& path) {
        return std::make_unique<SqlitePrefStore>(path);
    }

    // False while this session can only keep its writes in memory (file unwritable, in use
    // elsewhere, not a plain file).
    bool isPersistent() const { return db_ != nullptr; }

protected:
    bool persist(const Entries& changes, std::string& problem) override;

private:
    bool acquireLock(std::string& why);
    bool reopen();
    void releaseLock();
    void loadReadOnly();
    bool setAsideDamagedFile(const std::string& reason, const std::vector<std::pair<std::string, Value>>& rows);
    void goInMemory(const std::string& logLine);
    void closeDatabase();

    std::filesystem::path path_;
    int lockFd_ = -1;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
};

} // namespace platform
