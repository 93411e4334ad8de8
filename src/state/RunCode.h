#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A recorded run: what it takes to play the run again exactly, and its text form, the code that friends send
// each other and the board receives. The run is a road seed and the frames of its inputs, counted in fixed
// sixtieths of a second from the run's first frame; the score is what the run claimed, and only a replay
// proves it.
//
// The code is URL-safe base64 (no padding) of these bytes; numbers are unsigned LEB128 varints, texts a varint
// length and UTF-8:
//   version (1 byte, kVersion) · payload length (varint) · payload · CRC-32 of everything before it (4 bytes, LE)
// and the payload, in order:
//   road (1 byte: 0 free, 1 road of the day, 2 challenge) · flags (1 byte: bit 0 a new player's run, bit 1 no seed: played
//   where the draws were planned, so it cannot be replayed) ·
//   seed · day (days since 1970-01-01, UTC) · player id · character · name · score · end frame ·
//   hop count · each hop's frame as the gap from the previous one ·
//   event count · each event: kind (1 byte: 0 pause, 1 resume, 2 revive) and its gap from the previous event.
// A later version only adds fields at the payload's end; a reader of this version refuses any other version.
struct RecordedRun {
    static constexpr uint8_t kVersion = 1;
    static constexpr size_t kMaxName = 16;           // bytes of UTF-8
    static constexpr size_t kMaxCodeLength = 16384;  // about two hours of hopping

    enum class Road : uint8_t { Free = 0, Day = 1, Challenge = 2 };
    enum class EventKind : uint8_t { Pause = 0, Resume = 1, Revive = 2 };
    struct Event {
        uint32_t frame = 0;
        EventKind kind = EventKind::Pause;
        bool operator==(const Event&) const = default;
    };

    Road road = Road::Free;
    bool novice = false;  // played before the first 5 points: an early death carries back to the start
    bool unseeded = false;
    uint32_t seed = 0;
    int32_t day = 0;
    uint32_t player = 0;
    std::string character;
    std::string name;
    int32_t score = 0;
    uint32_t endFrame = 0;
    std::vector<uint32_t> hops;  // frames of the taps that asked for a hop, in order
    std::vector<Event> events;   // in order of their frames

    bool operator==(const RecordedRun&) const = default;
};

// Why a code was refused, or Ok.
enum class CodeError : uint8_t { Ok, Empty, TooLong, NotACode, CutShort, Damaged, OtherVersion, BadField };
// The sentence a player reads for each.
std::string_view codeErrorText(CodeError e);

std::string encodeRun(const RecordedRun& run);
CodeError decodeRun(std::string_view code, RecordedRun& out);

// A name as the game keeps and shows it: control characters and broken UTF-8 dropped, blanks at the ends
// trimmed, cut to kMaxName bytes on a character boundary.
std::string cleanName(std::string_view name);
// The same while it is being typed: blanks at the ends stay, so a space between two words can be typed.
std::string typedName(std::string_view name);

// The seed of the day's road, and the seed each lane of a shared road is built from.
uint32_t daySeed(int32_t day);
uint32_t laneSeed(uint32_t roadSeed, int lane);

// Days since 1970-01-01 of a calendar date, and back.
int32_t daysFromCivil(int year, int month, int day);
void civilFromDays(int32_t days, int& year, int& month, int& day);
