#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace scrimo {

/// A file that the game keeps for itself, opened without following a symbolic link and without waiting on a FIFO or
/// a device. Anything but a regular file is refused, as a file that cannot be opened is, and is left as it is.
class OwnFile {
public:
    /// Not open.
    OwnFile() = default;
    /// `flags` as open(2) takes them, such as O_RDONLY or O_WRONLY | O_CREAT | O_APPEND.
    OwnFile(const std::filesystem::path& path, int flags);
    OwnFile(OwnFile&& other) noexcept;
    OwnFile& operator=(OwnFile&& other) noexcept;
    ~OwnFile();

    explicit operator bool() const { return descriptor_ >= 0; }
    int Descriptor() const { return descriptor_; }
    /// Why it is not open: what the system said, or what is there in place of a regular file.
    const std::string& Failure() const { return failure_; }
    bool IsMissing() const { return isMissing_; }
    /// There is something of another kind, such as a link or a FIFO, under its name.
    bool IsRefused() const { return isRefused_; }

    /// The rest of the file; none when it cannot be read.
    std::optional<std::string> ReadRest();
    /// Whether all of the text was written.
    bool Write(std::string_view text);
    /// Closes it when it is open.
    void Close();

private:
    int descriptor_ = -1;
    std::string failure_;
    bool isMissing_ = false;
    bool isRefused_ = false;
};

/// What is under the name in place of a regular file, such as "a symbolic link"; empty for a regular file or nothing.
std::string NotARegularFile(const std::filesystem::path& path);

} // namespace scrimo
