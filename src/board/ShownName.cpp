/*
 * Cleans a requested name and then refuses it whole if nothing is left or if a character in it
 * could disturb the text around it.
 */
#include "ShownName.h"

#include "state/RunCode.h"

namespace board {

namespace {

// The code point starting at `i` of valid UTF-8, and its length.
char32_t codePoint(std::string_view s, size_t i, size_t& length) {
    const auto b = [&](size_t k) { return static_cast<unsigned char>(s[i + k]); };
    // Nothing checks the bounds, so the text must be valid UTF-8. The first byte gives the length:
    // C3 A9 is two bytes and yields 0xE9.
    if (b(0) < 0x80) return length = 1, b(0);
    if (b(0) < 0xE0) return length = 2, char32_t(b(0) & 0x1F) << 6 | (b(1) & 0x3F);
    if (b(0) < 0xF0) return length = 3, char32_t(b(0) & 0x0F) << 12 | char32_t(b(1) & 0x3F) << 6 | (b(2) & 0x3F);
    return length = 4,
           char32_t(b(0) & 0x07) << 18 | char32_t(b(1) & 0x3F) << 12 | char32_t(b(2) & 0x3F) << 6 | (b(3) & 0x3F);
}

// Control characters, marks that change the writing direction, and line or paragraph separators.
bool turnsText(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x061C || c == 0x200E || c == 0x200F ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x2028 || c == 0x2029;
}

}  // namespace

std::optional<std::string> shownName(std::string_view asked) {
    std::string name = cleanName(asked);
    if (name.empty()) return std::nullopt;
    for (size_t i = 0, n = 0; i < name.size(); i += n)
        if (turnsText(codePoint(name, i, n))) return std::nullopt;
    return name;
}

}  // namespace board
