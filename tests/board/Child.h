#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

// Programs the board tests start: the board itself, and PostgreSQL's own tools.
namespace boardtest {

// Runs `args` to its end, its output into `log`; its exit status (-1 when it could not start).
int runToEnd(const std::vector<std::string>& args, const std::string& log);

// A program left running, its standard output readable line by line.
class Child {
public:
    Child() = default;
    explicit Child(const std::vector<std::string>& args);
    ~Child();
    Child(Child&& o) noexcept;
    Child& operator=(Child&& o) noexcept;

    // The next line it prints, "" once it has closed its output or after `seconds`.
    std::string line(int seconds);
    // SIGTERM, then its exit status.
    int stop();
    bool running() const { return pid_ > 0; }

private:
    pid_t pid_ = -1;
    int out_ = -1;
    std::string pending_;
};

}  // namespace boardtest
