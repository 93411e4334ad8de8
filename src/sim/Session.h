#pragma once
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Script.h"
#include "engine/Engine.h"
#include "platform/headless/HeadlessPlatform.h"

namespace sim {

struct Args;

// What running a line came to: 0 fine, 1 an expectation failed, 2 the script cannot be run.
struct Outcome {
    int code = 0;
    std::string message;
    static Outcome ok() { return {}; }
    static Outcome failed(std::string m) { return {1, std::move(m)}; }
    static Outcome error(std::string m) { return {2, std::move(m)}; }
};

// One headless game on one device, driven by scenario lines. The verbs (Verbs.h) do the work through the
// helpers below.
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

    // For the verbs.
    Outcome frames(int n);
    Outcome ensureLaunched();
    void markLaunched() { launched_ = true; }
    bool launched() const { return launched_; }
    // A wait is frames of dt each: bounded so that a tiny dt cannot make one line run for hours.
    Outcome boundedWait(double seconds) const;
    Outcome randomError();
    bool adCovers() const;
    float dt() const { return dt_; }
    void setDt(float dt) { dt_ = dt; }
    // Argument i of `a` as an object (see ObjectPath.h).
    Outcome object(const Args& a, size_t i, eng::GameObject*& out);
    // The behaviour `Class` of `Class.Field` on obj, and the field's name.
    Outcome behaviourField(eng::GameObject& obj, const std::string& name, eng::Component*& comp, std::string& field);

private:
    plat::HeadlessPlatform platform_;
    std::unique_ptr<eng::Store> store_;
    std::unique_ptr<eng::Engine> engine_;
    float dt_ = 1.0f / 60.0f;
    bool launched_ = false;
};

}  // namespace sim
