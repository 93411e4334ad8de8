// A run's code: what goes in comes out, codes stay short, and every kind of bad code is refused for its reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "state/RunCode.h"

namespace {

// Builds the same run for the same arguments; gapSeed changes only the spacing of the hops.
RecordedRun sampleRun(int hops, uint32_t gapSeed = 1) {
    RecordedRun r;
    r.road = RecordedRun::Road::Day;
    r.seed = 0xDEADBEEF;
    r.day = 20820;
    r.player = 4000000000u;
    r.character = "Normal Sheep";
    r.name = "Ana";
    // The standard fixes the output of mt19937, and the plain % below avoids distributions, whose
    // results differ between libraries.
    std::mt19937 gaps(gapSeed);
    uint32_t frame = 30;
    for (int i = 0; i < hops; ++i) r.hops.push_back(frame += 12 + gaps() % 40);  // a hop every 0.2 to 0.85 s
    r.events = {{frame / 3, RecordedRun::EventKind::Pause}, {frame / 3 + 200, RecordedRun::EventKind::Resume}};
    r.score = hops;
    // With few hops the resume comes after the last of them. Without hops the pause is at 10 and
    // the resume at 210, so the run ends at 300; taking the end from the hops alone would leave an
    // event outside the run.
    r.endFrame = std::max(frame, r.events.back().frame) + 90;
    return r;
}

TEST(RunCode, WhatGoesInComesOut) {
    RecordedRun unicode = sampleRun(3);
    unicode.name = "Zoë 🐑";
    unicode.road = RecordedRun::Road::Challenge;
    // Everything but the character stays at its default, so empty lists and an empty name go
    // through the code as well.
    RecordedRun bare;
    bare.character = "Random";
    RecordedRun novice = sampleRun(1);
    novice.novice = true;
    novice.unseeded = true;
    novice.road = RecordedRun::Road::Free;
    novice.events.push_back({novice.events.back().frame + 5, RecordedRun::EventKind::Revive});
    // The added revive is now the last event, so the end has to move past it.
    novice.endFrame = novice.events.back().frame + 60;
    for (const RecordedRun& in : {sampleRun(0), sampleRun(200), unicode, bare, novice}) {
        const std::string code = encodeRun(in);
        // Letters, digits, - and _ need no escaping in a link.
        EXPECT_EQ(code.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
                  std::string::npos);
        RecordedRun out;
        ASSERT_EQ(decodeRun(code, out), CodeError::Ok) << code;
        EXPECT_EQ(out, in);
        // As a link, and pasted with blanks around it.
        ASSERT_EQ(decodeRun("https://example.com/plovrin/#c=" + code, out), CodeError::Ok);
        ASSERT_EQ(decodeRun("  " + code + "\n", out), CodeError::Ok);
        EXPECT_EQ(out, in);
    }
}

TEST(RunCode, TwoHundredHopsFitInSixHundredCharacters) {
    // 600 characters of 6 bits hold 450 bytes, a little over two for each hop. Twenty seeds try
    // the limit against different spacings.
    for (uint32_t seed = 1; seed <= 20; ++seed) EXPECT_LE(encodeRun(sampleRun(200, seed)).size(), 600u);
}

TEST(RunCode, BadCodesAreRefusedForTheirReason) {
    const std::string good = encodeRun(sampleRun(40));
    std::string flipped = good;
    // Always changes the character, and to one still in the alphabet, so the refusal comes from
    // the damage and not from a foreign character.
    flipped[good.size() / 2] = flipped[good.size() / 2] == 'A' ? 'B' : 'A';
    RecordedRun pastTheEnd = sampleRun(3);
    // encodeRun writes such a run without complaint, so the refusal has to come from decodeRun.
    pastTheEnd.hops.back() = pastTheEnd.endFrame + 1;
    RecordedRun wrapped = sampleRun(3);
    // Hops travel as gaps. The gap back to 0 is 2^32 minus the end frame, and adding it in 32 bits
    // gives 0 again, a frame inside the run; comparing with the end alone would let it through.
    wrapped.hops = {wrapped.endFrame, 0};  // the second gap wraps round to frame 0
    struct Case {
        const char* what;
        std::string code;
        CodeError expected;
    };
    const Case cases[] = {
        {"empty", "", CodeError::Empty},
        {"blanks", "   \n", CodeError::Empty},
        {"random text", "hello, this is not a run", CodeError::NotACode},
        {"random letters", "QWERTYUIOPASDFGHJKL", CodeError::NotACode},
        {"a flipped character", flipped, CodeError::Damaged},
        {"a cut tail", good.substr(0, good.size() - 7), CodeError::CutShort},
        {"a character outside the alphabet", good + "!", CodeError::NotACode},
        {"two codes run together", good + good, CodeError::Damaged},
        {"a megabyte", std::string(1 << 20, 'A'), CodeError::TooLong},
        {"a hop after the run's end", encodeRun(pastTheEnd), CodeError::BadField},
        {"a hop whose gap wraps round", encodeRun(wrapped), CodeError::BadField},
    };
    for (const Case& c : cases) {
        // Starts from a filled run, so a partly written result would differ from the copy.
        RecordedRun out = sampleRun(1);
        const RecordedRun before = out;
        EXPECT_EQ(decodeRun(c.code, out), c.expected) << c.what;
        EXPECT_EQ(out, before) << c.what << ": a refused code leaves the run it was read into alone";
        EXPECT_FALSE(codeErrorText(c.expected).empty());
    }
}

TEST(RunCode, ACodeOfAnotherVersionIsToldApart) {
    // Made by hand: version 9, an empty payload and its checksum.
    const uint8_t bytes[] = {9, 0};
    // The usual CRC-32, worked out here bit by bit so that the test does not lean on the encoder:
    // start from all ones, use the reflected polynomial, invert at the end.
    uint32_t c = 0xFFFFFFFFu;
    for (uint8_t b : bytes) {
        c ^= b;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    c ^= 0xFFFFFFFFu;
    // The checksum follows the payload, lowest byte first. Six bytes split into two groups of
    // three, so the code has eight characters and needs no padding.
    const uint8_t all[] = {9, 0, uint8_t(c), uint8_t(c >> 8), uint8_t(c >> 16), uint8_t(c >> 24)};
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string code;
    for (size_t i = 0; i < sizeof all; i += 3) {
        const uint32_t v = all[i] << 16 | all[i + 1] << 8 | all[i + 2];
        // Takes six bits at a time from the top. The bytes 9 and 0 start with 000010 and 010000,
        // which are 2 and 16, so the code begins with CQ.
        for (int s = 18; s >= 0; s -= 6) code.push_back(kAlphabet[(v >> s) & 63]);
    }
    RecordedRun out;
    // The checksum is right, so the version is the only reason left to refuse it.
    EXPECT_EQ(decodeRun(code, out), CodeError::OtherVersion);
}

TEST(RunCode, NamesAreCleanedToOneShortLine) {
    struct Case {
        const char* in;
        const char* out;
    };
    // The limit is 16 bytes: 26 letters stop at p, and nine letters of two bytes each, 18 in all,
    // keep eight. Bytes that are not valid UTF-8 are dropped, not replaced by a mark.
    const Case cases[] = {
        {"Ana", "Ana"},
        {"  Ana  ", "Ana"},
        {"A\nna\t", "Ana"},
        {"<b>bold</b>", "<b>bold</b>"},  // shown as text, never read as markup
        {"\xED\xA0\x80lone", "lone"},    // a surrogate's bytes
        {"\xC0\xAFover", "over"},        // an overlong slash
        {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnop"},
        {"ééééééééé", "éééééééé"},  // cut on a character, never inside one
        {"line\xE2\x80\xA8sep", "linesep"},
    };
    for (const Case& c : cases) EXPECT_EQ(cleanName(c.in), c.out) << c.in;
}

TEST(RunCode, DaysCountFromNewYear1970) {
    EXPECT_EQ(daysFromCivil(1970, 1, 1), 0);
    // 57 years of 365 days make 20805, the 14 leap days from 1972 to 2024 bring 1 January 2027 to
    // 20819, and the 2nd is one more.
    EXPECT_EQ(daysFromCivil(2027, 1, 2), 20820);
    // Among these, 59 is 1 March 1970, 11016 is 29 February 2000 and 36524 is the last day of
    // 2069.
    for (int32_t d : {0, 59, 60, 20820, 11016, 36524}) {
        int y, m, day;
        civilFromDays(d, y, m, day);
        EXPECT_EQ(daysFromCivil(y, m, day), d);
    }
    // Neighbouring days, and neighbouring lanes under one seed, must not get the same seed.
    EXPECT_NE(daySeed(20820), daySeed(20821));
    EXPECT_NE(laneSeed(1, 3), laneSeed(1, 4));
}

}  // namespace
