#include "TextureCache.h"

namespace plat {

namespace {
constexpr uint64_t kKeepFrames = 180;
constexpr uint64_t kSweepEvery = 60;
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
}

const TextureCache::Entry* TextureCache::insert(std::string_view name, const Numbers& numbers, Entry entry) {
    ++inserted_;
    entry.lastUsed = frame_;
    auto it = entries_.find(KeyView{name, numbers});
    if (it != entries_.end()) {
        destroy(it->second);
        it->second = entry;
        return &it->second;
    }
    return &entries_.emplace(Key{std::string(name), numbers}, entry).first->second;
}

void TextureCache::endFrame() {
    ++frame_;
    if (frame_ % kSweepEvery != 0) return;
    std::erase_if(entries_, [&](auto& kv) {
        if (frame_ - kv.second.lastUsed < kKeepFrames) return false;
        destroy(kv.second);
        return true;
    });
}

}  // namespace plat
