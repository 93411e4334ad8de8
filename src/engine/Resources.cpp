/*
 * Turns a clip description into samples, from memory or from a file, and tells which kind of
 * resource a name belongs to.
 */
#include "Resources.h"

#include <fstream>

namespace eng {

std::vector<int16_t> loadSamples(const PcmClip& clip) {
    if (clip.file.empty()) return clip.samples;
    std::ifstream in(clip.file, std::ios::binary);
    std::vector<int16_t> out(clip.count);
    in.seekg(static_cast<std::streamoff>(clip.offset * sizeof(int16_t)));
    in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size() * sizeof(int16_t)));
    // A missing file, a failed seek and a short read all leave the stream failed, so one test
    // covers them.
    if (!in) out.clear();
    return out;
}

ResourceKind Resources::kindOf(std::string_view name) const {
    if (sprite(name)) return ResourceKind::Sprite;
    if (audioClip(name)) return ResourceKind::AudioClip;
    if (clip(name)) return ResourceKind::AnimationClip;
    if (controller(name)) return ResourceKind::Controller;
    return ResourceKind::None;
}

}  // namespace eng
