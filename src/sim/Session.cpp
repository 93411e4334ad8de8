#include "Session.h"

#include <cmath>
#include <algorithm>
#include <cstdio>
#include <iostream>

#include "LayoutCheck.h"
#include "LoggingStore.h"
#ifdef PLOVRIN_HAVE_ART
#include "art/Art.h"
#endif
#include "Values.h"
#include "engine/Animation.h"
#include "platform/common/MemoryStore.h"
#include "platform/common/ProgressNotice.h"
#include "platform/store/SqliteStore.h"
#include "characters/MaquinaDePersonagens.h"
#include "scenes/Scenes.h"
#include "state/SharedVariables.h"
#include <optional>
#ifdef PLOVRIN_HAVE_SDL

#include "characters/CharacterCatalogue.h"
#include "platform/sdl/Screenshot.h"
#endif

namespace sim {

using eng::GameObject;

namespace {
#ifdef PLOVRIN_HAVE_SDL
// The card of the ad on screen as the window draws it, with a character the script can foresee: the one
// after the count of ads shown. None when no ad covers the game.
std::optional<plat::LocalAdNetwork::Overlay> adCardOnScreen(const plat::HeadlessAds& ads) {
    if (!ads.covering()) return std::nullopt;
    int shown = ads.shown(eng::AdKind::Interstitial) + ads.shown(eng::AdKind::Rewarded);
    const CharacterEntry& c = CharacterCatalogue::byNumber(
        CharacterCatalogue::kFirstObtainable + shown % (CharacterCatalogue::kLastObtainable - CharacterCatalogue::kFirstObtainable + 1));
    std::string name(c.menuName);
    std::replace(name.begin(), name.end(), '\n', ' ');
    return plat::LocalAdNetwork::card(ads.onScreenKind(), {name, std::string(c.prizeSprite)},
                                      ads.earnedOnScreen() ? 1e9 : ads.secondsOnScreen(),
                                      plat::LocalAdNetwork::Settings{}.rewardSeconds);
}
#endif

double num(const std::string& s) {
    double v = 0;
    parseFloat(s, v);
    return v;
}

std::string fmt(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

eng::Orientation orientationFrom(const std::string& s) {
    if (s == "portrait") return eng::Orientation::Portrait;
    if (s == "portrait-upside-down") return eng::Orientation::PortraitUpsideDown;
    if (s == "landscape-right") return eng::Orientation::LandscapeRight;
    if (s == "face-up") return eng::Orientation::FaceUp;
    return eng::Orientation::LandscapeLeft;
}

float wrapAngle(double a) {
    double r = std::fmod(a, 360.0);
    if (r < 0) r += 360.0;
    return static_cast<float>(r);
}
}  // namespace

Session::Session(const std::string& storePath, const std::string& writeLog, bool art) {
    if (storePath.empty())
        store_ = std::make_unique<plat::MemoryStore>();
    else
        store_ = plat::openSqliteStore(storePath, &platform_.recorder);  // says what it did on stderr itself
    // As the game does at launch: a coin whose draw the last session never wrote goes back to the wallet.
    MaquinaDePersonagens::ReturnUnplayedCoin(*store_);
    if (!writeLog.empty()) store_ = std::make_unique<LoggingStore>(std::move(store_), writeLog);
    engine_ = std::make_unique<eng::Engine>(platform_.services(*store_));
#ifdef PLOVRIN_HAVE_ART
    if (art) art::registerArt(*engine_);
#endif
    registerScenes(*engine_);
}

Session::~Session() {
    // The process ends: objects go without their steps, as when a phone app is killed.
    engine_.reset();
}

void Session::frame() { platform_.frame(*engine_, dt_); }

Outcome Session::randomError() {
    if (platform_.random.error().empty()) return Outcome::ok();
    std::string m = platform_.random.error();
    platform_.random.clearError();
    return Outcome::error(m);
}

Outcome Session::frames(int n) {
    for (int i = 0; i < n; ++i) {
        frame();
        if (auto r = randomError(); r.code) return r;
    }
    return Outcome::ok();
}

// A wait is frames of dt each: bounded so that a tiny dt cannot make one line run for hours.
Outcome Session::boundedWait(double seconds) const {
    constexpr double kMaxFramesAWait = 10000000;
    const double n = seconds / dt_;
    if (n <= kMaxFramesAWait) return Outcome::ok();
    return Outcome::error(fmt(seconds) + " s at dt " + fmt(dt_) + " would be " + fmt(n) + " frames (at most " +
                          fmt(kMaxFramesAWait) + ")");
}

Outcome Session::ensureLaunched() {
    if (!launched_) {
        startWithoutSplash(*engine_);
        launched_ = true;
    }
    return Outcome::ok();
}

bool Session::adCovers() const { return platform_.ads.covering(); }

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

// ---- finding things -------------------------------------------------------------------------------------

Outcome Session::splitField(const std::string& name, std::string& cls, std::string& field) {
    auto dot = name.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == name.size())
        return Outcome::error("'" + name + "' is not Class.Field");
    cls = name.substr(0, dot);
    field = name.substr(dot + 1);
    return Outcome::ok();
}

Outcome Session::findBehaviour(GameObject& obj, const std::string& cls, eng::Component*& out) {
    out = obj.getByName(cls);
    if (!out) return Outcome::error("object \"" + obj.name() + "\" has no " + cls);
    return Outcome::ok();
}

Outcome Session::resolveObject(const std::string& path, GameObject*& out) {
    out = nullptr;
    if (path.empty() || path[0] != '@') {
        out = engine_->findAny(path);
        return out ? Outcome::ok() : Outcome::error("no object named \"" + path + "\"");
    }
    // @Class, @Class.Field, then /Class.Field steps.
    std::vector<std::string> steps;
    size_t start = 1;
    while (true) {
        auto slash = path.find('/', start);
        steps.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    GameObject* at = nullptr;
    for (size_t i = 0; i < steps.size(); ++i) {
        std::string cls = steps[i], field;
        if (auto dot = steps[i].find('.'); dot != std::string::npos) {
            cls = steps[i].substr(0, dot);
            field = steps[i].substr(dot + 1);
        }
        eng::Component* comp = nullptr;
        if (i == 0) {
            eng::Component* inactive = nullptr;
            for (GameObject* o : engine_->objects()) {
                if (o->isTemplate()) continue;
                eng::Component* c = o->getByName(cls);
                if (!c) continue;
                if (o->activeInHierarchy()) {
                    comp = c;
                    break;
                }
                if (!inactive) inactive = c;
            }
            if (!comp) comp = inactive;
            if (!comp) return Outcome::error("no object carries " + cls + " (in " + path + ")");
        } else {
            if (field.empty()) return Outcome::error("a step after the first needs Class.Field (in " + path + ")");
            if (auto r = findBehaviour(*at, cls, comp); r.code) return Outcome::error(r.message + " (in " + path + ")");
        }
        if (field.empty()) {
            at = &comp->gameObject();
            continue;
        }
        FieldValue v = readField(*comp, field);
        if (v.kind != FieldValue::Kind::Ref) return Outcome::error(cls + " has no reference field " + field + " (in " + path + ")");
        at = v.ref->object();
        if (!at) return Outcome::error(cls + "." + field + " refers to nothing (in " + path + ")");
    }
    out = at;
    return Outcome::ok();
}

Outcome Session::pointerAt(const std::string& x, const std::string& y, eng::Vec2& screen) {
    screen = engine_->worldToScreen({static_cast<float>(num(x)), static_cast<float>(num(y)), 0});
    return Outcome::ok();
}

// ---- conditions -----------------------------------------------------------------------------------------

Outcome Session::checkCondition(const std::vector<std::string>& a, size_t at, Check& out) {
    const std::string& c = a[at];
    const size_t b = at + 1;
    auto arg = [&](size_t i) -> const std::string& { return a[b + i]; };
    auto has = [&](size_t i) { return a.size() > b + i; };
    double tol = 0.0001;
    out = {false, {}, {}};

    if (c == "store") {
        const std::string& key = arg(1);
        const std::string& kind = arg(0);
        out.expected = kind + " " + key + " = " + arg(2);
        if (kind == "int") {
            int v = store_->getInt(key);
            out.got = std::to_string(v);
            long long want;
            parseInt(arg(2), want);
            out.holds = v == want;
        } else if (kind == "float") {
            if (has(3)) tol = num(arg(3));
            float v = store_->getFloat(key);
            out.got = fmt(v);
            out.holds = std::fabs(v - num(arg(2))) <= tol;
        } else {
            std::string v = store_->getString(key);
            out.got = "\"" + v + "\"";
            out.holds = v == arg(2);
        }
        return Outcome::ok();
    }
    if (c == "absent") {
        out.expected = "no value under " + arg(0);
        out.holds = !store_->has(arg(0));
        out.got = out.holds ? "none" : "a value";
        return Outcome::ok();
    }
    if (c == "var") {
        FieldValue v = readField(shared(), arg(0));
        if (v.kind == FieldValue::Kind::None) return Outcome::error("unknown variable " + arg(0));
        if (has(2)) tol = num(arg(2));
        out.expected = arg(0) + " = " + arg(1);
        out.holds = matches(v, arg(1), tol, out.got);
        if (out.holds) out.got = toString(v);
        return Outcome::ok();
    }
    if (c == "scene") {
        out.expected = "scene \"" + arg(0) + "\"";
        out.got = "\"" + engine_->activeScene() + "\"";
        out.holds = engine_->activeScene() == arg(0);
        return Outcome::ok();
    }
    if (c == "object" || c == "noobject") {
        int n = 0;
        for (GameObject* o : engine_->findAll(arg(0)))
            if (!o->isTemplate()) ++n;
        out.got = std::to_string(n) + " objects named \"" + arg(0) + "\"";
        if (c == "noobject") {
            out.expected = "no object named \"" + arg(0) + "\"";
            out.holds = n == 0;
        } else if (has(1)) {
            out.expected = arg(1) + " objects named \"" + arg(0) + "\"";
            out.holds = n == static_cast<int>(num(arg(1)));
        } else {
            out.expected = "an object named \"" + arg(0) + "\"";
            out.holds = n > 0;
        }
        return Outcome::ok();
    }
    if (c == "played") {
        int n = platform_.recorder.timesPlayed(arg(0));
        out.got = "played " + std::to_string(n) + " times";
        out.expected = has(1) ? arg(0) + " played " + arg(1) + " times" : arg(0) + " played";
        out.holds = has(1) ? n == static_cast<int>(num(arg(1))) : n > 0;
        return Outcome::ok();
    }
    if (c == "vibrated") {
        out.expected = arg(0) + " vibrations";
        out.got = std::to_string(platform_.recorder.vibrations);
        out.holds = platform_.recorder.vibrations == static_cast<int>(num(arg(0)));
        return Outcome::ok();
    }
    if (c == "opened") {
        auto& v = platform_.recorder.opened;
        out.expected = "opened " + arg(0);
        out.holds = std::find(v.begin(), v.end(), arg(0)) != v.end();
        out.got = v.empty() ? "nothing opened" : "opened " + v.back();
        return Outcome::ok();
    }
    if (c == "quit") {
        out.expected = "a quit";
        out.holds = platform_.recorder.quitRequested;
        out.got = out.holds ? "a quit" : "no quit";
        return Outcome::ok();
    }
    if (c == "log") {
        auto& v = platform_.recorder.logLines;
        out.expected = "log line \"" + arg(0) + "\"";
        out.holds = std::find(v.begin(), v.end(), arg(0)) != v.end();
        out.got = v.empty() ? "no log lines" : "last log line \"" + v.back() + "\"";
        return Outcome::ok();
    }
    if (c == "notice") {
        // The window's notice that progress is not being saved, or "none".
        std::string shown = plat::progressNotice(*store_);
        if (shown.empty()) shown = "none";
        out.expected = "notice \"" + arg(0) + "\"";
        out.holds = shown == arg(0);
        out.got = "\"" + shown + "\"";
        return Outcome::ok();
    }
    if (c == "shown") {
        auto kind = arg(0) == "interstitial" ? eng::AdKind::Interstitial : eng::AdKind::Rewarded;
        int n = platform_.ads.shown(kind);
        out.expected = arg(1) + " " + arg(0) + " ads shown";
        out.got = std::to_string(n);
        out.holds = n == static_cast<int>(num(arg(1)));
        return Outcome::ok();
    }
    if (c == "copied") {
        auto& v = platform_.recorder.copied;
        out.expected = "copied \"" + arg(0) + "\"";
        out.holds = std::find(v.begin(), v.end(), arg(0)) != v.end();
        out.got = v.empty() ? "nothing copied" : "last copied \"" + v.back() + "\"";
        return Outcome::ok();
    }
    if (c == "orientation") {
        out.expected = "orientation " + arg(0);
        out.got = std::string(eng::orientationName(engine_->screen().orientation()));
        out.holds = out.got == arg(0);
        return Outcome::ok();
    }
    if (c == "allowed") {
        eng::AllowedRotations r = engine_->screen().allowed();
        out.expected = "allowed " + arg(0) + " " + arg(1) + " " + arg(2) + " " + arg(3);
        auto bit = [](bool v) { return v ? std::string("1") : std::string("0"); };
        out.got = "allowed " + bit(r.portrait) + " " + bit(r.portraitUpsideDown) + " " + bit(r.landscapeLeft) + " " + bit(r.landscapeRight);
        out.holds = out.got == out.expected;
        return Outcome::ok();
    }
    if (c == "layout") {
        eng::Vec2 frame = engine_->screen().size();
        int w = has(1) ? static_cast<int>(num(arg(0))) : static_cast<int>(frame.x);
        int h = has(1) ? static_cast<int>(num(arg(1))) : static_cast<int>(frame.y);
        std::vector<std::string> faults;
        std::string why;
#ifdef PLOVRIN_HAVE_SDL
        std::optional<plat::LocalAdNetwork::Overlay> card = adCardOnScreen(platform_.ads);
        if (!layoutFaults(*engine_, w, h, faults, &why, card ? &*card : nullptr)) return Outcome::error("layout: " + why);
#else
        if (!layoutFaults(*engine_, w, h, faults, &why)) return Outcome::error("layout: " + why);
#endif
        out.expected = "a clean layout at " + std::to_string(w) + "x" + std::to_string(h);
        out.holds = faults.empty();
        out.got = std::to_string(faults.size()) + (faults.size() == 1 ? " fault" : " faults");
        for (auto& f : faults) out.got += "\n  " + f;
        return Outcome::ok();
    }

    // The rest look at an object.
    GameObject* obj = nullptr;
    if (auto r = resolveObject(arg(0), obj); r.code) return r;
    if (c == "field") {
        std::string cls, field;
        if (auto r = splitField(arg(1), cls, field); r.code) return r;
        eng::Component* comp = nullptr;
        if (auto r = findBehaviour(*obj, cls, comp); r.code) return r;
        FieldValue v = readField(*comp, field);
        if (v.kind == FieldValue::Kind::None) return Outcome::error(cls + " has no field " + field);
        if (has(3)) tol = num(arg(3));
        out.expected = arg(1) + " = " + arg(2);
        out.holds = matches(v, arg(2), tol, out.got);
        return Outcome::ok();
    }
    if (c == "active") {
        bool want = arg(1) == "true";
        out.expected = arg(0) + (want ? " active" : " inactive");
        out.holds = obj->activeInHierarchy() == want;
        out.got = obj->activeInHierarchy() ? "active" : "inactive";
        return Outcome::ok();
    }
    if (c == "pos") {
        eng::Vec3 p = obj->position();
        if (has(4)) tol = num(arg(4));
        bool withZ = has(3);
        out.expected = "position " + arg(1) + " " + arg(2) + (withZ ? " " + arg(3) : "");
        out.got = "position " + fmt(p.x) + " " + fmt(p.y) + (withZ ? " " + fmt(p.z) : "");
        out.holds = std::fabs(p.x - num(arg(1))) <= tol && std::fabs(p.y - num(arg(2))) <= tol &&
                    (!withZ || std::fabs(p.z - num(arg(3))) <= tol);
        return Outcome::ok();
    }
    if (c == "scale") {
        eng::Vec3 s = obj->lossyScale();
        if (has(3)) tol = num(arg(3));
        out.expected = "scale " + arg(1) + " " + arg(2);
        out.got = "scale " + fmt(s.x) + " " + fmt(s.y);
        out.holds = std::fabs(s.x - num(arg(1))) <= tol && std::fabs(s.y - num(arg(2))) <= tol;
        return Outcome::ok();
    }
    if (c == "angle") {
        if (has(2)) tol = num(arg(2));
        float got = wrapAngle(obj->angle()), want = wrapAngle(num(arg(1)));
        float d = std::fabs(got - want);
        d = std::min(d, 360.0f - d);
        out.expected = "angle " + arg(1);
        out.got = "angle " + fmt(got);
        out.holds = d <= tol;
        return Outcome::ok();
    }
    if (c == "text") {
        auto* t = obj->get<eng::TextMesh>();
        if (!t) return Outcome::error("object \"" + obj->name() + "\" has no text mesh");
        out.expected = "text \"" + arg(1) + "\"";
        out.got = "text \"" + t->text + "\"";
        out.holds = t->text == arg(1);
        return Outcome::ok();
    }
    if (c == "color") {
        eng::Color col;
        if (auto* s = obj->get<eng::SpriteRenderer>()) col = s->color;
        else if (auto* t = obj->get<eng::TextMesh>()) col = t->color;
        else return Outcome::error("object \"" + obj->name() + "\" has no sprite or text");
        out.expected = "colour " + arg(1) + " " + arg(2) + " " + arg(3) + " " + arg(4);
        out.got = "colour " + std::to_string(col.r) + " " + std::to_string(col.g) + " " + std::to_string(col.b) + " " + std::to_string(col.a);
        out.holds = out.got == out.expected;
        return Outcome::ok();
    }
    if (c == "sprite") {
        auto* s = obj->get<eng::SpriteRenderer>();
        if (!s) return Outcome::error("object \"" + obj->name() + "\" has no sprite renderer");
        out.expected = "sprite \"" + arg(1) + "\"";
        out.got = "sprite \"" + s->sprite + "\"";
        out.holds = s->sprite == arg(1);
        return Outcome::ok();
    }
    if (c == "anim" || c == "state") {
        auto* an = obj->get<eng::Animator>();
        if (!an) return Outcome::error("object \"" + obj->name() + "\" has no animation controller");
        if (c == "anim") {
            int v = an->getInteger(arg(1));
            out.expected = arg(1) + " = " + arg(2);
            out.got = arg(1) + " = " + std::to_string(v);
            out.holds = v == static_cast<int>(num(arg(2)));
        } else {
            out.expected = "state \"" + arg(1) + "\"";
            out.got = "state \"" + an->currentState() + "\"";
            out.holds = an->currentState() == arg(1);
        }
        return Outcome::ok();
    }
    return Outcome::error("unknown condition '" + c + "'");
}

// ---- commands -------------------------------------------------------------------------------------------

Outcome Session::runLine(const Line& line) {
    const auto& a = line.args;
    const std::string& c = a[0];
    auto& input = platform_.input;

    if (c == "store") {
        if (a[1] == "int") store_->setInt(a[2], static_cast<int>(num(a[3])));
        else if (a[1] == "float") store_->setFloat(a[2], static_cast<float>(num(a[3])));
        else store_->setString(a[2], a[3]);
        return Outcome::ok();
    }
    if (c == "clock") {
        int y, mo, d, h, mi, s;
        std::sscanf((a[1] + " " + a[2]).c_str(), "%d-%d-%d %d:%d:%d", &y, &mo, &d, &h, &mi, &s);
        platform_.clock.set(y, mo, d, h, mi, s);
        return Outcome::ok();
    }
    if (c == "seed") {
        platform_.random.seed(static_cast<uint32_t>(num(a[1])));
        return Outcome::ok();
    }
    if (c == "rng") {
        for (size_t i = 1; i < a.size(); ++i) platform_.random.queue(num(a[i]));
        return Outcome::ok();
    }
    if (c == "orientation") {
        platform_.screen.turnDevice(orientationFrom(a[1]));
        return Outcome::ok();
    }
    if (c == "ads") {
        if (a[1] == "earn") {
            if (!platform_.ads.earn()) return Outcome::error("no rewarded ad is on screen");
            return Outcome::ok();
        }
        if (a[1] == "close") {
            if (!platform_.ads.close()) return Outcome::error("no ad is on screen");
            return Outcome::ok();
        }
        platform_.ads.setFill(a[1] == "interstitial" ? eng::AdKind::Interstitial : eng::AdKind::Rewarded, a[2] == "fill");
        return Outcome::ok();
    }
    if (c == "set") {
        std::string why;
        if (readField(shared(), a[1]).kind == FieldValue::Kind::None) return Outcome::error("unknown variable " + a[1]);
        if (!writeField(shared(), a[1], a[2], why)) return Outcome::error(why);
        return Outcome::ok();
    }
    if (c == "field") {
        GameObject* obj = nullptr;
        if (auto r = resolveObject(a[1], obj); r.code) return r;
        std::string cls, field, why;
        if (auto r = splitField(a[2], cls, field); r.code) return r;
        eng::Component* comp = nullptr;
        if (auto r = findBehaviour(*obj, cls, comp); r.code) return r;
        if (!writeField(*comp, field, a[3], why)) return Outcome::error(cls + ": " + why);
        return Outcome::ok();
    }
    if (c == "move") {
        GameObject* obj = nullptr;
        if (auto r = resolveObject(a[1], obj); r.code) return r;
        obj->setPosition({static_cast<float>(num(a[2])), static_cast<float>(num(a[3])), static_cast<float>(num(a[4]))});
        return Outcome::ok();
    }
    if (c == "launch") {
        launchGame(*engine_);
        launched_ = true;
        return Outcome::ok();
    }
    if (c == "scene") {
        if (!engine_->hasScene(a[1])) return Outcome::error("unknown scene \"" + a[1] + "\"");
        ensureLaunched();
        engine_->loadScene(a[1]);
        return frames(1);
    }
    if (c == "dt") {
        double v = num(a[1]);
        if (v <= 0) return Outcome::error("dt must be above 0");
        dt_ = static_cast<float>(v);
        return Outcome::ok();
    }
    if (c == "frames") {
        int n = static_cast<int>(num(a[1]));
        if (n < 0) return Outcome::error("frames must not be negative");
        return frames(n);
    }
    if (c == "seconds") {
        if (auto r = boundedWait(num(a[1])); r.code) return r;
        double until = engine_->time() + num(a[1]) - 1e-9;
        while (engine_->time() < until)
            if (auto r = frames(1); r.code) return r;
        return Outcome::ok();
    }
    if (c == "until") {
        std::vector<std::string> cond(a.begin(), a.end());
        double maxSeconds = 60;
        if (cond.size() >= 3 && cond[cond.size() - 2] == "max") {
            maxSeconds = num(cond.back());
            cond.resize(cond.size() - 2);
        }
        if (auto r = boundedWait(maxSeconds); r.code) return r;
        double deadline = engine_->time() + maxSeconds - 1e-9;
        Check check;
        while (true) {
            if (auto r = checkCondition(cond, 1, check); r.code) return r;
            if (check.holds) return Outcome::ok();
            if (engine_->time() >= deadline)
                return Outcome::failed("expected " + check.expected + " within " + fmt(maxSeconds) + " s, got " + check.got);
            if (auto r = frames(1); r.code) return r;
        }
    }
    if (c == "tap" || c == "touch") {
        eng::Vec2 screen;
        if (c == "tap") {
            pointerAt(a[1], a[2], screen);
        } else {
            GameObject* obj = nullptr;
            if (auto r = resolveObject(a[1], obj); r.code) return r;
            eng::Vec3 at = obj->position();
            if (auto* col = obj->get<eng::Collider>()) at = {col->worldCenter().x, col->worldCenter().y, 0};
            screen = engine_->worldToScreen(at);
        }
        if (!adCovers()) input.pointerGoesDown(screen);
        if (auto r = frames(1); r.code) return r;
        if (!adCovers()) input.pointerGoesUp();
        return frames(1);
    }
    if (c == "down" || c == "drag") {
        eng::Vec2 screen;
        pointerAt(a[1], a[2], screen);
        if (!adCovers()) {
            if (c == "down") input.pointerGoesDown(screen);
            else input.pointerMoves(screen);
        }
        return frames(1);
    }
    if (c == "up") {
        if (!adCovers()) input.pointerGoesUp();
        return frames(1);
    }
    if (c == "back") {
        // On a phone the Back key closes the ad on screen; otherwise the game hears it.
        if (adCovers()) platform_.ads.close();
        else input.pressBack();
        return frames(1);
    }
    if (c == "key" && a[1] == "space") {
        // Space taps as in the window: the road, unless the game refuses keys now.
        std::optional<eng::Vec2> at = adCovers() ? std::nullopt : keyTapPoint(*engine_);
        if (at) input.pointerGoesDown(*at);
        if (auto r = frames(1); r.code) return r;
        if (at) input.pointerGoesUp();
        return frames(1);
    }
    if (c == "key" || c == "wheel") {
        if (!adCovers()) {
            if (c == "key") input.pressKey(a[1] == "left" ? eng::Key::Left : eng::Key::Right);
            else input.turnWheel({static_cast<float>(num(a[1])), static_cast<float>(num(a[2]))});
        }
        return frames(1);
    }
    if (c == "invoke") {
        GameObject* obj = nullptr;
        if (auto r = resolveObject(a[1], obj); r.code) return r;
        if (!obj->sendMessage(a[2])) return Outcome::error("no operation " + a[2] + " on \"" + obj->name() + "\"");
        return randomError();
    }
    if (c == "expect") {
        Check check;
        if (auto r = checkCondition(a, 1, check); r.code) return r;
        if (!check.holds) return Outcome::failed("expected " + check.expected + ", got " + check.got);
        return Outcome::ok();
    }
    if (c == "screenshot") {
#ifdef PLOVRIN_HAVE_SDL
        int w = a.size() > 3 ? static_cast<int>(num(a[2])) : 1280;
        int h = a.size() > 3 ? static_cast<int>(num(a[3])) : 720;
        std::string why;
        // An ad on screen is drawn over the game as the window draws it.
        std::optional<plat::LocalAdNetwork::Overlay> card = adCardOnScreen(platform_.ads);
        if (!saveScreenshot(*engine_, a[1], w, h, &why, card ? &*card : nullptr))
            return Outcome::error("screenshot failed: " + why);
        return Outcome::ok();
#else
        return Outcome::error("this runner was built without the window platform, so it cannot draw");
#endif
    }
    if (c == "clear") {
        platform_.recorder.clear();
        platform_.ads.clearShown();
        return Outcome::ok();
    }
    if (c == "dump") {
        dump(std::cout);
        return Outcome::ok();
    }
    return Outcome::error("unknown command '" + c + "'");
}

}  // namespace sim
