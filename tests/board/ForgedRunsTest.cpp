// What the board answers each kind of forged or broken submission: a table of cases, each sent to a board
// that already holds Ana's real run, and what each gets. Nothing forged is ever stored.
#include <zlib.h>

#include <functional>

#include "BoardFixture.h"

namespace boardtest {

namespace {

// A code's bytes, for the forgeries that go below what encodeRun() writes.
std::vector<uint8_t> bytesOf(const std::string& code) {
    // Anything outside the letters, digits and '-' counts as 63, the place of '_', so this is only
    // for codes that encodeRun() wrote.
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        return c == '-' ? 62 : 63;
    };
    std::vector<uint8_t> out;
    uint32_t acc = 0;
    int bits = 0;
    for (char c : code) {
        acc = acc << 6 | uint32_t(value(c));
        // Six bits come in per character and a byte goes out once eight are held: two characters
        // make 12 bits, so one byte leaves and 4 bits stay. Bits left at the end, fewer than
        // eight, are padding and are dropped.
        if ((bits += 6) >= 8) out.push_back(uint8_t(acc >> (bits -= 8)));
    }
    return out;
}

// Bytes as a code again, their CRC made right.
std::string codeOf(std::vector<uint8_t> bytes) {
    // The last four bytes are the old CRC. They go first, so the new one covers the changed bytes
    // alone; fewer than four bytes would make this size wrap.
    bytes.resize(bytes.size() - 4);
    const uLong crc = crc32(0, bytes.data(), uInt(bytes.size()));
    // Lowest byte first: a CRC of 0x11223344 is appended as 44 33 22 11.
    for (int i = 0; i < 4; ++i) bytes.push_back(uint8_t(crc >> (8 * i)));
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string out;
    uint32_t acc = 0;
    int bits = 0;
    for (uint8_t b : bytes) {
        acc = acc << 8 | b;
        // A byte gives one character or two, depending on the bits left before it: three bytes, 24
        // bits, come out as 1, 1 and 2 characters.
        for (bits += 8; bits >= 6;) out += kAlphabet[(acc >> (bits -= 6)) & 63];
    }
    // The 2 or 4 bits left over are moved up and filled with zeros to make a last character, with
    // no '=' after it. Four bytes, 32 bits, give six characters.
    if (bits) out += kAlphabet[(acc << (6 - bits)) & 63];
    return out;
}

// The run's code with one byte of its payload's head changed and its CRC made right again.
std::string withByte(const RecordedRun& run, size_t payloadAt, uint8_t value, bool header = false) {
    std::vector<uint8_t> b = bytesOf(encodeRun(run));
    // Byte 0 is the header and the length starts at byte 1, where a set high bit means another
    // byte follows. The loop stops on the length's last byte, so the payload begins at at + 1: a
    // length of 200 is C8 01, which puts the payload at byte 3.
    size_t at = 1;
    while (b[at] & 0x80) ++at;  // the payload's length
    // For the header, payloadAt is ignored. One byte replaces another, so the length before the
    // payload stays true.
    b[header ? 0 : at + 1 + payloadAt] = value;
    // With the CRC made right, the board's answer is about the changed byte and not about a
    // damaged code.
    return codeOf(b);
}

// The defaults are the name and key Ana's real run is sent with, so a row that gives only a code
// differs from her submission in nothing else.
std::string body(const std::string& code, const std::string& name = "Ana", const std::string& key = keyFor(11)) {
    return nlohmann::json{{"code", code}, {"name", name}, {"key", key}}.dump();
}

// Takes the run by value: the edit falls on a copy, and the runs shared by the rows stay as they
// were played.
RecordedRun edited(RecordedRun run, const std::function<void(RecordedRun&)>& edit) {
    edit(run);
    return run;
}

// `request` is a function, so a body is built only when its row is sent, the 1 MB one included.
// `status` and `reason` are what the board must answer.
struct Forgery {
    const char* what;
    std::function<std::string()> request;
    int status;
    const char* reason;
};

}  // namespace

TEST_P(BoardTest, ForgedAndBrokenSubmissionsEachGetTheirOwnRefusal) {
    BOARD_START(board);
    const Runs& r = runs();
    const std::string ana = encodeRun(r.ana);
    // This has to be accepted before the table runs. The duplicate rows need a stored run to
    // collide with, and the wrong-key row needs id 11 already bound to keyFor(11).
    ASSERT_EQ(board->post("/runs", body(ana)).status, 201);
    const int32_t d = r.ana.day;

    const std::vector<Forgery> table = {
        {"the score raised by one", [&] { return body(encodeRun(edited(r.ana, [](auto& x) { x.score += 1; }))); }, 422,
         "score"},
        {"the taps edited: half of them dropped",
         [&] { return body(encodeRun(edited(r.ana, [](auto& x) { x.hops.resize(x.hops.size() / 2); }))); }, 422,
         "score"},
        {"the road of the day sent as another day's",
         [&] { return body(encodeRun(edited(r.ana, [d](auto& x) { x.day = d - 1; }))); }, 422, "day"},
        {"another day's seed on this day",
         [&] { return body(encodeRun(edited(r.ana, [d](auto& x) { x.seed = daySeed(d - 1); }))); }, 422, "day"},
        {"a day still to come", [&] { return body(encodeRun(r.ahead), "Hal", keyFor(18)); }, 422, "day"},
        {"a day older than the window", [&] { return body(encodeRun(r.old), "Gus", keyFor(17)); }, 422, "day"},
        {"another version", [&] { return body(withByte(r.ana, 0, 2, true)); }, 422, "version"},
        {"a run with no road seed", [&] { return body(withByte(r.ana, 1, 2)); }, 422, "unseeded"},
        {"a free run", [&] { return body(encodeRun(r.free), "Flo", keyFor(16)); }, 422, "road"},
        {"a replayed request", [&] { return body(ana); }, 409, "duplicate"},
        {"Ana's run under another id and name",
         [&] {
             // The id and name are changed inside the code as well as in the request, and the key
             // is the new id's own. Only the run itself is left to give the copy away.
             return body(encodeRun(edited(r.ana,
                                          [](auto& x) {
                                              x.player = 77;
                                              x.name = "Thief";
                                          })),
                         "Thief", keyFor(77));
         },
         409, "duplicate"},
        {"a wrong key", [&] { return body(encodeRun(r.anaWorse), "Ana", keyFor(12)); }, 403, "key"},
        {"a 1 MB body", [&] { return body(ana + std::string(1 << 20, 'A')); }, 413, "size"},
        {"not a code", [&] { return body("hello"); }, 422, "code"},
        {"a code cut short", [&] { return body(ana.substr(0, ana.size() / 2)); }, 422, "code"},
        {"a damaged code", [&] { return body(std::string(ana).replace(6, 1, ana[6] == 'A' ? "B" : "A")); }, 422,
         "code"},
        {"malformed JSON", [&] { return std::string("{\"code\": \"") + ana; }, 400, "json"},
        {"a JSON array", [&] { return std::string("[1, 2]"); }, 400, "json"},
        {"no key",
         [&] {
             // Written out by hand because body() always puts in a key.
             return nlohmann::json{{"code", ana}, {"name", "Ana"}}.dump();
         },
         400, "json"},
        {"a number for a name",
         [&] {
             return nlohmann::json{{"code", ana}, {"name", 7}, {"key", keyFor(11)}}.dump();
         },
         400, "json"},
        {"a key in capitals", [&] { return body(ana, "Ana", "0123456789ABCDEF0123456789ABCDEF"); }, 400, "json"},
        {"a key too short", [&] { return body(ana, "Ana", "0123456789abcdef"); }, 400, "json"},
        {"a name that turns the row around", [&] { return body(ana, "Ana\u202Enoc.exe"); }, 400, "name"},
        {"a name with a directional mark", [&] { return body(ana, "\u200FAna"); }, 400, "name"},
        {"a name of control characters only", [&] { return body(ana, "\x01\x02\x1b"); }, 400, "name"},
        {"a blank name", [&] { return body(ana, "   "); }, 400, "name"},
    };
    // The rows go one after another to the same board. If one were accepted by mistake, the count
    // after the loop would show it too.
    for (const Forgery& f : table) {
        const Answer a = board->post("/runs", f.request());
        // EXPECT and not ASSERT, so a wrong row is reported by its `what` and the rest are still
        // sent.
        EXPECT_EQ(a.status, f.status) << f.what << ": " << a.body;
        EXPECT_EQ(a.body["reason"], f.reason) << f.what;
        // Beside the short reason that programs read, each refusal must carry a message that is
        // not empty.
        EXPECT_TRUE(a.body["error"].is_string() && !a.body["error"].get<std::string>().empty()) << f.what;
    }
    // Nothing of it reached the board.
    const Answer top = board->get("/days/" + std::to_string(d) + "/top");
    // The single run counted is compared by its code, so a forgery that had replaced Ana's run
    // would be noticed as well as one added beside it.
    EXPECT_EQ(top.body["of"], 1);
    EXPECT_EQ(top.body["runs"][0]["code"], ana);
    // The copy refused under id 77 bound no key to it: the first run accepted for 77 does.
    EXPECT_EQ(
        board->post("/runs", body(encodeRun(edited(r.cy, [](auto& x) { x.player = 77; })), "Cy", keyFor(78))).status,
        201);
    // A name in a right-to-left script is a name.
    EXPECT_EQ(board->post("/runs", body(encodeRun(r.bo), "\u05D3\u05E0\u05D4", keyFor(12))).status, 201);
}

}  // namespace boardtest
