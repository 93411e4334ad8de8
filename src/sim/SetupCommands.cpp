// Commands that set the game up: the store, the clock, the random source, the device, the ads, variables,
// fields, positions and objects made from templates.
#include <cstdio>

#include "ArgChecks.h"
#include "Session.h"
#include "Values.h"
#include "VerbRows.h"
#include "state/SharedVariables.h"

namespace sim {

namespace {
using K = Verb::Kind;

// The kind is settled first because it decides how VALUE is judged. The int and float limits are
// there for runStore, whose casts need a number that fits the narrower type; a string is taken as
// it stands.
std::string checkStore(const Args& a) {
    if (auto e = oneOf(a[0], {"int", "float", "string"}, "kind"); !e.empty()) return e;
    if (a[0] == "int") return needInRange(a[2], kIntMin, kIntMax, "an int", true);
    if (a[0] == "float") return needInRange(a[2], -kFloatMax, kFloatMax, "a float");
    return {};
}

// Whatever is neither int nor float is written as a string, so this leans on checkStore having
// refused unknown kinds.
Outcome runStore(Session& s, const Args& a) {
    if (a[0] == "int") s.store().setInt(a[1], static_cast<int>(num(a[2])));
    else if (a[0] == "float") s.store().setFloat(a[1], static_cast<float>(num(a[2])));
    else s.store().setString(a[1], a[2]);
    return Outcome::ok();
}

std::string checkClock(const Args& a) {
    int y, mo, d, h, mi, sec;
    char tail;
    std::string both = a[0] + " " + a[1];
    // The count is the test: six means six numbers were read and %c found nothing after them.
    // "2024-01-02 10:20:305" reads 30 seconds, the 5 lands in tail, the count is 7 and the line is
    // refused; without seconds the count is 5. The count stands first so that no range test reads
    // a number still unset.
    if (std::sscanf(both.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &sec, &tail) != 6 || mo < 1 ||
        mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || sec > 59)
        return "clock wants YYYY-MM-DD HH:MM:SS, got '" + both + "'";
    return {};
}

Outcome runClock(Session& s, const Args& a) {
    int y, mo, d, h, mi, sec;
    // The result is not looked at, so the text must have passed checkClock; otherwise the numbers
    // after the first misfit would be unset.
    std::sscanf((a[0] + " " + a[1]).c_str(), "%d-%d-%d %d:%d:%d", &y, &mo, &d, &h, &mi, &sec);
    s.platform().clock.set(y, mo, d, h, mi, sec);
    return Outcome::ok();
}

Outcome runSeed(Session& s, const Args& a) {
    s.platform().random.seed(static_cast<uint32_t>(num(a[0])));
    return Outcome::ok();
}

// Separate from runSeed, which seeds the source itself. SessionRecorder::start writes both with
// the same number, ahead of the launch.
Outcome runRunSeeds(Session& s, const Args& a) {
    s.platform().random.seedRuns(static_cast<uint32_t>(num(a[0])));
    return Outcome::ok();
}

Outcome runRng(Session& s, const Args& a) {
    for (size_t i = 0; i < a.size(); ++i) s.platform().random.queue(num(a[i]));
    return Outcome::ok();
}

// "landscape-left" has no test of its own: it comes out of the last return, as would any unlisted
// word, so the table's needOrientation has to refuse those first.
eng::Orientation orientationFrom(const std::string& s) {
    if (s == "portrait") return eng::Orientation::Portrait;
    if (s == "portrait-upside-down") return eng::Orientation::PortraitUpsideDown;
    if (s == "landscape-right") return eng::Orientation::LandscapeRight;
    if (s == "face-up") return eng::Orientation::FaceUp;
    return eng::Orientation::LandscapeLeft;
}

Outcome runOrientation(Session& s, const Args& a) {
    s.platform().screen.turnDevice(orientationFrom(a[0]));
    return Outcome::ok();
}

std::string checkAds(const Args& a) {
    // One word has to be earn or close, two words a kind and a fill, so "ads interstitial" and
    // "ads earn fill" are both refused. That lets runAds read a[1] without looking at the count.
    if (a.size() == 1) return oneOf(a[0], {"earn", "close"}, "ads command");
    if (auto e = oneOf(a[0], {"interstitial", "rewarded"}, "ad kind"); !e.empty()) return e;
    return oneOf(a[1], {"fill", "nofill"}, "fill");
}

Outcome runAds(Session& s, const Args& a) {
    auto& ads = s.platform().ads;
    // earn and close answer false when there is no ad for them to act on; that is an Outcome of
    // code 2, which stops the script.
    if (a[0] == "earn") return ads.earn() ? Outcome::ok() : Outcome::error("no rewarded ad is on screen");
    if (a[0] == "close") return ads.close() ? Outcome::ok() : Outcome::error("no ad is on screen");
    ads.setFill(a[0] == "interstitial" ? eng::AdKind::Interstitial : eng::AdKind::Rewarded, a[1] == "fill");
    return Outcome::ok();
}

Outcome runSet(Session&, const Args& a) {
    std::string why;
    // Read first for the sake of the message: writeField would refuse a missing name too, but as
    // "no field NAME". What it still has to refuse is text that does not fit, such as "abc" for an
    // int.
    if (readField(shared(), a[0]).kind == FieldValue::Kind::None) return Outcome::error("unknown variable " + a[0]);
    if (!writeField(shared(), a[0], a[1], why)) return Outcome::error(why);
    return Outcome::ok();
}

Outcome runField(Session& s, const Args& a) {
    eng::GameObject* obj = nullptr;
    // Each lookup needs the one before: obj is dereferenced only once this came out with code 0,
    // and comp likewise. A failed lookup is passed on with its own code and message.
    if (auto r = s.object(a, 0, obj); r.code) return r;
    eng::Component* comp = nullptr;
    std::string field, why;
    if (auto r = s.behaviourField(*obj, a[1], comp, field); r.code) return r;
    if (!writeField(*comp, field, a[2], why)) return Outcome::error(std::string(comp->typeName()) + ": " + why);
    return Outcome::ok();
}

// Reads a[from] to a[from + 2]. The caller must know that they are there: runMove by its min of 4,
// runInstantiate through checkInstantiate.
eng::Vec3 vec(const Args& a, size_t from) {
    return {static_cast<float>(num(a[from])), static_cast<float>(num(a[from + 1])),
            static_cast<float>(num(a[from + 2]))};
}

Outcome runMove(Session& s, const Args& a) {
    eng::GameObject* obj = nullptr;
    if (auto r = s.object(a, 0, obj); r.code) return r;
    obj->setPosition(vec(a, 1));
    return Outcome::ok();
}

std::string checkInstantiate(const Args& a) {
    // The table lets 1 to 4 arguments through, and a position short of a number or two is refused
    // here. With 1 or 4 left, runInstantiate can take a[1] as proof of all of X Y Z.
    if (a.size() == 2 || a.size() == 3) return "instantiate takes a template, or a template and X Y Z";
    return needNumbers(a, 1, 4);
}

// The copy is made as the game makes one: named "NAME(Clone)", under the template's parent unless that is a
// template too, where the template stands or at X Y Z.
Outcome runInstantiate(Session& s, const Args& a) {
    const eng::GameObject* original = nullptr;
    for (eng::GameObject* o : s.engine().findAll(a[0])) {
        eng::GameObject* parent = o->parent();
        // Live objects of this name are passed over, and so is a template directly under another
        // template. The first one left, in findAll's order, is copied.
        if (o->isTemplate() && !(parent && parent->isTemplate())) {
            original = o;
            break;
        }
    }
    if (!original) return Outcome::error("no template named \"" + a[0] + "\"");
    // With a position given, the angle and parent have to be passed as well, and both come from
    // the template.
    if (a.has(1)) s.engine().instantiate(*original, vec(a, 1), original->angle(), original->parent());
    else s.engine().instantiate(*original);
    return s.randomError();
}
}  // namespace

std::vector<Verb> setupCommands() {
    // The functions above index their arguments without counting them, so min is part of their
    // contract: runClock reads a[1] because clock has a min of 2. Designated initialisers must
    // keep the order in which Verb declares its members.
    return {
        {.name = "store",
         .min = 3,
         .max = 3,
         .usage = "int|float|string KEY VALUE",
         .help = "write the store now, as the game would",
         .check = checkStore,
         .run = runStore},
        {.name = "clock",
         .min = 2,
         .max = 2,
         .usage = "YYYY-MM-DD HH:MM:SS",
         .help = "set the device's local clock; from then on it advances with frame time",
         .check = checkClock,
         .run = runClock},
        {.name = "seed",
         .min = 1,
         .max = 1,
         .usage = "N",
         .help = "seed the random source",
         .check = [](const Args& a) { return needNumbers(a, 0, 1, true); },
         .run = runSeed},
        {.name = "runseeds",
         .min = 1,
         .max = 1,
         .usage = "N",
         .help = "from now on every run starts from a road seed of its own, from the series N starts, as the window's "
                 "runs do (without it a run goes on with the draws as they come)",
         .check = [](const Args& a) { return needNumbers(a, 0, 1, true); },
         .run = runRunSeeds},
        {.name = "rng",
         .min = 1,
         .max = 1000,
         .usage = "V1 V2 ...",
         .help = "the next random draws return these values, in order",
         .check = [](const Args& a) { return needNumbers(a, 0, a.size()); },
         .run = runRng},
        {.name = "orientation",
         .min = 1,
         .max = 1,
         .usage = "portrait|landscape-left|landscape-right|portrait-upside-down|face-up",
         .help = "the device turns; the screen follows as the allowed rotations let it",
         .check = [](const Args& a) { return needOrientation(a[0]); },
         .run = runOrientation},
        {.name = "ads",
         .min = 1,
         .max = 2,
         .usage = "interstitial|rewarded fill|nofill  |  earn  |  close",
         .help = "whether loads of that kind succeed from now on / earn the reward of the rewarded ad on screen / "
                 "close the ad on screen",
         .check = checkAds,
         .run = runAds},
        {.name = "set",
         .min = 2,
         .max = 2,
         .usage = "VAR VALUE",
         .help = "set a shared variable (Class.Field)",
         .check = [](const Args& a) { return needFieldValue(a[1]); },
         .run = runSet},
        {.name = "field",
         .min = 3,
         .max = 3,
         .usage = "OBJECT Class.Field VALUE",
         .help = "set an exposed field of a behaviour on OBJECT",
         .objects = 1,
         .check = [](const Args& a) { return needFieldValue(a[2]); },
         .run = runField},
        {.name = "move",
         .min = 4,
         .max = 4,
         .usage = "OBJECT X Y Z",
         .help = "put OBJECT at this world position",
         .objects = 1,
         .check = [](const Args& a) { return needNumbers(a, 1, 4); },
         .run = runMove},
        {.name = "instantiate",
         .min = 1,
         .max = 4,
         .usage = "TEMPLATE [X Y Z]",
         .help = "make a copy of the template named TEMPLATE, as the game would (\"TEMPLATE(Clone)\"), where the "
                 "template stands or at X Y Z",
         .check = checkInstantiate,
         .run = runInstantiate},
    };
}

}  // namespace sim
