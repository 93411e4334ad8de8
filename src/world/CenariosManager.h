#pragma once
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Renderers.h"

// One block of six road tiles. It leapfrogs ahead once the camera has left it far enough behind, and at each
// jump takes the next surface of its character's stage table, so the road turns from asphalt to gravel, dirt,
// desert, swamp and snow as the run goes on.
class CenariosManager : public eng::Behaviour<CenariosManager> {
public:
    static constexpr std::string_view kTypeName = "CenariosManager";

    enum class Surface : unsigned char { Asfalto, Gravila, Terra, Deserto, Pantano, Neve, Espaco };

    eng::Ref<eng::SpriteRenderer> Estrada1, Estrada2, Estrada3, Estrada4, Estrada5, Estrada6;
    std::string PrimeiroAsfalto, PrimeiraNeve, PrimeiroDeserto, PrimeiroSpace;
    std::string Asfalto, Gravila, Terra, Deserto, Pantano, Neve, Espaco;
    std::string AsfaltoGravila, GravilaTerra, TerraDeserto, DesertoPantano, PantanoNeve, NeveAsfalto, DesertoAsfalto;
    int RetornosDoMapa = 1;
    eng::ObjectRef CameraTransform;

    void start() override;
    void update() override;
    void describe(eng::FieldVisitor& v) override;

private:
    eng::SpriteRenderer* Tile(int i) const;  // 0..5
    const std::string& Full(Surface s) const;
    const std::string* Between(Surface from, Surface to) const;
    void SetTile(int i, const std::string& sprite);
};
