#include "SceneKit.h"

#include "run/GameEngine.h"

namespace kit {

Cameras cameras(eng::Engine& e) {
    eng::GameObject& rig = e.create("MovCamera");
    rig.setPosition({0, 0, -20});
    auto& world = rig.add<eng::Camera>();
    world.view = eng::View::World;
    world.orthographicSize = 5;
    world.clears = true;
    world.background = {86, 170, 92, 255};

    eng::GameObject& hudObj = e.create("HUDCamera");
    hudObj.setPosition({0, 0, -20});
    auto& hud = hudObj.add<eng::Camera>();
    hud.view = eng::View::Hud;
    hud.orthographicSize = 5;
    hud.isMain = true;
    hud.depth = 1;
    return {&rig, &world, &hud};
}

::GameEngine& runDriver(eng::Engine& e, const Cameras& cams) {
    auto& driver = e.create("GameEngine").add<::GameEngine>();
    driver.TransformMovCamera = cams.rig;
    driver.MovCamera = cams.world;
    driver.HUDCamera = cams.hud;
    return driver;
}

eng::GameObject& sprite(eng::Engine& e, std::string name, std::string spriteName, eng::Vec3 pos, eng::View view,
                        eng::GameObject* parent) {
    eng::GameObject& o = e.create(std::move(name), parent);
    o.setLocalPosition(pos);
    auto& sr = o.add<eng::SpriteRenderer>();
    sr.sprite = std::move(spriteName);
    sr.view = view;
    return o;
}

eng::GameObject& text(eng::Engine& e, std::string name, std::string value, eng::Vec3 pos, float size,
                      eng::GameObject* parent) {
    eng::GameObject& o = e.create(std::move(name), parent);
    o.setLocalPosition(pos);
    auto& t = o.add<eng::TextMesh>();
    t.text = std::move(value);
    t.characterSize = size;
    return o;
}

}  // namespace kit
