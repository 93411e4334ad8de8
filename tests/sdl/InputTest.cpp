/*
 * Feeds hand-built SDL events to SdlInput and checks what the game would read back, with a
 * HeadlessScreen in place of a real display. Events go in through handle, beginFrame turns what is
 * waiting into the state of one frame, and endFrame closes that frame so that the next can move
 * on. What these tests pin down is mostly timing: a press and its release never share a frame, and
 * events that come too close together wait their turn. The rest covers conversion from window to
 * frame coordinates, and which source of events wins when SDL reports one action twice.
 */
#include <gtest/gtest.h>

#include "platform/headless/HeadlessScreen.h"
#include "platform/sdl/SdlInput.h"

namespace {

// SDL sets which to SDL_TOUCH_MOUSEID on a mouse event it made up from a touch, so passing that
// poses as the echo of a finger; 0 stands for an ordinary mouse.
SDL_Event mouseButton(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// As in SDL's own touch events, x and y are fractions of the window from 0 to 1, not pixels. The
// default device must differ from SDL_MOUSE_TOUCHID, which marks a touch made up from the mouse
// and would be ignored.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// The scancode matters for a key that is recognised by it while its symbol is SDLK_UNKNOWN, as the
// Back key is below. SDL sets repeat on the further key-down events of a key that stays down.
SDL_Event key(SDL_Keycode sym, bool repeat = false, SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = scancode;
    e.key.repeat = repeat;
    return e;
}

// What the game saw of the primary pointer in one frame.
struct Seen {
    bool down, held, up;
    bool operator==(const Seen&) const = default;
};

class InputTest : public testing::Test {
protected:
    plat::HeadlessScreen screen;
    // Declared after screen because it is built from it: members are constructed in the order they
    // are declared.
    plat::SdlInput input{screen};

    // The window starts at the size of the landscape frame, so one window pixel is one frame unit
    // until a test resizes it.
    void SetUp() override { input.setWindowSize(1280, 720); }
    // Runs one whole frame: hands over the events, opens the frame, reads the pointer while it is
    // open, then closes it. It also expects handle to claim each event, so events that SdlInput
    // does not regard as input cannot be passed through here.
    Seen frame(std::initializer_list<SDL_Event> events = {}) {
        for (const auto& e : events) EXPECT_TRUE(input.handle(e));
        input.beginFrame();
        Seen s{input.pointerDown(), input.pointerHeld(), input.pointerUp()};
        input.endFrame();
        return s;
    }
};

// The frame of the press counts as held too, while the frame of the release no longer does.
constexpr Seen kDown{true, true, false}, kHeld{false, true, false}, kUp{false, false, true}, kNone{false, false, false};

}  // namespace

TEST_F(InputTest, MouseIsConvertedThroughTheLetterbox) {
    input.setWindowSize(640, 720);  // the 1280x720 frame is 640x360 at y = 180
    input.handle(mouseButton(true, 320, 360));
    // The scale is min(640/1280, 720/720) = 0.5 and the top bar is 180 high, so the click at (320,
    // 360) becomes (320 / 0.5, (360 - 180) / 0.5) = (640, 360).
    input.beginFrame();
    EXPECT_EQ(input.pointerPosition(), (eng::Vec2{640, 360}));
    ASSERT_EQ(input.touches().size(), 1u);
    EXPECT_EQ(input.touches()[0].id, 0);
    EXPECT_EQ(input.touches()[0].phase, eng::TouchPhase::Began);
    input.endFrame();
    input.handle(mouseMotion(0, 180));
    input.beginFrame();
    EXPECT_EQ(input.pointerPosition(), (eng::Vec2{0, 0}));
    EXPECT_EQ(input.touches()[0].phase, eng::TouchPhase::Moved);
}

TEST_F(InputTest, FingersAreConvertedFromWindowFractions) {
    input.setWindowSize(1280, 1440);  // the frame is 1280x720 at y = 360
    // The fractions are of the whole window, bars included: 0.5 * 1280 = 640 and 0.25 * 1440 =
    // 360, which is the top edge of the frame, so y comes out as 0.
    input.handle(finger(SDL_FINGERDOWN, 3, 0.5f, 0.25f));
    input.beginFrame();
    EXPECT_EQ(input.pointerPosition(), (eng::Vec2{640, 0}));
}

struct QuickPress {
    const char* name;
    std::vector<SDL_Event> events;
};

class QuickPresses : public InputTest, public testing::WithParamInterface<QuickPress> {};

// Both events are in before the first frame begins. If the release took effect at once, the game
// would never see the press, so it has to wait for the second frame.
TEST_P(QuickPresses, PressAndReleaseTogetherShowAsDownThenUp) {
    for (const auto& e : GetParam().events) input.handle(e);
    EXPECT_EQ(frame(), kDown);
    EXPECT_EQ(frame(), kUp);
    EXPECT_EQ(frame(), kNone);
}

// The two key cases send no key-up: a single key-down has to produce the press and the release by
// itself.
INSTANTIATE_TEST_SUITE_P(
    Sources, QuickPresses,
    testing::Values(QuickPress{"mouse", {mouseButton(true, 5, 5), mouseButton(false, 5, 5)}},
                    QuickPress{"finger", {finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f), finger(SDL_FINGERUP, 1, 0.1f, 0.1f)}},
                    QuickPress{"space", {key(SDLK_SPACE)}}, QuickPress{"enter", {key(SDLK_RETURN)}}),
    [](const auto& info) { return std::string(info.param.name); });

// Four events take four frames, one change of the button per frame, in the order they came.
TEST_F(InputTest, TwoClicksInOneFrameAreTwoTaps) {
    for (const auto& e :
         {mouseButton(true, 1, 1), mouseButton(false, 1, 1), mouseButton(true, 1, 1), mouseButton(false, 1, 1)})
        input.handle(e);
    EXPECT_EQ(frame(), kDown);
    EXPECT_EQ(frame(), kUp);
    EXPECT_EQ(frame(), kDown);
    EXPECT_EQ(frame(), kUp);
}

TEST_F(InputTest, HoldingLastsUntilRelease) {
    EXPECT_EQ(frame({mouseButton(true, 10, 10)}), kDown);
    EXPECT_EQ(frame(), kHeld);
    EXPECT_EQ(frame({mouseMotion(20, 20)}), kHeld);
    EXPECT_EQ(frame({mouseButton(false, 20, 20)}), kUp);
    EXPECT_EQ(frame({mouseButton(false, 20, 20)}), kNone) << "a stray release is ignored";
}

struct Ignored {
    const char* name;
    SDL_Event event;
};

class IgnoredEvents : public InputTest, public testing::WithParamInterface<Ignored> {};

// Passing the event through frame also checks that handle returns true: it is claimed as input,
// yet it leaves no touch behind.
TEST_P(IgnoredEvents, DoNotMoveThePointer) {
    EXPECT_EQ(frame({GetParam().event}), kNone);
    EXPECT_TRUE(input.touches().empty());
}

// SDL can report one action both as a touch and as a mouse event. The first two cases are such
// echoes; counting them would turn one tap into two.
INSTANTIATE_TEST_SUITE_P(
    Cases, IgnoredEvents,
    testing::Values(Ignored{"mouse_made_from_touch", mouseButton(true, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)},
                    Ignored{"touch_made_from_mouse", finger(SDL_FINGERDOWN, 0, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)},
                    Ignored{"right_button", mouseButton(true, 5, 5, SDL_BUTTON_RIGHT)},
                    Ignored{"key_repeat", key(SDLK_SPACE, true)}, Ignored{"other_key", key(SDLK_a)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputTest, KeyTapsWhereTheGameAsks) {
    input.handle(key(SDLK_SPACE));
    input.beginFrame();
    EXPECT_EQ(input.pointerPosition(), (eng::Vec2{640, 360})) << "the centre by default";
    input.endFrame();
    // Uses up the frame in which the tap is released, so that the next key starts from a free
    // pointer.
    frame();

    screen.setOrientation(eng::Orientation::Portrait);
    input.handle(key(SDLK_SPACE));
    input.beginFrame();
    EXPECT_EQ(input.pointerPosition(), (eng::Vec2{360, 640})) << "the centre of the screen as it is now";
    input.endFrame();
    frame();

    // The point is given in frame units and does not go through the letterbox: (100, 650) comes
    // back unchanged although the window is still 1280x720.
    input.setTapPoint([] { return eng::Vec2{100, 650}; });
    input.handle(key(SDLK_KP_ENTER));
    input.beginFrame();
    EXPECT_TRUE(input.pointerDown());
    EXPECT_EQ(input.pointerPosition(), (eng::Vec2{100, 650}));
}

TEST_F(InputTest, TapKeysDoNothingWhileTheGameRefusesThem) {
    input.setTapPoint([]() -> std::optional<eng::Vec2> { return std::nullopt; });
    input.handle(key(SDLK_SPACE));
    input.beginFrame();
    EXPECT_FALSE(input.pointerDown());
    input.endFrame();
    input.beginFrame();
    EXPECT_FALSE(input.pointerDown()) << "nothing waits to tap later";
    EXPECT_TRUE(input.touches().empty());
}

// The wheel adds up over the events of a frame. The first gives -2, the second is flipped so its
// -1 counts as +1, and the sum is -1.
TEST_F(InputTest, ArrowKeysAndTheWheelLastOneFrame) {
    input.handle(key(SDLK_RIGHT));
    input.handle(key(SDLK_RIGHT, true));
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -2;
    input.handle(wheel);
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    wheel.wheel.y = -1;
    input.handle(wheel);
    input.beginFrame();
    EXPECT_TRUE(input.keyPressed(eng::Key::Right));
    EXPECT_FALSE(input.keyPressed(eng::Key::Left));
    EXPECT_EQ(input.wheel(), (eng::Vec2{0, -1})) << "a flipped wheel turns the other way";
    EXPECT_FALSE(input.pointerDown()) << "the arrows are no taps";
    input.endFrame();
    input.beginFrame();
    EXPECT_FALSE(input.keyPressed(eng::Key::Right)) << "a held key does not repeat";
    EXPECT_EQ(input.wheel(), (eng::Vec2{0, 0}));
}

SDL_Event keyUp(SDL_Keycode sym) {
    SDL_Event e = key(sym);
    e.type = SDL_KEYUP;
    return e;
}

// An arrow is held from the frame it goes down until the frame after it is let go, as a finger is; one pressed
// and let go between two frames is held for the one frame, so the game still hears it.
struct Holding {
    const char* name;
    std::vector<std::vector<SDL_Event>> frames;  // the events that come before each frame
    std::vector<bool> held;                      // the left arrow held in each frame
};

class ArrowHolds : public InputTest, public testing::WithParamInterface<Holding> {};

// A repeat in the middle of a hold changes nothing, and the frame that receives the key-up already
// reads as not held. When down and up arrive together, the release is put off by one frame, giving
// true and then false.
TEST_P(ArrowHolds, LastUntilLetGo) {
    std::vector<bool> held;
    for (const auto& events : GetParam().frames) {
        for (const SDL_Event& e : events) input.handle(e);
        input.beginFrame();
        held.push_back(input.keyHeld(eng::Key::Left));
        EXPECT_FALSE(input.keyHeld(eng::Key::Right));
        input.endFrame();
    }
    EXPECT_EQ(held, GetParam().held);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ArrowHolds,
    testing::Values(
        Holding{"DownThenUp",
                {{key(SDLK_LEFT)}, {}, {key(SDLK_LEFT, true)}, {keyUp(SDLK_LEFT)}, {}},
                {true, true, true, false, false}},
        Holding{"PressAndReleaseBetweenFrames", {{key(SDLK_LEFT), keyUp(SDLK_LEFT)}, {}}, {true, false}},
        Holding{"OtherKeysLetGoNothing", {{key(SDLK_LEFT)}, {keyUp(SDLK_RIGHT), keyUp(SDLK_SPACE)}}, {true, true}}),
    [](const testing::TestParamInfo<Holding>& i) { return std::string(i.param.name); });

// Two different keys pressed before the first frame give two presses, one in each of the next two
// frames. The repeated Escape adds none, which is why the third frame reads false.
TEST_F(InputTest, BackKeysArePressedForOneFrameEach) {
    input.handle(key(SDLK_ESCAPE));
    input.handle(key(SDLK_UNKNOWN, false, SDL_SCANCODE_AC_BACK));
    input.handle(key(SDLK_ESCAPE, true));
    std::vector<bool> seen;
    for (int i = 0; i < 3; ++i) {
        input.beginFrame();
        seen.push_back(input.backPressed());
        input.endFrame();
    }
    EXPECT_EQ(seen, (std::vector<bool>{true, true, false}));
}

// Finger 11 stays primary while 12 joins, so the position remains at (0.25 * 1280, 0.5 * 720) =
// (320, 360). Lifting 11 does not promote 12, since the pointer would otherwise jump across the
// screen in the middle of a touch.
TEST_F(InputTest, FirstFingerIsThePrimaryPointer) {
    frame({finger(SDL_FINGERDOWN, 11, 0.25f, 0.5f)});
    EXPECT_EQ(frame({finger(SDL_FINGERDOWN, 12, 0.75f, 0.5f)}), kHeld);
    EXPECT_EQ(input.touches().size(), 2u);
    EXPECT_EQ(input.pointerPosition(), (eng::Vec2{320, 360}));

    input.handle(finger(SDL_FINGERUP, 11, 0.25f, 0.5f));
    input.beginFrame();
    EXPECT_TRUE(input.pointerUp());
    input.endFrame();
    EXPECT_EQ(frame(), kNone) << "the second finger is not the primary pointer";

    input.handle(finger(SDL_FINGERDOWN, 13, 0.5f, 0.5f));
    input.beginFrame();
    EXPECT_TRUE(input.pointerDown()) << "a new finger takes the free primary place";
    ASSERT_EQ(input.touches().size(), 2u);
    // Touches are listed in the order they began, not by id: finger 12 keeps id 1 and comes first,
    // while finger 13 takes over id 0, which finger 11 gave up.
    EXPECT_EQ(input.touches()[0].id, 1);
    EXPECT_EQ(input.touches()[1].id, 0);
}

TEST_F(InputTest, OtherEventsAreNotInput) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    EXPECT_FALSE(input.handle(e));
}

namespace {
SDL_Event typedText(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The event holds the text in a fixed array; SDL_strlcpy cuts longer text to fit and ends it
    // with a zero.
    SDL_strlcpy(e.text.text, text, sizeof(e.text.text));
    return e;
}
}  // namespace

// While the game asks for text: SDL's text arrives, Backspace takes back a whole character of it (or one
// typed before, held down it repeats), Space and Enter type and finish instead of tapping, and Escape is
// still Back. Before and after, text goes nowhere and Enter taps.
TEST_F(InputTest, TextEntryTakesTypingAndTheKeysThatEditIt) {
    input.handle(typedText("x"));
    input.beginFrame();
    EXPECT_TRUE(input.typed().text.empty());
    input.endFrame();

    // The first Backspace finds nothing typed yet, so it counts as erased = 1 for the game to
    // apply to its own text. The next two take back the two-byte last letter and then the o,
    // leaving "Z". The Space key adds nothing itself; the blank comes from the text event after
    // it, giving "Z ".
    input.startTextEntry("Name?", "");
    for (const SDL_Event& e :
         {key(SDLK_BACKSPACE), typedText("Zo\xC3\xAB"), key(SDLK_BACKSPACE), key(SDLK_BACKSPACE, true), key(SDLK_SPACE),
          typedText(" "), key(SDLK_RETURN), key(SDLK_ESCAPE)})
        EXPECT_TRUE(input.handle(e));
    input.beginFrame();
    EXPECT_EQ(input.typed().text, "Z ");
    EXPECT_EQ(input.typed().erased, 1);
    EXPECT_TRUE(input.typed().done);
    EXPECT_TRUE(input.backPressed());
    EXPECT_FALSE(input.pointerDown()) << "Space and Enter typed, they did not tap";
    input.endFrame();
    // Typed text and the done mark last one frame, so the game must take them in the frame they
    // appear.
    input.beginFrame();
    EXPECT_TRUE(input.typed().text.empty());
    EXPECT_FALSE(input.typed().done);
    input.endFrame();

    input.handle(typedText("late"));
    input.stopTextEntry();
    input.handle(key(SDLK_RETURN));
    input.beginFrame();
    EXPECT_TRUE(input.typed().text.empty()) << "what was waiting when typing stopped is dropped";
    EXPECT_TRUE(input.pointerDown());
}
