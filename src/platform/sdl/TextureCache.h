#pragma once
#include <SDL.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

namespace plat {

// Textures made on demand and kept while they are drawn, keyed by a name and a few numbers (sizes, colour,
// alignment). An entry not drawn for a few seconds is let go, so one that changes every frame, like a
// counting score, does not pile up; one drawn every frame is made once.
class TextureCache {
public:
    using Numbers = std::array<int, 4>;
    struct Entry {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        uint64_t lastUsed = 0;
        SDL_Rect opaque{};  // a block of wholly opaque pixels, which may be copied without blending; may be empty
    };

    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The entry, marked as used this frame; null when there is none yet.
    const Entry* find(std::string_view name, const Numbers& numbers);
    // Takes ownership of the texture.
    const Entry* insert(std::string_view name, const Numbers& numbers, SDL_Texture* texture, int w, int h,
                        SDL_Rect opaque = {});
    // Call once per drawn frame.
    void endFrame();
    void clear();
    size_t size() const { return entries_.size(); }

private:
    struct Key {
        std::string name;
        Numbers numbers;
    };
    struct KeyView {
        std::string_view name;
        const Numbers& numbers;
    };
    struct Less {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return std::tie(a.numbers, a.name) < std::tie(b.numbers, b.name);
        }
    };
    std::map<Key, Entry, Less> entries_;
    uint64_t frame_ = 0;
};

}  // namespace plat
