#pragma once
#include <cstdint>
#include <optional>
#include <string>

// The bytes of an SQLite database as its file and its WAL make it: every complete commit of the
// WAL whose frames check out is laid over the file's pages, as SQLite itself would read them.
// It lets a store be read where no -shm can be made (a read-only or full folder) without any
// file written anywhere.
namespace platform::wal_image {

// The database with the WAL's commits applied, marked as a plain (rollback) file so that it can
// be opened from memory; none when the file is no database.
std::optional<std::string> merged(std::string database, const std::string& wal);

} // namespace platform::wal_image
