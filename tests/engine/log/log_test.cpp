/*
 * Checks the log file on a real file system: the log of the last session is kept, targets that
 * aren't regular files are refused, and a full file is reported once. PrintLogTo chooses the file
 * and returns an empty string or the reason for refusing, and WriteLog then adds lines. The
 * fixture gives each test a new folder, and the tests read the results back from disk.
 */
#include "engine/files/own_file.h"
#include "engine/log/log.h"

#include <csignal>
#include <fstream>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace scrimo {
namespace {

namespace fs = std::filesystem;

/// In a folder of the test's own, removed with it.
class LogFile : public testing::Test {
protected:
    ~LogFile() override { fs::remove_all(folder); }

    static fs::path NewFolder() {
        // mkdtemp replaces the six X in place, so it needs a buffer it may write to.
        std::string name = (fs::temp_directory_path() / "scrimo-log-XXXXXX").string();
        return mkdtemp(name.data());
    }

    static std::string Contents(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        // A file that can't be opened reads as an empty string.
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // Must stay above file, whose initial value is built from it; members are initialised in the
    // order of declaration.
    const fs::path folder = NewFolder();
    const fs::path file = folder / "scrimo.log";
};

TEST_F(LogFile, TheLogOfTheSessionBeforeIsKeptBesideIt) {
    EXPECT_EQ(PreviousLog(file), folder / "scrimo.previous.log");
    // Three sessions are needed: the third must push the second into the previous log and drop the
    // first.
    for (const char* session : {"first", "second", "third"}) {
        ASSERT_EQ(PrintLogTo(file), "");
        WriteLog(LogLevel::Info, std::string("in the ") + session + " session");
    }
    EXPECT_THAT(Contents(file), testing::AllOf(testing::HasSubstr("info: in the third session"),
                                               testing::Not(testing::HasSubstr("second"))));
    EXPECT_THAT(Contents(PreviousLog(file)), testing::AllOf(testing::HasSubstr("info: in the second session"),
                                                            testing::Not(testing::HasSubstr("first"))));
}

TEST_F(LogFile, ALogThatIsALinkOrAFifoIsRefusedAndLeftAsItIs) {
    const fs::path saved = folder / "scrimo.db";
    std::ofstream(saved) << "saved data";
    for (const bool isLink : {true, false}) {
        SCOPED_TRACE(isLink ? "a link to the saved data" : "a FIFO");
        // Removes the link of the round before, not the data it points to; in the first round
        // there is nothing to remove.
        fs::remove(file);
        if (isLink) {
            fs::create_symlink(saved, file);
        } else {
            // Opening a FIFO for writing normally blocks until somebody reads, so a log that
            // simply opened it would hang here.
            ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
        }
        EXPECT_EQ(PrintLogTo(file), isLink ? "it is a symbolic link, not a regular file" : "it is a FIFO, not a regular file");
        WriteLog(LogLevel::Info, "a line that has no file");
        EXPECT_EQ(NotARegularFile(file), isLink ? "a symbolic link" : "a FIFO");
        EXPECT_FALSE(fs::exists(PreviousLog(file)));
        EXPECT_EQ(Contents(saved), "saved data");
    }
}

TEST_F(LogFile, ALineThatCannotBeWrittenIsToldOnceAsAWarning) {
    ASSERT_EQ(PrintLogTo(file), "");
    WriteLog(LogLevel::Info, "written");
    // Nothing more fits into the file, while the terminal still takes lines.
    std::ofstream(file, std::ios::app) << std::string(64 * 1024, '-') << '\n';
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // The limit holds for each file the process writes, including the one in which GoogleTest
    // captures stderr. The 64 KiB added above leave room for that one while the log is exactly
    // full. The hard limit is kept, or an ordinary user could not raise the soft one again.
    const rlimit full{fs::file_size(file), limit.rlim_max};
    // By default SIGXFSZ ends the process; ignored, it lets the write fail with "File too large".
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    testing::internal::CaptureStderr();
    for (int line = 0; line < 3; ++line) {
        WriteLog(LogLevel::Error, "not written");
    }
    const std::string terminal = testing::internal::GetCapturedStderr();
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, handler);
    EXPECT_THAT(terminal, testing::HasSubstr("warning: Lines of the log cannot be written to " + file.string() +
                                             ": File too large\n"));
    // Three lines that still reach the terminal and a single warning.
    EXPECT_EQ(std::ranges::count(terminal, '\n'), 4) << terminal;
    WriteLog(LogLevel::Info, "written again");
    EXPECT_THAT(Contents(file), testing::AllOf(testing::HasSubstr("written"), testing::HasSubstr("written again"),
                                               testing::Not(testing::HasSubstr("not written"))));
}

} // namespace
} // namespace scrimo
