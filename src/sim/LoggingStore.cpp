/*
 * Writes a text line for each set call to a file descriptor, then passes the same value to the
 * wrapped store. The three setters turn their value into text and share append, which escapes it
 * and counts a line it could not write. A lost log line does not stop the store write that
 * follows.
 */
#include "LoggingStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace sim {

// Opened without O_TRUNC, so a process restarted on the same path adds to the lines already there.
LoggingStore::LoggingStore(std::unique_ptr<eng::Store> inner, const std::string& logPath) : inner_(std::move(inner)) {
    fd_ = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
}

LoggingStore::~LoggingStore() {
    if (fd_ >= 0) ::close(fd_);
}

void LoggingStore::append(char kind, std::string_view key, const std::string& value) {
    if (fd_ < 0) {
        ++lost_;
        lostWhy_ = "the log is not open";
        return;
    }
    std::string line;
    line += kind;
    line += ' ';
    // The length lets a reader cut out a key with spaces: key "a b" with string value "x" gives `s
    // 3 a b x`.
    line += std::to_string(key.size());
    line += ' ';
    line += key;
    line += ' ';
    for (char c : value) {
        if (c == '\n') line += "\\n";
        else if (c == '\\') line += "\\\\";
        else line += c;
    }
    line += '\n';
    // One write call: once it returns, the line is the kernel's and survives a kill of this process.
    ssize_t done = 0;
    while (done < static_cast<ssize_t>(line.size())) {
        // A short write resumes at `done`; an interrupted call is retried from the same offset.
        ssize_t n = ::write(fd_, line.data() + done, line.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ++lost_;
            lostWhy_ = n < 0 ? std::strerror(errno) : "nothing was written";
            return;
        }
        done += n;
    }
}

void LoggingStore::setInt(std::string_view key, int value) {
    append('i', key, std::to_string(value));
    inner_->setInt(key, value);
}

void LoggingStore::setFloat(std::string_view key, float value) {
    char buf[32];
    // Nine significant digits are enough to read back the same float.
    std::snprintf(buf, sizeof buf, "%.9g", value);
    append('f', key, buf);
    inner_->setFloat(key, value);
}

void LoggingStore::setString(std::string_view key, std::string_view value) {
    append('s', key, std::string(value));
    inner_->setString(key, value);
}

}  // namespace sim
