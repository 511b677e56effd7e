/*
 * Makes a figure from a look, choosing between the rigged model and the primitive shapes, and
 * holds helpers for assembling one. A rig that is unavailable and a rig that throws both lead to
 * the primitive figure.
 */
#include "character/figure.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/scene/renderers.h"

Chibi* Chibi::Build(Object* parent, const Look& look) {
    try {
        if (Chibi* rigged = UseRig ? BuildRig(parent, look) : nullptr) return rigged;
    } catch (const std::exception& error) {
        Log::Warning(Format("[IronvaleFit] Nhân vật 3D lỗi, dùng chibi: {}", error.what()));
        // Spares later builds the same failure and its warning.
        UseRig = false;
    }
    return &Figure::BuildPrimitive(parent, look);
}

Chibi* Chibi::Build(Object* parent, Color shirt, Color pants, Color skin, Color hair,
                    std::optional<Color> cap, bool stripes) {
    Look look{.shirt = shirt, .pants = pants, .skin = skin, .hair = hair, .stripes = stripes};
    if (cap) {
        look.head = Look::Cap;
        look.headColor = *cap;
    }
    return Build(parent, look);
}

Chibi& Figure::CreateRoot(Object* parent, const Look& look) {
    Chibi& figure = *Object::Create("Chibi", parent)->Add<Chibi>();
    figure.model = Object::Create("Model", figure.object);
    figure.female = look.female;
    // Keeps the form a valid index for the tables of size factors.
    figure.form = std::clamp(look.form, 0, Look::TopForm);
    return figure;
}

Object* Figure::Text3D(Object* parent, const std::string& text, Vec3 position, float yaw,
                       float width) {
    constexpr float EmsPerCharacter = 0.55f;

    Object* print = Object::Create("Chu in", parent);
    print->SetLocalPosition(position);
    print->SetLocalRotation(Quat::Yaw(yaw));

    auto* lettering = print->Add<TextMesh>();
    lettering->text = text;
    // Ten characters count as 5.5 ems, so a width of 1.1 gives size 0.2. The floor of 1 keeps
    // empty text from dividing by zero and a single letter from growing larger than the width.
    lettering->size = width / std::max(1.0f, EmsPerCharacter * CharCount(text));
    return print;
}
