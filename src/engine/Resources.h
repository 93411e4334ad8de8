#pragma once
#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Animation.h"
#include "Math.h"

namespace eng {

struct SpriteInfo {
    // Words painted into the image, for checks of what a screen shows; the box is in fractions of the image
    // from its top-left and may pass its edges when the words do not fit.
    struct Words {
        std::string text;
        float x0, y0, x1, y1;
    };
    std::string name;
    Vec2 size{1, 1};                                     // world units at scale 1
    Vec2 pivot{0.5f, 0.5f};                              // fraction of the size
    int atlasX = 0, atlasY = 0, atlasW = 0, atlasH = 0;  // pixels in the atlas; 0 size: not in an atlas
    int page = 0;                                        // the atlas page that holds those pixels (see AtlasPage)
    // A block of wholly opaque pixels, as fractions of the image from its top-left; empty (x1 <= x0) for none.
    struct Block {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };
    Block opaque{};
    std::vector<Words> words = {};
};

// A band of the atlas's rows that a platform may load on its own, when a sprite on it is first drawn: the
// atlas is its pages stacked top to bottom.
struct AtlasPage {
    std::string file;  // beside the atlas
    int y = 0, width = 0, height = 0;
};

struct AudioClipInfo {
    std::string name;
    float length = 0;  // seconds
};

// The samples of an audio clip made by code: interleaved signed 16-bit, `channels` per frame at `rate` Hz.
// An audio backend reads these when it opens; a clip without samples plays silence. The samples are either
// held here or, when `file` is set, lie in that file as `count` native-order samples from sample `offset`,
// for a backend to map or read.
struct PcmClip {
    std::vector<int16_t> samples;
    int rate = 22050;
    int channels = 1;
    std::string file = {};
    size_t offset = 0, count = 0;
};

// The clip's samples, read from its file when they are not held; empty when the file cannot be read whole.
std::vector<int16_t> loadSamples(const PcmClip& clip);

enum class ResourceKind : uint8_t { None, Sprite, AudioClip, AnimationClip, Controller };

// Named resources: sprites, audio clips, animation clips and controllers. The art module fills it at launch;
// the game looks things up by name.
class Resources {
public:
    void addSprite(SpriteInfo s) {
        sprites_[s.name] = std::move(s);
        looked_ = {};
    }
    void addAudioClip(AudioClipInfo a) { audio_[a.name] = std::move(a); }
    void addClip(AnimationClip c) {
        auto name = c.name;
        clips_[name] = std::make_shared<const AnimationClip>(std::move(c));
    }
    void addController(AnimatorController c) {
        auto name = c.name;
        controllers_[name] = std::make_shared<const AnimatorController>(std::move(c));
    }

    // Keeps its last few answers: a behaviour that asks for the sprite a renderer shows asks every frame.
    const SpriteInfo* sprite(std::string_view name) const {
        for (const Looked& l : looked_)
            if (l.used && std::string_view(l.name.data(), l.length) == name) return l.info;
        const SpriteInfo* info = find(sprites_, name);
        if (name.size() <= Looked{}.name.size()) {
            Looked& l = looked_[lookedNext_++ % looked_.size()];
            l.used = true;
            l.length = static_cast<uint8_t>(name.size());
            std::copy(name.begin(), name.end(), l.name.begin());
            l.info = info;
        }
        return info;
    }
    const AudioClipInfo* audioClip(std::string_view name) const { return find(audio_, name); }
    std::shared_ptr<const AnimationClip> sharedClip(std::string_view name) const {
        auto* p = find(clips_, name);
        return p ? *p : nullptr;
    }
    const AnimationClip* clip(std::string_view name) const {
        auto* p = find(clips_, name);
        return p ? p->get() : nullptr;
    }
    std::shared_ptr<const AnimatorController> controller(std::string_view name) const {
        auto* p = find(controllers_, name);
        return p ? *p : nullptr;
    }
    // What, if anything, is stored under a name (sprites first).
    ResourceKind kindOf(std::string_view name) const;

    void addPcm(const std::string& name, PcmClip pcm) { pcm_[name] = std::move(pcm); }
    const PcmClip* pcm(std::string_view name) const { return find(pcm_, name); }
    const std::map<std::string, PcmClip, std::less<>>& pcmClips() const { return pcm_; }
    // Hands every clip's samples to the audio backend, so they are held once.
    std::map<std::string, PcmClip, std::less<>> takePcmClips() { return std::exchange(pcm_, {}); }

    // The PNG that holds the pixels of every sprite with an atlas rect; empty until art is made.
    void setAtlasImage(std::string pngPath) { atlasImage_ = std::move(pngPath); }
    const std::string& atlasImage() const { return atlasImage_; }
    void setAtlasPages(std::vector<AtlasPage> pages) { pages_ = std::move(pages); }
    const std::vector<AtlasPage>& atlasPages() const { return pages_; }

    const std::map<std::string, SpriteInfo, std::less<>>& sprites() const { return sprites_; }
    const std::map<std::string, AudioClipInfo, std::less<>>& audioClips() const { return audio_; }

private:
    template <class M>
    static const typename M::mapped_type* find(const M& m, std::string_view name) {
        auto it = m.find(name);
        return it == m.end() ? nullptr : &it->second;
    }
    struct Looked {
        bool used = false;
        uint8_t length = 0;
        std::array<char, 30> name{};
        const SpriteInfo* info = nullptr;  // none: there is no sprite of that name
    };
    mutable std::array<Looked, 4> looked_{};
    mutable uint8_t lookedNext_ = 0;
    std::string atlasImage_;
    std::vector<AtlasPage> pages_;
    std::map<std::string, SpriteInfo, std::less<>> sprites_;
    std::map<std::string, AudioClipInfo, std::less<>> audio_;
    std::map<std::string, PcmClip, std::less<>> pcm_;
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips_;
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers_;
};

}  // namespace eng
