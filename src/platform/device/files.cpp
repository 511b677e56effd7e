/*
 * Reads and writes files through POSIX descriptors, each owned by an OpenFile that closes it at
 * the end of its scope. Failures come back as values: a read gives nullopt, and a write gives the
 * message for errno. Write fills a draft beside the target and renames it into place, while Append
 * writes to the file itself.
 */
#include "platform/device/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "platform/core/text.h"
#include "platform/device/data_folder.h"

namespace {

class OpenFile {
public:
    OpenFile(const std::string& path, int flags)
        : descriptor(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}
    ~OpenFile() {
        if (descriptor >= 0) close(descriptor);
    }

    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    explicit operator bool() const { return descriptor >= 0; }

    std::optional<std::string> ReadAll() const {
        std::string content;
        char block[1 << 14];
        // A count of 0 marks the end of the file and ends the loop. An error is negative, hence
        // true, so it has to be caught inside.
        while (const ssize_t count = TEMP_FAILURE_RETRY(read(descriptor, block, sizeof block))) {
            if (count < 0) return std::nullopt;
            content.append(block, count);
        }
        return content;
    }

    bool WriteAll(std::string_view content) const {
        while (!content.empty()) {
            const ssize_t count =
                TEMP_FAILURE_RETRY(write(descriptor, content.data(), content.size()));
            if (count < 0) return false;
            // The system may take less than it was offered: if 4 of 10 bytes went out, the next
            // round offers the other 6.
            content.remove_prefix(count);
        }
        return true;
    }

    bool Sync() const { return fsync(descriptor) == 0; }

private:
    int descriptor;
};

WriteResult LastFailure() {
    return {std::generic_category().message(errno)};
}

/// With no folder open the path is empty, so that nothing is read or written.
std::string Within(const std::string& folder, std::string_view name) {
    return folder.empty() ? "" : Format("{}/{}", folder, name);
}

}  // namespace

std::string Files::InData(std::string_view name) {
    return Within(DataFolder::Data(), name);
}

std::string Files::InCache(std::string_view name) {
    return Within(DataFolder::Cache(), name);
}

bool Files::Exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

std::optional<std::string> Files::Read(const std::string& path) {
    const OpenFile file(path, O_RDONLY);
    return file ? file.ReadAll() : std::nullopt;
}

std::vector<std::string> Files::ReadLines(const std::string& path) {
    std::vector<std::string> lines = Split(Replace(Read(path).value_or(""), "\r\n", "\n"), '\n');
    // A final newline leaves an empty last piece: "a\nb\n" splits into a, b and "", and the last
    // is dropped. Calling back() needs Split to return at least one piece, even for empty text.
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

WriteResult Files::Write(const std::string& path, std::string_view content) {
    // Without this check, an empty path would create a draft named ".new" in the working
    // directory.
    if (path.empty()) return {std::generic_category().message(ENOENT)};

    const std::string draft = path + ".new";
    const OpenFile file(draft, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    if (!file) return LastFailure();
    // The content must be on disk before the rename; otherwise a power cut could leave the final
    // name on an incomplete file.
    if (!file.WriteAll(content) || !file.Sync() || std::rename(draft.c_str(), path.c_str()) != 0) {
        // The message is taken first because unlink may overwrite errno.
        WriteResult failure = LastFailure();
        unlink(draft.c_str());
        return failure;
    }

    // The new name is safe from a power cut once its folder is.
    OpenFile(path.substr(0, path.rfind('/') + 1) + ".", O_RDONLY).Sync();
    return {};
}

WriteResult Files::Append(const std::string& path, std::string_view content) {
    const OpenFile file(path, O_WRONLY | O_CREAT | O_APPEND);
    return file && file.WriteAll(content) ? WriteResult{} : LastFailure();
}

WriteResult Files::Remove(const std::string& path) {
    return unlink(path.c_str()) == 0 || errno == ENOENT ? WriteResult{} : LastFailure();
}
