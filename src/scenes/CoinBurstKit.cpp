#include "scenes/CoinBurstKit.h"

#include "ads/BonusMoedasPub.h"
#include "scenes/SceneKit.h"

namespace kit {

namespace {
// The coins start in a small ring just around the flash, each on the way to its own target.
constexpr float kStartRing = 0.05f;
}  // namespace

eng::GameObject& coinBurst(eng::Engine& e, const std::string& name) {
    eng::GameObject& t = e.createTemplate(name);
    auto& flash = t.add<eng::SpriteRenderer>();
    flash.sprite = "CoinBurst";
    flash.view = eng::View::Hud;
    auto& burst = t.add<BonusMoedasPub>();
    for (size_t i = 0; i < BonusMoedasPub::kCoins; ++i) {
        const eng::Vec3 target = BonusMoedasPub::Target(i);
        const eng::Vec3 start{target.x * kStartRing, target.y * kStartRing, -0.1f};
        burst.Moeda[i] = &sprite(e, "MoedaPub" + std::to_string(i + 1), "Coin", start, eng::View::Hud, &t);
    }
    return t;
}

}  // namespace kit
