#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "services/storage/store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace scrimo {

struct StoreFileError : std::runtime_error {
    StoreFileError(const std::string& reason, bool damage, bool full = false)
        : std::runtime_error(reason), isDamage(damage), isDiskFull(full) {}

    bool isDamage;   ///< the fault is in the file's contents, not in the disk or the permissions
    bool isDiskFull; ///< there was no room for what had to be written
};

/// The SQLite database behind a Store: tables of keys and values. Failures throw StoreFileError.
class StoreFile {
public:
    explicit StoreFile(const std::filesystem::path& path);

    /// Creates the table when it is missing. Table names are the program's own, never input.
    StoredValues Read(const std::string& table);

    /// Brings the given keys of the table in line with `values`.
    void Write(const std::string& table, const StoredValues& values, const std::set<std::string>& keys);

    /// Throws when SQLite finds the file damaged.
    void Verify();

    /// Writes the whole database, as it stands, to a new file at `path`.
    void CopyTo(const std::filesystem::path& path);

    void Begin() { Run("BEGIN IMMEDIATE"); }
    void Commit() { Run("COMMIT"); }
    void RollBack() noexcept;

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    void Open(const std::filesystem::path& path);
    Statement Prepare(const std::string& sql);
    bool NextRow(const Statement& statement);
    int TryRun(const char* sql) noexcept;
    void Run(const std::string& sql);
    void Check(int status);
    static void Check(sqlite3* database, int status);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

} // namespace scrimo
