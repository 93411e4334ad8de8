/*
 * Hosts one game for a scenario: it builds the store, the engine and the scenes, then carries out
 * command lines against them. Lines enter through run, which hands each to runLine; the verb found
 * there calls back into the session to find objects and to advance frames. Frames go through one
 * loop that looks for an error of the random source after each, and the first line that fails ends
 * the run.
 */
#include "Session.h"

#include "ArgChecks.h"
#include "LoggingStore.h"
#include "ObjectPath.h"
#include "Verbs.h"
#ifdef PLOVRIN_HAVE_ART
#include "art/Art.h"
#endif
#include "characters/MaquinaDePersonagens.h"
#include "engine/MemoryStore.h"
#include "platform/store/SqliteStore.h"
#include "replay/RunReplay.h"
#include "scenes/Scenes.h"

namespace sim {

// The order of steps matters: the coin is returned on the bare store, so the write log does not
// show it, and the engine is made after the wrapping, so it gets the logging store. An empty
// storePath keeps the data in memory only.
Session::Session(const std::string& storePath, const std::string& writeLog, bool art) {
    if (storePath.empty()) store_ = std::make_unique<eng::MemoryStore>();
    else store_ = plat::openSqliteStore(storePath, &platform_.recorder);  // says what it did on stderr itself
    // As the game does at launch: a coin whose draw the last session never wrote goes back to the wallet.
    MaquinaDePersonagens::ReturnUnplayedCoin(*store_);
    if (!writeLog.empty()) store_ = std::make_unique<LoggingStore>(std::move(store_), writeLog);
    engine_ = std::make_unique<eng::Engine>(platform_.services(*store_));
#ifdef PLOVRIN_HAVE_ART
    if (art) art::registerArt(*engine_);
#endif
    registerScenes(*engine_);
    replay::install();
}

// Dropping the engine by hand makes it go while the store and the platform it was built on still
// stand.
Session::~Session() {
    // The process ends: objects go without their steps, as when a phone app is killed.
    engine_.reset();
}

void Session::frame() { platform_.frame(*engine_, dt_); }

// Clears the error as it reports it, so that one fault is not charged to later commands as well.
Outcome Session::randomError() {
    if (platform_.random.error().empty()) return Outcome::ok();
    std::string m = platform_.random.error();
    platform_.random.clearError();
    return Outcome::error(m);
}

// Stops at the first frame with an error, leaving the rest unrun.
Outcome Session::frames(int n) {
    for (int i = 0; i < n; ++i) {
        frame();
        if (auto r = randomError(); r.code) return r;
    }
    return Outcome::ok();
}

// At dt 0.01 a wait of 50000 s is 5 million frames and passes, while 200000 s would be 20 million
// and is refused.
Outcome Session::boundedWait(double seconds) const {
    constexpr double kMaxFramesAWait = 10000000;
    const double n = seconds / dt_;
    if (n <= kMaxFramesAWait) return Outcome::ok();
    return Outcome::error(fmt(seconds) + " s at dt " + fmt(dt_) + " would be " + fmt(n) + " frames (at most " +
                          fmt(kMaxFramesAWait) + ")");
}

// Starts the game at most once, and does nothing after a launch command, which sets the same flag
// through markLaunched.
Outcome Session::ensureLaunched() {
    if (!launched_) {
        startWithoutSplash(*engine_);
        launched_ = true;
    }
    return Outcome::ok();
}

bool Session::adCovers() const { return platform_.ads.covering(); }

// Resolving is tried only for a path that could be read, so the message gives the first reason
// that applies.
Outcome Session::object(const Args& a, size_t i, eng::GameObject*& out) {
    ObjectPath path;
    std::string why = parseObjectPath(a[i], a.quoted(i), a.tail(i), path);
    if (why.empty()) why = resolveObjectPath(*engine_, path, out);
    return why.empty() ? Outcome::ok() : Outcome::error(why);
}

Outcome Session::behaviourField(eng::GameObject& obj, const std::string& name, eng::Component*& comp,
                                std::string& field) {
    // Splits at the first dot, so "A.B.C" gives the class "A" and the field "B.C". A missing class
    // or field name is refused before the object is asked.
    auto dot = name.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == name.size())
        return Outcome::error("'" + name + "' is not Class.Field");
    std::string cls = name.substr(0, dot);
    field = name.substr(dot + 1);
    comp = obj.getByName(cls);
    if (!comp) return Outcome::error("object \"" + obj.name() + "\" has no " + cls);
    return Outcome::ok();
}

// failedAt may be null, and is written only when a line fails.
Outcome Session::run(const std::vector<Line>& lines, std::string* failedAt) {
    for (auto& line : lines) {
        Outcome r = runLine(line);
        if (r.code) {
            if (failedAt) *failedAt = line.where();
            return r;
        }
    }
    return Outcome::ok();
}

Outcome Session::runLine(const Line& line) {
    const Verb* verb = line.args.empty() ? nullptr : findVerb(line.args[0], Verb::Kind::Command);
    if (!verb) return Outcome::error("unknown command '" + (line.args.empty() ? std::string() : line.args[0]) + "'");
    // Arguments are counted from after the command, so in "tap 3 4" a[0] is "3". The row's check
    // is not repeated here, so lines should have passed checkLine first.
    return verb->run(*this, Args{line, 1, line.args.size(), line.args[0]});
}

}  // namespace sim
