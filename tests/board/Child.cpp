/*
 * Starts programs with posix_spawn and collects their exit statuses. runToEnd() waits for the
 * program and sends its output to a log, while a Child keeps it running and reads its standard
 * output through a pipe. A Child owns the process id and the pipe's read end, each -1 when there
 * is none. stop() gives up both, and the destructor and move assignment go through it.
 */
#include "Child.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <utility>

extern char** environ;

namespace boardtest {

namespace {

// The pointers borrow the strings' own memory, so `args` must outlive the spawn call. The closing
// null is how the system finds the end of the list.
std::vector<char*> argv(const std::vector<std::string>& args) {
    std::vector<char*> out;
    for (const std::string& a : args) out.push_back(const_cast<char*>(a.c_str()));
    out.push_back(nullptr);
    return out;
}

int waitFor(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, 0) < 0) return -1;
    // An exit code comes back as it is; death by a signal becomes 128 plus its number, so SIGKILL
    // (9) reads as 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

int runToEnd(const std::vector<std::string>& args, const std::string& log) {
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    // File actions run in the order they were added. Standard error copies descriptor 1 after it
    // was opened on the log; the other way round it would go to the test's own output.
    posix_spawn_file_actions_adddup2(&fa, 1, 2);
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    pid_t pid = -1;
    std::vector<char*> a = argv(args);
    const int rc = posix_spawnp(&pid, a[0], &fa, nullptr, a.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    return rc == 0 ? waitFor(pid) : -1;
}

Child::Child(const std::vector<std::string>& args) {
    int pipeFds[2];
    // Close-on-exec keeps both ends out of other programs started meanwhile. One that held the
    // write end would keep line() from seeing this program's output end.
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, pipeFds[1], 1);
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    std::vector<char*> a = argv(args);
    if (posix_spawn(&pid_, a[0], &fa, nullptr, a.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&fa);
    // The program has its own copy at descriptor 1. While ours stayed open, read() would never
    // report the end of its output.
    close(pipeFds[1]);
    out_ = pipeFds[0];
}

Child::~Child() { stop(); }

// Both handles start at -1 by their defaults, so the stop() inside the assignment finds nothing to
// end.
Child::Child(Child&& o) noexcept { *this = std::move(o); }

Child& Child::operator=(Child&& o) noexcept {
    if (this != &o) {
        stop();
        pid_ = std::exchange(o.pid_, -1);
        out_ = std::exchange(o.out_, -1);
        pending_ = std::move(o.pending_);
    }
    return *this;
}

std::string Child::line(int seconds) {
    // One deadline for the whole call: output trickling in without a newline cannot stretch the
    // wait.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (out_ >= 0) {
        // Looked for before reading, since one read can bring several lines: from "a\nb\n" this
        // call returns "a" and the next finds "b" without waiting.
        if (const size_t nl = pending_.find('\n'); nl != std::string::npos) {
            std::string l = pending_.substr(0, nl);
            pending_.erase(0, nl + 1);
            return l;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until -
                                                                                std::chrono::steady_clock::now());
        if (left.count() <= 0) return "";
        pollfd p{out_, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left.count())) <= 0) return "";
        char buf[4096];
        const ssize_t n = read(out_, buf, sizeof buf);
        if (n <= 0) return "";
        pending_.append(buf, static_cast<size_t>(n));
    }
    return "";
}

int Child::stop() {
    int status = -1;
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        // A board that does not stop within ten seconds is a failure of its own; the test goes on.
        for (int i = 0; i < 1000; ++i) {
            int raw = 0;
            if (waitpid(pid_, &raw, WNOHANG) == pid_) {
                status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
                break;
            }
            usleep(10000);
        }
        // SIGKILL cannot be ignored, so the wait ends. Its status is dropped and the caller still
        // gets -1, the sign that SIGTERM was not enough.
        if (status == -1) {
            kill(pid_, SIGKILL);
            waitFor(pid_);
        }
        // A second stop() must not signal an id the system may since have given to another
        // process.
        pid_ = -1;
    }
    if (out_ >= 0) close(out_);
    out_ = -1;
    return status;
}

}  // namespace boardtest
