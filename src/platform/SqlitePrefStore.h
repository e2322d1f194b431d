#pragma once
#include "engine/PrefStore.h"

#include <filesystem>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// The player's preferences in one SQLite file (e.g. <data>/prefs.db).
// Opening never fails: a corrupt file is moved aside and replaced by an empty store; a file
// that cannot be written, or that another running copy of the game owns, is read if it can be
// and the session goes on in memory. Each case is said once in the diagnostic log.
class SqlitePrefStore final : public engine::PrefStore {
public:
    explicit SqlitePrefStore(std::filesystem::path path);
    ~SqlitePrefStore() override;
    SqlitePrefStore(const SqlitePrefStore&) = delete;
    SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;

    static std::unique_ptr<engine::PrefStore> open(const std::filesystem::path& path) {
        return std::make_unique<SqlitePrefStore>(path);
    }

    // False once writes only reach memory (file unwritable, in use elsewhere, or a save failed).
    bool isPersistent() const { return db_ != nullptr; }

protected:
    void persist(const std::string& key, const Value& value) override;

private:
    bool acquireLock();
    void releaseLock();
    void loadReadOnly();
    bool moveCorruptFileAside(const std::string& reason);
    void goInMemory(const std::string& logLine);
    void closeDatabase();

    std::filesystem::path path_;
    int lockFd_ = -1;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
};

} // namespace platform
