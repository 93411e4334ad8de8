#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace plat {

// A 64-bit digest built up from values and bytes, eight bytes at a step: what a frame shows, to tell whether
// it changed. Each step multiplies by an odd constant and folds the high half down, so a change in any bit of
// any step spreads over the whole value.
class Digest {
public:
    void add(const void* bytes, size_t n) {
        const auto* p = static_cast<const unsigned char*>(bytes);
        for (; n >= 8; p += 8, n -= 8) {
            uint64_t w;
            std::memcpy(&w, p, 8);
            step(w);
        }
        if (n > 0) {
            uint64_t w = 0;
            std::memcpy(&w, p, n);
            step(w ^ (uint64_t{n} << 56));
        }
    }
    void add(std::string_view s) {
        add(s.size());
        add(s.data(), s.size());
    }
    template <class T>
    void add(const T& v) {
        add(&v, sizeof v);
    }
    uint64_t value() const { return value_; }

private:
    void step(uint64_t w) {
        value_ = (value_ ^ w) * kMultiplier;
        value_ ^= value_ >> 29;
    }
    static constexpr uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
    uint64_t value_ = 14695981039346656037ull;
};

}  // namespace plat
