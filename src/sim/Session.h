#pragma once
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Script.h"
#include "engine/Engine.h"
#include "platform/headless/HeadlessPlatform.h"

namespace sim {

// What running a line came to: 0 fine, 1 an expectation failed, 2 the script cannot be run.
struct Outcome {
    int code = 0;
    std::string message;
    static Outcome ok() { return {}; }
    static Outcome failed(std::string m) { return {1, std::move(m)}; }
    static Outcome error(std::string m) { return {2, std::move(m)}; }
};

// One headless game on one device, driven by scenario lines.
class Session {
public:
    // `storePath` empty: the store lives in memory. `writeLog`: a file that every store write is appended to
    // before it is made (for the kill tests).
    // `art`: load the generated sprites, clips and sounds, as the game does (the fuzzers go without, for speed).
    explicit Session(const std::string& storePath = {}, const std::string& writeLog = {}, bool art = true);
    ~Session();

    // Runs the lines in order and stops at the first one that does not come out fine; `failedAt` names it.
    Outcome run(const std::vector<Line>& lines, std::string* failedAt = nullptr);
    Outcome runLine(const Line& line);
    void dump(std::ostream& out);

    eng::Engine& engine() { return *engine_; }
    plat::HeadlessPlatform& platform() { return platform_; }
    eng::Store& store() { return *store_; }
    void frame();

private:
    struct Check {
        bool holds;
        std::string expected, got;
    };
    Outcome checkCondition(const std::vector<std::string>& a, size_t at, Check& out);
    Outcome resolveObject(const std::string& path, eng::GameObject*& out);
    Outcome findBehaviour(eng::GameObject& obj, const std::string& cls, eng::Component*& out);
    Outcome splitField(const std::string& name, std::string& cls, std::string& field);
    Outcome pointerAt(const std::string& x, const std::string& y, eng::Vec2& screen);
    Outcome frames(int n);
    Outcome ensureLaunched();
    Outcome boundedWait(double seconds) const;
    Outcome randomError();
    bool adCovers() const;

    plat::HeadlessPlatform platform_;
    std::unique_ptr<eng::Store> store_;
    std::unique_ptr<eng::Engine> engine_;
    float dt_ = 1.0f / 60.0f;
    bool launched_ = false;
};

}  // namespace sim
