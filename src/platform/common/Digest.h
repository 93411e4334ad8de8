#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace plat {

// A 64-bit FNV-1a digest built up from values and bytes: what a frame shows, to tell whether it changed.
class Digest {
public:
    void add(const void* bytes, size_t n) {
        const auto* p = static_cast<const unsigned char*>(bytes);
        for (size_t i = 0; i < n; ++i) value_ = (value_ ^ p[i]) * kPrime;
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
    static constexpr uint64_t kOffset = 14695981039346656037ull;
    static constexpr uint64_t kPrime = 1099511628211ull;
    uint64_t value_ = kOffset;
};

}  // namespace plat
