#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

// The splash: operations called by the logo animation's events, and the count-down that hands over to the
// main menu.
class ZantorqStart : public eng::Behaviour<ZantorqStart> {
public:
    static constexpr std::string_view kTypeName = "ZantorqStart";

    eng::ObjectRef BackLogo;
    eng::ObjectRef DZantorq;
    eng::ObjectRef Mastigar;
    std::string Mascar;

    void DestroiD();
    void ApareceZantorq();
    void DestroiDentes();
    void SetSom();
    void PassaMenu();
    void update() override;
    void describe(eng::FieldVisitor& v) override;
};
