#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Math.h"

namespace eng {

// The save store: ints, floats and strings by key. A key read as another kind than it holds reads as the
// default asked for. Every set reaches the medium at once.
class Store {
public:
    virtual ~Store() = default;
    virtual int getInt(std::string_view key, int def = 0) = 0;
    virtual float getFloat(std::string_view key, float def = 0) = 0;
    virtual std::string getString(std::string_view key, std::string_view def = {}) = 0;
    virtual void setInt(std::string_view key, int value) = 0;
    virtual void setFloat(std::string_view key, float value) = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;
    virtual bool has(std::string_view key) = 0;

    enum class Kind : uint8_t { Int, Float, String };
    struct Entry {
        std::string key;
        Kind kind;
        int i = 0;
        float f = 0;
        std::string s;
    };
    // Everything stored, by key; for dumps and tests.
    virtual std::vector<Entry> entries() = 0;

    // Why progress is not reaching the save right now, in a few words for the screen; empty while it is.
    virtual std::string notKept() const { return {}; }
    // Writes of this launch that are held in memory only, because the save could not take them.
    virtual int unsavedWrites() const { return 0; }
};

// The local calendar and time of day.
struct DateTime {
    int year = 2026, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    int weekday = 4;      // 0 Sunday … 6 Saturday
    int dayOfYear = 1;    // 1 … 366
    double fraction = 0;  // fraction of the current second
    int secondOfDay() const { return hour * 3600 + minute * 60 + second; }
};
std::string_view weekdayName(int weekday);  // "Sunday" … "Saturday"
// Fills the weekday and day of year from the date.
DateTime makeDateTime(int year, int month, int day, int hour, int minute, int second);

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime now() = 0;
    // The same moment in UTC, which every device agrees on; a clock that knows no zone gives its own time.
    virtual DateTime utcNow() { return now(); }
};

// Uniform random numbers. Integer ranges include both ends.
class Random {
public:
    virtual ~Random() = default;
    virtual int range(int lo, int hi) = 0;
    virtual float rangeFloat(float lo, float hi) = 0;
    float value() { return rangeFloat(0.0f, 1.0f); }
    // Restarts the draws from a seed: a recorded run replays from the seed it started with.
    virtual void reseed(uint32_t seed) = 0;
    // A seed for a run that is to be replayable, or none where the draws must go on as they are (a script
    // that has planned them). Taking one draws nothing.
    virtual std::optional<uint32_t> runSeed() { return std::nullopt; }
};

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended };

struct Touch {
    int id = 0;
    Vec2 position;  // screen pixels of the design frame, origin top-left
    TouchPhase phase = TouchPhase::Began;
};

// Keys the game reads besides Back; Space and Enter arrive as taps.
enum class Key : uint8_t { Left, Right };

// What the player typed in one frame while the game asks for text: first `erased` characters are taken back
// (Backspace), then `text` follows. The text is as the device gave it; the game cleans what it keeps.
struct Typed {
    std::string_view text;  // UTF-8
    int erased = 0;
    bool done = false;  // Enter, or the device's own box was confirmed
};

// Input state of the current frame.
class Input {
public:
    virtual ~Input() = default;
    virtual const std::vector<Touch>& touches() const = 0;
    // The primary pointer: touch 0 or mouse button 0.
    virtual bool pointerDown() const = 0;        // went down this frame
    virtual bool pointerHeld() const = 0;        // is down
    virtual bool pointerUp() const = 0;          // went up this frame
    virtual Vec2 pointerPosition() const = 0;    // screen pixels
    virtual bool backPressed() const = 0;        // the Back key went down this frame
    virtual bool keyPressed(Key key) const = 0;  // went down this frame (held keys do not repeat)
    virtual bool keyHeld(Key key) const = 0;     // is down, the frame it went down included
    // Mouse-wheel steps turned this frame: x to the right, y away from the user.
    virtual Vec2 wheel() const = 0;
    // The game came back this frame from the background (the page hidden, the phone locked, another app or
    // window in front); the frames it missed were never run.
    virtual bool resumedFromBackground() const { return false; }

    // Text entry: from start to stop the device hands over what the player types, and Space and Enter type
    // rather than tap. `question` and `current` are for a device that asks in a box of its own; a cancelled
    // box arrives as the Back key. A device that cannot type leaves these as they are.
    virtual void startTextEntry(std::string_view /*question*/, std::string_view /*current*/) {}
    virtual void stopTextEntry() {}
    virtual Typed typed() const { return {}; }
};

enum class Orientation : uint8_t { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, AutoRotation };
std::string_view orientationName(Orientation o);

struct AllowedRotations {
    bool portrait = true, portraitUpsideDown = false, landscapeLeft = true, landscapeRight = true;
    bool allows(Orientation o) const;
    bool operator==(const AllowedRotations&) const = default;
};

// Device and screen orientation. The screen follows the device as far as the allowed rotations let it.
class Screen {
public:
    virtual ~Screen() = default;
    virtual Orientation deviceOrientation() const = 0;
    virtual Orientation orientation() const = 0;     // the screen's own, never AutoRotation
    virtual void setOrientation(Orientation o) = 0;  // AutoRotation frees it
    virtual bool autoRotating() const = 0;
    virtual AllowedRotations allowed() const = 0;
    virtual void setAllowed(AllowedRotations a) = 0;
    // Size of the design frame in pixels for the current orientation.
    virtual Vec2 size() const = 0;
};

class Haptics {
public:
    virtual ~Haptics() = default;
    virtual void vibrate() = 0;
};

// Links, quitting and the debug log: what the game asks of the device.
class Device {
public:
    virtual ~Device() = default;
    virtual void openUrl(std::string_view url) = 0;
    virtual void quit() = 0;
    virtual void log(std::string_view line) = 0;
    // A line the player must be able to find whether the log is shown or not (news of the save): the window
    // puts it on the terminal once, wherever its log goes. Elsewhere it is a line of the log.
    virtual void notice(std::string_view line) { log(line); }
    // Puts a line of text on the system clipboard; false when the device has none or it refused.
    virtual bool copyText(std::string_view text) = 0;
    // Hands the player a link of the game's to send on, with `text` beside it where the way of sending has
    // room for words. A device that has no way of its own copies the link. A web page sends its own address
    // with the link's fragment, so a friend opens the site the link was shared from. False when nothing took it.
    virtual bool shareLink(std::string_view link, std::string_view /*text*/) { return copyText(link); }
    // The text on the system clipboard, for a pasted code; empty when there is none or the device cannot read it.
    virtual std::string pasteText() { return {}; }
};

class Audio {
public:
    virtual ~Audio() = default;
    // A voice is one audio source; playing on it replaces what it played.
    virtual void play(int voice, std::string_view clip, bool loop, float volume, bool music) = 0;
    virtual void pause(int voice) = 0;
    virtual void resume(int voice) = 0;
    virtual void stop(int voice) = 0;
    virtual void oneShot(std::string_view clip, float volume) = 0;
};

}  // namespace eng
