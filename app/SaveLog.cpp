/*
 * Builds a callback that reads the finished temporary file back, digests the values in it and
 * appends one line to the log.
 */
#include "SaveLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "platform/PrefsFormat.h"

engine::AtomicFile::BeforeReplace SaveLog::Hook(const std::string& logFile) {
    return [logFile](const std::filesystem::path& temp) {
        std::ifstream in(temp, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        engine::PrefsFormat::Values values;
        std::string why;
        // Ample room: 16 hex digits, a space, at most 20 digits for a 64-bit size, the newline and
        // the final zero make 39.
        char line[96];
        if (engine::PrefsFormat::Read(bytes, values, why)) {
            // Padded with zeros to a fixed width: a digest of 0x2a prints as 14 zeros and then 2a.
            std::snprintf(line, sizeof line, "%016" PRIx64 " %zu\n", engine::PrefsFormat::Digest(values), bytes.size());
        } else {
            std::snprintf(line, sizeof line, "%s %zu\n", kUnreadable, bytes.size());
        }
        // One write per line, so a line is whole or missing however the process ends.
        const int fd = ::open(logFile.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
        if (fd >= 0) {
            const std::string text = line;
            (void)!::write(fd, text.data(), text.size());
            ::close(fd);
        }
        return true;
    };
}
