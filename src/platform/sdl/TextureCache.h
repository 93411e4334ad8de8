#pragma once
#include <SDL.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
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
        // When not empty: a block of wholly opaque pixels at this place in the w×h picture, which `texture` then
        // holds alone, copied without blending; `rim` holds the blended strips around it (above, below, left,
        // right).
        SDL_Rect opaque{};
        std::array<SDL_Texture*, 4> rim{};
        std::array<SDL_Rect, 4> rimAt{};
        // When `opaque` is empty: a block of wholly opaque pixels of the picture, which a copy at full opacity
        // paints as they are, whatever lies under them; empty when none is known.
        SDL_Rect solid{};
    };

    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The entry, marked as used this frame; null when there is none yet.
    const Entry* find(std::string_view name, const Numbers& numbers);
    // Takes ownership of the texture.
    const Entry* insert(std::string_view name, const Numbers& numbers, SDL_Texture* texture, int w, int h) {
        Entry e;
        e.texture = texture;
        e.w = w;
        e.h = h;
        return insert(name, numbers, e);
    }
    // Takes ownership of every texture of the entry.
    const Entry* insert(std::string_view name, const Numbers& numbers, Entry entry);
    // Call once per drawn frame.
    void endFrame();
    // At most this many bytes of pixels are kept: past it the entries drawn longest ago go at once, never one
    // drawn this frame. A new screen's textures so push out the last screen's instead of piling on them.
    void setBudget(size_t bytes) { budget_ = bytes; }
    // Before `bytes` more are made (a texture and the picture it is made from, which briefly live side by side):
    // the entries drawn longest ago go until those fit in the budget beside what is kept, never one drawn this
    // frame. The process's peak then holds the budget and no more, where it would hold a large bake over it.
    void makeRoom(size_t bytes) { keepUnder(bytes < budget_ ? budget_ - bytes : 0); }
    // Bytes of pixels held.
    size_t bytes() const { return bytes_; }
    void clear();
    size_t size() const { return entries_.size(); }
    // Entries inserted since the cache was made.
    uint64_t inserted() const { return inserted_; }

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
    void destroy(const Entry& e);
    void keepUnder(size_t bytes);
    void freed(size_t bytes);
    std::map<Key, Entry, Less> entries_;
    uint64_t frame_ = 0;
    uint64_t inserted_ = 0;
    size_t bytes_ = 0;
    size_t budget_ = std::numeric_limits<size_t>::max();
    size_t freedSinceTrim_ = 0;
};

}  // namespace plat
