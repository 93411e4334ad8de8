/*
 * Owns textures in a map and frees them by age and by size. A lookup or insertion stamps an entry
 * with the current frame; endFrame advances that count and periodically drops stale entries, while
 * keepUnder evicts the oldest when bytes_ passes a limit. Removal goes through destroy, which
 * keeps the byte counts in step but leaves erasing the map entry to its caller.
 */
#include "TextureCache.h"

#include <algorithm>
#include <vector>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace plat {

namespace {
constexpr uint64_t kKeepFrames = 180;
constexpr uint64_t kSweepEvery = 60;
// Pixels let go since the heap was last handed back to the system; past this it is handed back, because the
// C library keeps freed blocks between live ones for the process.
constexpr size_t kTrimAfter = size_t{4} << 20;

size_t pixelBytes(const TextureCache::Entry& e) { return size_t(e.w) * size_t(e.h) * 4; }
}  // namespace

TextureCache::~TextureCache() { clear(); }

void TextureCache::clear() {
    for (auto& [key, e] : entries_) destroy(e);
    entries_.clear();
}

const TextureCache::Entry* TextureCache::find(std::string_view name, const Numbers& numbers) {
    auto it = entries_.find(KeyView{name, numbers});
    if (it == entries_.end()) return nullptr;
    it->second.lastUsed = frame_;
    return &it->second;
}

void TextureCache::destroy(const Entry& e) {
    if (e.texture) SDL_DestroyTexture(e.texture);
    for (SDL_Texture* t : e.rim)
        if (t) SDL_DestroyTexture(t);
    // The minimum keeps the unsigned total from wrapping below zero.
    bytes_ -= std::min(bytes_, pixelBytes(e));
    freedSinceTrim_ += pixelBytes(e);
}

const TextureCache::Entry* TextureCache::insert(std::string_view name, const Numbers& numbers, Entry entry) {
    ++inserted_;
    entry.lastUsed = frame_;
    bytes_ += pixelBytes(entry);
    auto it = entries_.find(KeyView{name, numbers});
    const Entry* in = nullptr;
    if (it != entries_.end()) {
        // Replacing a key destroys its old textures at once, even if they were drawn this frame.
        destroy(it->second);
        it->second = entry;
        in = &it->second;
    } else {
        in = &entries_.emplace(Key{std::string(name), numbers}, entry).first->second;
    }
    // The new entry carries the current frame, so this eviction cannot remove it and the returned
    // pointer stays valid.
    if (bytes_ > budget_) keepUnder(budget_);
    return in;
}

void TextureCache::keepUnder(size_t bytes) {
    if (bytes_ <= bytes) return;
    // Oldest first; what was drawn this frame stays, its pointers are still in use.
    std::vector<std::pair<uint64_t, decltype(entries_)::iterator>> old;
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
        if (it->second.lastUsed < frame_) old.emplace_back(it->second.lastUsed, it);
    std::sort(old.begin(), old.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [used, it] : old) {
        if (bytes_ <= bytes) break;
        destroy(it->second);
        // Erasing from a map leaves iterators to other entries valid, so the rest of the sorted
        // list can still be used.
        entries_.erase(it);
    }
}

void TextureCache::endFrame() {
    ++frame_;
    if (frame_ % kSweepEvery == 0) {
        std::erase_if(entries_, [&](auto& kv) {
            // With a sweep every 60 frames, an unused entry goes at an age of 180 to 239 frames.
            if (frame_ - kv.second.lastUsed < kKeepFrames) return false;
            destroy(kv.second);
            return true;
        });
    }
    if (freedSinceTrim_ >= kTrimAfter) {
        freedSinceTrim_ = 0;
#if defined(__GLIBC__)
        malloc_trim(0);
#endif
    }
}

}  // namespace plat
