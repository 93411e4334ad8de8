#include "TextureCache.h"

namespace plat {

namespace {
constexpr uint64_t kKeepFrames = 180;
constexpr uint64_t kSweepEvery = 60;
}  // namespace

TextureCache::~TextureCache() { clear(); }

void TextureCache::clear() {
    for (auto& [key, e] : entries_) SDL_DestroyTexture(e.texture);
    entries_.clear();
}

const TextureCache::Entry* TextureCache::find(std::string_view name, const Numbers& numbers) {
    auto it = entries_.find(KeyView{name, numbers});
    if (it == entries_.end()) return nullptr;
    it->second.lastUsed = frame_;
    return &it->second;
}

const TextureCache::Entry* TextureCache::insert(std::string_view name, const Numbers& numbers, SDL_Texture* texture,
                                                int w, int h, SDL_Rect opaque) {
    auto it = entries_.find(KeyView{name, numbers});
    if (it != entries_.end()) {
        SDL_DestroyTexture(it->second.texture);
        it->second = Entry{texture, w, h, frame_, opaque};
        return &it->second;
    }
    return &entries_.emplace(Key{std::string(name), numbers}, Entry{texture, w, h, frame_, opaque}).first->second;
}

void TextureCache::endFrame() {
    ++frame_;
    if (frame_ % kSweepEvery != 0) return;
    std::erase_if(entries_, [&](auto& kv) {
        if (frame_ - kv.second.lastUsed < kKeepFrames) return false;
        SDL_DestroyTexture(kv.second.texture);
        return true;
    });
}

}  // namespace plat
