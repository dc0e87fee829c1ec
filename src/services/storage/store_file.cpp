#include "services/storage/store_file.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

namespace scrimo {
namespace {

std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

StoredValue ColumnValue(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
        return sqlite3_column_int(row, column);
    case SQLITE_FLOAT:
        return static_cast<float>(sqlite3_column_double(row, column));
    default:
        return ColumnText(row, column);
    }
}

int BindParameter(sqlite3_stmt* statement, int index, int value) { return sqlite3_bind_int(statement, index, value); }

int BindParameter(sqlite3_stmt* statement, int index, float value) {
    return sqlite3_bind_double(statement, index, static_cast<double>(value));
}

int BindParameter(sqlite3_stmt* statement, int index, const std::string& value) {
    return sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

/// Why the file, or the folder that it is in, may not be written by this process or on this disk; 0 when it may.
int WriteRefusal(const std::filesystem::path& path) {
    for (const std::filesystem::path& at : {std::filesystem::absolute(path).parent_path(), path}) {
        if (faccessat(AT_FDCWD, at.c_str(), W_OK, AT_EACCESS) != 0 &&
            (errno == EROFS || errno == EACCES || errno == EPERM)) {
            return errno;
        }
    }
    return 0;
}

/// A file name as SQLite reads it in a URI.
std::string UriPath(const std::filesystem::path& path) {
    std::string uri = "file:";
    for (const char character : std::filesystem::absolute(path).string()) {
        if (std::isalnum(static_cast<unsigned char>(character)) ||
            std::string_view("/-._~").find(character) != std::string_view::npos) {
            uri += character;
        } else {
            uri += fmt::format("%{:02x}", static_cast<unsigned char>(character));
        }
    }
    return uri;
}

} // namespace

bool IsNoRoom(int cause) { return cause == ENOSPC || cause == EDQUOT; }

StoreFile::StoreFile(const std::filesystem::path& path, Access access) : database_(nullptr, sqlite3_close) {
    if (access == Access::ReadInPlace || access == Access::Damaged) {
        OpenInPlace(path, access == Access::ReadInPlace);
        return;
    }
    if (access == Access::ReadOnly) {
        Open(path, access);
        Verify();
        return;
    }
    // SQLite would open it for reading alone, and make the side files of its log with the file's own permissions, which
    // would keep it from writing there later; and its own cause is often only what it tried last.
    if (const int refusal = WriteRefusal(path); refusal != 0) {
        throw StoreFileError(std::strerror(refusal), false, false, true);
    }
    Open(path);
    if (const int status = TryRun("PRAGMA schema_version"); status == SQLITE_IOERR || status == SQLITE_FULL) {
        // A full disk has no room for the index of the log. With the database to itself, SQLite keeps that in memory.
        Open(path);
        Run("PRAGMA locking_mode = EXCLUSIVE");
    }
    Verify();
    // A write-ahead log keeps commits whole without making a frame wait for the disk. It is put back into the file
    // after every few saves and kept short, or on a disk that is nearly full the log itself would take the last room.
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = NORMAL");
    Run(fmt::format("PRAGMA wal_autocheckpoint = {}", logPages));
    Run(fmt::format("PRAGMA journal_size_limit = {}", (logPages + 32) * 4096));
}

void StoreFile::WriteNew(const std::filesystem::path& path, const std::map<std::string, const StoredValues*>& tables) {
    {
        StoreFile file;
        file.Open(path);
        // The file is put in use only once it is whole, so it needs no journal of its own.
        file.Run("PRAGMA journal_mode = OFF");
        file.Run("PRAGMA synchronous = FULL");
        file.Begin();
        for (const auto& [table, values] : tables) {
            file.Read(table);
            std::set<std::string> keys;
            std::ranges::transform(*values, std::inserter(keys, keys.end()),
                                   [](const auto& entry) { return entry.first; });
            file.Write(table, *values, keys);
        }
        file.Commit();
        if (const int status = sqlite3_close(file.database_.release()); status != SQLITE_OK) {
            throw StoreFileError(sqlite3_errstr(status), false);
        }
    }
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const bool isSynced = descriptor >= 0 && fsync(descriptor) == 0;
    const int cause = errno;
    if (descriptor >= 0) {
        close(descriptor);
    }
    if (!isSynced) {
        throw StoreFileError(std::strerror(cause), false, IsNoRoom(cause));
    }
}

void StoreFile::CheckUnlocked(const std::filesystem::path& path) {
    StoreFile file;
    file.Open(path);
    file.Begin();
    file.RollBack();
}

StoreFile::StoreFile() : database_(nullptr, sqlite3_close) {}

void StoreFile::Open(const std::filesystem::path& path, Access access) {
    database_.reset();
    sqlite3* opened = nullptr;
    isReadOnly_ = access != Access::Write;
    // Immutable, so that SQLite writes no lock and no index, which a full disk would refuse.
    const int status = access == Access::ReadOnly ? sqlite3_open_v2((UriPath(path) + "?immutable=1").c_str(), &opened,
                                                                    SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
                       : access == Access::ReadInPlace
                           ? sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr)
                           : sqlite3_open(path.c_str(), &opened);
    database_.reset(opened);
    Check(status);
}

void StoreFile::OpenInPlace(const std::filesystem::path& path, bool isChecked) {
    // Without a log, it is read as immutable, which leaves no side file behind; but that would leave a log out. A file
    // with a log is read in place where the index of its log is there to be read, as SQLite then needs to write
    // nothing; or else from a copy of both.
    const std::filesystem::path log = path.string() + "-wal";
    if (std::error_code error; std::filesystem::file_size(log, error) > 0 && !error) {
        if (std::filesystem::exists(path.string() + "-shm", error)) {
            sqlite3* opened = nullptr;
            const int status = sqlite3_open_v2((UriPath(path) + "?readonly_shm=1").c_str(), &opened,
                                               SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
            database_.reset(opened);
            isReadOnly_ = true;
            if (status == SQLITE_OK && TryRun("PRAGMA schema_version") == SQLITE_OK) {
                if (isChecked) {
                    Verify();
                }
                return;
            }
            database_.reset();
        }
        std::filesystem::path copy;
        try {
            readFrom_ = std::make_unique<TemporaryFolder>();
            copy = readFrom_->Path() / path.filename();
            std::filesystem::copy_file(path, copy);
            std::filesystem::copy_file(log, copy.string() + "-wal");
        } catch (const std::exception& copyError) {
            // Where there is no room for the copy, the file is read as it stands, and its log is left as it is.
            readFrom_.reset();
            leftOut_ = copyError.what();
        }
        if (leftOut_.empty()) {
            Open(copy, Access::ReadInPlace);
            if (isChecked) {
                Verify();
            }
            return;
        }
    }
    Open(path, Access::ReadOnly);
    if (!isChecked) {
        return;
    }
    try {
        Verify();
    } catch (const StoreFileError& error) {
        if (leftOut_.empty()) {
            throw;
        }
        // The file may need what its log holds to be whole: that is no damage of its own.
        throw StoreFileError(fmt::format("the file and its log cannot be read: {}", leftOut_), false);
    }
}

void StoreFile::Verify() {
    if (const Statement verdict = Prepare("PRAGMA quick_check(1)");
        NextRow(verdict) && ColumnText(verdict.get(), 0) != "ok") {
        throw StoreFileError(ColumnText(verdict.get(), 0), true);
    }
}

void StoreFile::CopyTo(const std::filesystem::path& path) {
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> target(nullptr, sqlite3_close);
    sqlite3* opened = nullptr;
    int status = sqlite3_open(path.c_str(), &opened);
    target.reset(opened);
    if (status == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(opened, "main", database_.get(), "main");
        status = backup == nullptr ? sqlite3_errcode(opened) : sqlite3_backup_step(backup, -1);
        if (const int finished = sqlite3_backup_finish(backup); status == SQLITE_DONE) {
            status = finished;
        }
    }
    Check(opened, status);
}

StoredValues StoreFile::Read(const std::string& table) {
    if (!isReadOnly_) {
        Run("CREATE TABLE IF NOT EXISTS " + table + " (key TEXT PRIMARY KEY, value)");
    } else if (!HasTable(table)) {
        return {};
    }
    StoredValues values;
    for (const Statement rows = Prepare("SELECT key, value FROM " + table); NextRow(rows);) {
        values.emplace(ColumnText(rows.get(), 0), ColumnValue(rows.get(), 1));
    }
    return values;
}

StoredValues StoreFile::ReadWhatCan(const std::string& table) noexcept {
    StoredValues values;
    // Rows in the table's order until a damaged page stops the way, and then each row that the index of the keys
    // still points to, so that a damaged page costs only the rows on it. Whatever cannot be read is passed over.
    const auto readRows = [&](const std::string& sql, auto&& eachRow) {
        try {
            for (const Statement rows = Prepare(sql); NextRow(rows);) {
                eachRow(rows.get());
            }
        } catch (const std::exception&) {
        }
    };
    const auto keep = [&](sqlite3_stmt* row) { values.emplace(ColumnText(row, 0), ColumnValue(row, 1)); };
    readRows("SELECT key, value FROM " + table, keep);
    std::vector<sqlite3_int64> indexed;
    readRows("SELECT rowid FROM " + table + " ORDER BY key",
             [&](sqlite3_stmt* row) { indexed.push_back(sqlite3_column_int64(row, 0)); });
    for (const sqlite3_int64 rowid : indexed) {
        readRows(fmt::format("SELECT key, value FROM {} WHERE rowid = {}", table, rowid), keep);
    }
    return values;
}

bool StoreFile::HasTable(const std::string& table) {
    const Statement found = Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?");
    Check(BindParameter(found.get(), 1, table));
    return NextRow(found);
}

void StoreFile::Write(const std::string& table, const StoredValues& values, const std::set<std::string>& keys) {
    for (const std::string& key : keys) {
        const auto found = values.find(key);
        const Statement statement = Prepare(found == values.end() ? "DELETE FROM " + table + " WHERE key = ?"
                                                                  : "REPLACE INTO " + table + " VALUES (?, ?)");
        Check(BindParameter(statement.get(), 1, key));
        if (found != values.end()) {
            Check(
                std::visit([&](const auto& value) { return BindParameter(statement.get(), 2, value); }, found->second));
        }
        NextRow(statement);
    }
}

void StoreFile::RollBack() noexcept {
    // Fails harmlessly when SQLite has already rolled back by itself.
    TryRun("ROLLBACK");
}

StoreFile::Statement StoreFile::Prepare(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(database_.get(), sql.c_str(), -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

bool StoreFile::NextRow(const Statement& statement) {
    const int status = sqlite3_step(statement.get());
    Check(status);
    return status == SQLITE_ROW;
}

int StoreFile::TryRun(const char* sql) noexcept {
    return sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr);
}

void StoreFile::Run(const std::string& sql) { Check(TryRun(sql.c_str())); }

void StoreFile::Check(int status) { Check(database_.get(), status); }

void StoreFile::Check(sqlite3* database, int status) {
    if (status != SQLITE_OK && status != SQLITE_ROW && status != SQLITE_DONE) {
        // The statements are fixed, so a plain error means tables of another shape.
        const bool isDamage = status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
        const int cause = sqlite3_system_errno(database);
        const bool isFull = status == SQLITE_FULL || (status == SQLITE_IOERR && IsNoRoom(cause));
        const bool isReadOnly = status == SQLITE_READONLY || status == SQLITE_PERM ||
                                ((status == SQLITE_CANTOPEN || status == SQLITE_IOERR) &&
                                 (cause == EROFS || cause == EACCES || cause == EPERM));
        throw StoreFileError(database ? sqlite3_errmsg(database) : sqlite3_errstr(status), isDamage, isFull,
                             isReadOnly);
    }
}

} // namespace scrimo
