/*
 * Turns a recorded run into a text code and back, cleans player names, and derives seeds and day
 * numbers. encodeRun puts a version byte and the payload's length in front of the fields, a CRC-32
 * behind them, and spells the whole in base64. decodeRun undoes those layers from the outside in,
 * so damage on the way is reported apart from fields that make no sense. Nothing in the payload
 * names a field, so both functions must keep the same field order.
 */
#include "state/RunCode.h"

#include <array>

namespace {

// The URL-safe base64 alphabet: a character's index is its 6-bit value, so reordering it would
// break every code already shared.
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// Entry i is the CRC remainder of the single byte i, worked out at compile time with the reflected
// CRC-32 polynomial.
constexpr std::array<uint32_t, 256> makeCrcTable() {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[i] = c;
    }
    return t;
}
constexpr auto kCrcTable = makeCrcTable();

uint32_t crc32(const uint8_t* data, size_t n) {
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) c = kCrcTable[(c ^ data[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Writes seven bits a byte, lowest first, with the high bit set on all but the last: 300 becomes
// AC 02.
void putVarint(std::vector<uint8_t>& out, uint32_t v) {
    while (v >= 0x80) {
        out.push_back(static_cast<uint8_t>(v | 0x80));
        v >>= 7;
    }
    out.push_back(static_cast<uint8_t>(v));
}

void putText(std::vector<uint8_t>& out, std::string_view s) {
    putVarint(out, static_cast<uint32_t>(s.size()));
    out.insert(out.end(), s.begin(), s.end());
}

// Reads the payload; any read past its end leaves `ok` false.
struct Reader {
    const uint8_t* p;
    const uint8_t* end;
    // Once false it stays false, and varint() and text() then return 0 or an empty string, so a
    // caller can read several fields and check once.
    bool ok = true;

    uint8_t byte() {
        if (p == end) return ok = false, 0;
        return *p++;
    }
    uint32_t varint() {
        uint64_t v = 0;
        // Five bytes carry 35 bits, enough for any 32-bit value; a sixth byte or a value over 32
        // bits fails the read.
        for (int shift = 0; shift < 35; shift += 7) {
            uint8_t b = byte();
            if (!ok) return 0;
            v |= uint64_t(b & 0x7F) << shift;
            if (!(b & 0x80)) {
                if (v > 0xFFFFFFFFu) ok = false;
                return static_cast<uint32_t>(v);
            }
        }
        ok = false;
        return 0;
    }
    std::string text(size_t max) {
        uint32_t n = varint();
        // The length is checked against what remains before any byte is copied, so a false length
        // cannot read past the end.
        if (!ok || n > max || n > size_t(end - p)) return ok = false, std::string();
        std::string s(reinterpret_cast<const char*>(p), n);
        p += n;
        return s;
    }
};

std::string toBase64(const std::vector<uint8_t>& in) {
    std::string out;
    out.reserve((in.size() * 4 + 2) / 3);
    size_t i = 0;
    for (; i + 2 < in.size(); i += 3) {
        uint32_t v = (in[i] << 16) | (in[i + 1] << 8) | in[i + 2];
        for (int s = 18; s >= 0; s -= 6) out.push_back(kAlphabet[(v >> s) & 63]);
    }
    // One byte left over gives two characters and two give three, with no '=' padding; the length
    // alone tells the decoder which it was.
    if (size_t left = in.size() - i; left) {
        uint32_t v = in[i] << 16 | (left == 2 ? in[i + 1] << 8 : 0);
        out.push_back(kAlphabet[(v >> 18) & 63]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        if (left == 2) out.push_back(kAlphabet[(v >> 6) & 63]);
    }
    return out;
}

bool fromBase64(std::string_view in, std::vector<uint8_t>& out) {
    // A lone last character holds only 6 bits, less than a byte, so no encoded length leaves a
    // remainder of 1.
    if (in.size() % 4 == 1) return false;
    uint32_t acc = 0;
    int bits = 0;
    for (char ch : in) {
        size_t v = kAlphabet.find(ch);
        if (v == std::string_view::npos) return false;
        // Old bits run off the top of the accumulator harmlessly, as only the lowest `bits` of
        // them are still to be used.
        acc = (acc << 6) | static_cast<uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<uint8_t>(acc >> bits));
        }
    }
    return true;
}

// Length of the UTF-8 sequence that starts at s[i], or 0 when it is broken (overlong, a surrogate, past U+10FFFF).
size_t utf8Length(std::string_view s, size_t i) {
    const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    if (c < 0x80) return 1;
    // Lead bytes C0 and C1 could only spell ASCII in two bytes, so two-byte sequences start at C2;
    // 80 to BF are continuation bytes and cannot lead.
    size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
    if (n == 0 || c > 0xF4 || i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k)
        if ((b(i + k) & 0xC0) != 0x80) return 0;
    if (n == 3 && ((c == 0xE0 && b(i + 1) < 0xA0) || (c == 0xED && b(i + 1) >= 0xA0))) return 0;
    if (n == 4 && ((c == 0xF0 && b(i + 1) < 0x90) || (c == 0xF4 && b(i + 1) >= 0x90))) return 0;
    return n;
}

}  // namespace

std::string_view codeErrorText(CodeError e) {
    switch (e) {
        case CodeError::Ok: return "";
        case CodeError::Empty: return "There is no code to open.";
        case CodeError::TooLong: return "That is far too long to be a run's code.";
        case CodeError::NotACode: return "That is not a run's code.";
        case CodeError::CutShort: return "The code is cut short: some of it was lost on the way.";
        case CodeError::Damaged: return "The code is damaged: it was changed on the way.";
        case CodeError::OtherVersion: return "The code was made by another version of the game.";
        case CodeError::BadField: return "The code holds a run that cannot be.";
    }
    return "";
}

// Expects hop and event frames in rising order, none past endFrame, a score and day that are not
// negative, and a character that is already clean, not empty and at most 64 bytes. None of this is
// checked here, but decodeRun refuses a code that breaks it.
std::string encodeRun(const RecordedRun& run) {
    std::vector<uint8_t> payload;
    payload.push_back(static_cast<uint8_t>(run.road));
    payload.push_back(static_cast<uint8_t>((run.novice ? 1 : 0) | (run.unseeded ? 2 : 0)));
    putVarint(payload, run.seed);
    putVarint(payload, static_cast<uint32_t>(run.day));
    putVarint(payload, run.player);
    putText(payload, run.character);
    putText(payload, cleanName(run.name));
    putVarint(payload, static_cast<uint32_t>(run.score));
    putVarint(payload, run.endFrame);
    putVarint(payload, static_cast<uint32_t>(run.hops.size()));
    uint32_t last = 0;
    for (uint32_t f : run.hops) {
        // Frames are stored as gaps, which keeps most varints short: 100, 130, 175 is written as
        // 100, 30, 45. Equal frames give a gap of 0.
        putVarint(payload, f - last);
        last = f;
    }
    putVarint(payload, static_cast<uint32_t>(run.events.size()));
    last = 0;
    for (const auto& ev : run.events) {
        payload.push_back(static_cast<uint8_t>(ev.kind));
        putVarint(payload, ev.frame - last);
        last = ev.frame;
    }

    std::vector<uint8_t> bytes{RecordedRun::kVersion};
    putVarint(bytes, static_cast<uint32_t>(payload.size()));
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    // The checksum covers the version and length bytes as well as the payload, and follows them
    // lowest byte first.
    const uint32_t crc = crc32(bytes.data(), bytes.size());
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(crc >> (8 * i)));
    return toBase64(bytes);
}

CodeError decodeRun(std::string_view code, RecordedRun& out) {
    // Blanks around a pasted code, and a link's address before its fragment, are not part of it.
    while (!code.empty() &&
           (code.front() == ' ' || code.front() == '\n' || code.front() == '\r' || code.front() == '\t'))
        code.remove_prefix(1);
    while (!code.empty() && (code.back() == ' ' || code.back() == '\n' || code.back() == '\r' || code.back() == '\t'))
        code.remove_suffix(1);
    // The last marker wins, so a whole link can be pasted; text without one is taken as the code
    // itself.
    if (size_t at = code.rfind("#c="); at != std::string_view::npos) code.remove_prefix(at + 3);
    if (code.empty()) return CodeError::Empty;
    if (code.size() > RecordedRun::kMaxCodeLength) return CodeError::TooLong;
    std::vector<uint8_t> bytes;
    if (!fromBase64(code, bytes) || bytes.empty()) return CodeError::NotACode;
    if (bytes[0] != RecordedRun::kVersion) {
        // A code of another version still carries its checksum: only an intact one is called another version.
        return bytes.size() >= 5 && crc32(bytes.data(), bytes.size() - 4) ==
                                        (bytes[bytes.size() - 4] | bytes[bytes.size() - 3] << 8 |
                                         bytes[bytes.size() - 2] << 16 | uint32_t(bytes[bytes.size() - 1]) << 24)
                   ? CodeError::OtherVersion
                   : CodeError::NotACode;
    }
    Reader head{bytes.data() + 1, bytes.data() + bytes.size()};
    const uint32_t length = head.varint();
    if (!head.ok) return CodeError::CutShort;
    const size_t headerSize = static_cast<size_t>(head.p - bytes.data());
    // The length must match exactly. A 200-byte payload has a 3-byte header and 4 checksum bytes,
    // so 207 in all: fewer means cut short, more means damaged.
    if (bytes.size() < headerSize + size_t(length) + 4) return CodeError::CutShort;
    if (bytes.size() > headerSize + size_t(length) + 4) return CodeError::Damaged;
    const uint8_t* crcAt = bytes.data() + headerSize + length;
    const uint32_t crc = crcAt[0] | crcAt[1] << 8 | crcAt[2] << 16 | uint32_t(crcAt[3]) << 24;
    if (crc32(bytes.data(), headerSize + length) != crc) return CodeError::Damaged;

    // From here the bytes are known to match their checksum, so whatever fails is a bad field and
    // not damage. The reader stops where the checksum begins.
    Reader r{bytes.data() + headerSize, crcAt};
    RecordedRun run;
    const uint8_t road = r.byte();
    const uint8_t flags = r.byte();
    if (road > 2 || flags > 3) return CodeError::BadField;
    run.road = static_cast<RecordedRun::Road>(road);
    run.novice = flags & 1;
    run.unseeded = flags & 2;
    run.seed = r.varint();
    run.day = static_cast<int32_t>(r.varint());
    run.player = r.varint();
    run.character = r.text(64);
    run.name = r.text(RecordedRun::kMaxName);
    run.score = static_cast<int32_t>(r.varint());
    run.endFrame = r.varint();
    const uint32_t hops = r.varint();
    // Each hop takes at least one byte, so a count above the bytes left is false; testing it first
    // keeps reserve() from asking for a huge block.
    if (!r.ok || hops > size_t(r.end - r.p)) return CodeError::BadField;
    uint64_t frame = 0;
    run.hops.reserve(hops);
    // Every input of a run falls within it, so no frame can run past the end (nor wrap round to look as if not).
    for (uint32_t i = 0; i < hops && r.ok; ++i) {
        frame += r.varint();
        if (frame > run.endFrame) return CodeError::BadField;
        run.hops.push_back(static_cast<uint32_t>(frame));
    }
    const uint32_t events = r.varint();
    if (!r.ok || events > size_t(r.end - r.p)) return CodeError::BadField;
    frame = 0;
    for (uint32_t i = 0; i < events && r.ok; ++i) {
        const uint8_t kind = r.byte();
        frame += r.varint();
        if (kind > 2 || frame > run.endFrame) return CodeError::BadField;
        run.events.push_back({static_cast<uint32_t>(frame), static_cast<RecordedRun::EventKind>(kind)});
    }
    // Bytes left over belong to fields of a later version of this one; none exist yet.
    if (!r.ok || r.p != r.end || run.score < 0 || run.day < 0 || cleanName(run.name) != run.name ||
        cleanName(run.character) != run.character || run.character.empty())
        return CodeError::BadField;
    // The caller's run is written only on success; every error leaves it as it was.
    out = std::move(run);
    return CodeError::Ok;
}

// Drops broken bytes and control characters but keeps spaces at both ends, which cleanName trims.
std::string typedName(std::string_view name) {
    std::string out;
    for (size_t i = 0; i < name.size();) {
        const size_t n = utf8Length(name, i);
        if (n == 0) {
            // Only the one broken byte is skipped, so a good character right after it survives.
            ++i;
            continue;
        }
        const unsigned char c = static_cast<unsigned char>(name[i]);
        // C0 and C1 controls, and the line and paragraph separators, have no place in a one-line name.
        const bool control = c < 0x20 || c == 0x7F || (c == 0xC2 && static_cast<unsigned char>(name[i + 1]) < 0xA0) ||
                             (n == 3 && c == 0xE2 && static_cast<unsigned char>(name[i + 1]) == 0x80 &&
                              (static_cast<unsigned char>(name[i + 2]) & 0xFE) == 0xA8);
        if (!control) {
            // The limit is in bytes, and the name ends before a character that would cross it, so
            // no character is cut in half.
            if (out.size() + n > RecordedRun::kMaxName) break;
            out.append(name.substr(i, n));
        }
        i += n;
    }
    return out;
}

// Cleaning a clean name changes nothing; decodeRun relies on this when it compares a name with its
// cleaned form.
std::string cleanName(std::string_view name) {
    std::string out = typedName(name);
    while (!out.empty() && out.front() == ' ') out.erase(out.begin());
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

namespace {
// Each step can be reversed, so different inputs give different outputs. Zero maps to zero, which
// is why callers add a constant first.
uint32_t mix(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return x;
}
}  // namespace

// The multiplier is odd, so no two days share a seed. Changing a constant here or in mix would
// change the seed of every day's road.
uint32_t daySeed(int32_t day) { return mix(static_cast<uint32_t>(day) * 0x9E3779B9u + 0x5EEDu); }

// The lane is mixed before it meets the road's seed, so neighbouring lanes get unrelated values,
// and lanes of one road never share a seed.
uint32_t laneSeed(uint32_t roadSeed, int lane) { return mix(roadSeed ^ mix(static_cast<uint32_t>(lane) + 0x1A4Eu)); }

// Counts days from 1970-01-01, which is day 0. Years are taken to start in March, so January and
// February belong to the year before and a leap day comes last.
int32_t daysFromCivil(int y, int m, int d) {
    y -= m <= 2;
    // An era is 400 years, always 146097 days; negative years are shifted first because integer
    // division rounds toward zero.
    const int era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Days since 1 March; the 153 days of each five months give the month lengths, so 1 April is
    // (153 + 2) / 5 = 31.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int>(doe) - 719468;
}

// The inverse of daysFromCivil: day 11016 is the last day of its era and comes out as 29 February
// 2000.
void civilFromDays(int32_t z, int& year, int& month, int& day) {
    z += 719468;
    const int era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // The corrections take out the leap days before dividing by 365; the last one keeps an era's
    // final day in year 399 instead of 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int y = static_cast<int>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March as 0, so 10 and 11 are January and February, and the year moves on
    // by one for them below.
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = y + (month <= 2);
}
