#include <gtest/gtest.h>

#include <array>

#include "platform/common/Digest.h"

namespace {
uint64_t digestOf(const std::array<unsigned char, 13>& bytes) {
    plat::Digest d;
    d.add(bytes.data(), bytes.size());
    return d.value();
}
}  // namespace

// A change of any single bit, in a whole step or in the tail, changes the digest: a frame that moved by one
// unit of a float's last place is drawn again.
TEST(Digest, EveryBitCounts) {
    std::array<unsigned char, 13> bytes{};
    const uint64_t base = digestOf(bytes);
    EXPECT_EQ(digestOf(bytes), base);
    for (size_t i = 0; i < bytes.size(); ++i)
        for (int bit = 0; bit < 8; ++bit) {
            auto changed = bytes;
            changed[i] ^= static_cast<unsigned char>(1u << bit);
            EXPECT_NE(digestOf(changed), base) << "byte " << i << " bit " << bit;
        }
}

// Texts count with their lengths, so the same letters split another way, or a tail of zero bytes, differ.
TEST(Digest, TextsCountWithTheirLengths) {
    auto of = [](std::initializer_list<std::string_view> parts) {
        plat::Digest d;
        for (std::string_view p : parts) d.add(p);
        return d.value();
    };
    EXPECT_NE(of({"ab", "c"}), of({"a", "bc"}));
    EXPECT_NE(of({"Car"}), of({std::string_view("Car\0", 4)}));
    EXPECT_NE(of({""}), of({}));
    EXPECT_EQ(of({"Streaker", "Zombie"}), of({"Streaker", "Zombie"}));
}
