#include "Resources.h"

namespace eng {

ResourceKind Resources::kindOf(std::string_view name) const {
    if (sprite(name)) return ResourceKind::Sprite;
    if (audioClip(name)) return ResourceKind::AudioClip;
    if (clip(name)) return ResourceKind::AnimationClip;
    if (controller(name)) return ResourceKind::Controller;
    return ResourceKind::None;
}

}  // namespace eng
