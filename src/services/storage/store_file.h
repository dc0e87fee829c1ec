#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "services/storage/store.h"
#include "services/storage/temporary_folder.h"

struct sqlite3;
struct sqlite3_stmt;

namespace scrimo {

struct StoreFileError : std::runtime_error {
    StoreFileError(const std::string& reason, bool damage, bool full = false, bool readOnly = false)
        : std::runtime_error(reason), isDamage(damage), isDiskFull(full), isReadOnly(readOnly) {}

    bool isDamage;   ///< the fault is in the file's contents, not in the disk or the permissions
    bool isDiskFull; ///< there was no room for what had to be written
    bool isReadOnly; ///< the file or its folder may not be written: a read-only disk, or no permission
};

/// Whether the system gave this cause for a failure: there is no room left on the disk, or in the user's share of it.
bool IsNoRoom(int cause);

/// The SQLite database behind a Store: tables of keys and values. Failures throw StoreFileError.
class StoreFile {
public:
    enum class Access {
        Write,    ///< creates the file when it is missing
        ReadOnly, ///< for a file that nobody writes while it is open: nothing is written, not even a lock
        /// For a file that may not be written here: read with what its log holds, and nothing is written beside it.
        /// When its log cannot be read, the file is read as it stands without it.
        ReadInPlace,
        /// For a damaged file: opened as ReadInPlace, but not checked, so that what can still be read is read.
        Damaged
    };

    explicit StoreFile(const std::filesystem::path& path, Access access = Access::Write);

    /// Writes a new database that holds the tables, and nothing else, and that is whole on the disk once this returns.
    static void WriteNew(const std::filesystem::path& path, const std::map<std::string, const StoredValues*>& tables);

    /// Throws when another process is writing to the file, or holds it for writing.
    static void CheckUnlocked(const std::filesystem::path& path);

    /// Throws when the file or one of its side files is there as something else than a regular file, such as a link
    /// or a FIFO, which SQLite would follow or wait on.
    static void RefuseOtherKinds(const std::filesystem::path& path);

    /// Creates the table when it is missing, unless the file is only read, when a missing one reads as empty. Table
    /// names are the program's own, never input.
    StoredValues Read(const std::string& table);

    /// The rows of the table that can still be read, however damaged the rest of the file is.
    StoredValues ReadWhatCan(const std::string& table) noexcept;

    /// Why the file was read without its log, which the file's last saves may be in; empty when it was not.
    const std::string& LeftOut() const { return leftOut_; }

    /// Brings the given keys of the table in line with `values`.
    void Write(const std::string& table, const StoredValues& values, const std::set<std::string>& keys);

    /// Throws when SQLite finds the file damaged.
    void Verify();

    /// Writes the whole database, as it stands, to a new file at `path`.
    void CopyTo(const std::filesystem::path& path);

    void Begin() { Run("BEGIN IMMEDIATE"); }
    void Commit() { Run("COMMIT"); }
    void RollBack() noexcept;

    /// Puts what the log holds into the file and cuts the log to nothing, which gives back the room that it took.
    /// Does nothing when that cannot be done yet.
    void FoldLog() noexcept;

    /// The log is put into the file after every save, so that saving needs little more room than one save writes;
    /// up to this much of the log's room is kept for the next save.
    static constexpr int logKeptBytes = 64 * 1024;

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    /// Not yet open.
    StoreFile();

    void Open(const std::filesystem::path& path, Access access = Access::Write);
    void OpenInPlace(const std::filesystem::path& path, bool isChecked);
    bool HasTable(const std::string& table);
    Statement Prepare(const std::string& sql);
    bool NextRow(const Statement& statement);
    int TryRun(const char* sql) noexcept;
    void Run(const std::string& sql);
    void Check(int status);
    static void Check(sqlite3* database, int status);

    /// Where a file read in place was copied to, with its log, when SQLite could not read them where they are.
    std::unique_ptr<TemporaryFolder> readFrom_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
    bool isReadOnly_ = false;
    std::string leftOut_;
};

} // namespace scrimo
