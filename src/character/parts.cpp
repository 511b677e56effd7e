/*
 * Supplies materials and the small building steps from which figures are put together. `Mat`
 * shares one material among all parts of equal finish, while `NewMat` makes a separate one for a
 * texture. Tables of parts are written for one side, and `Pairs` runs them once per side through
 * `OnSide`.
 */
#include <map>
#include <tuple>

#include "character/chibi.h"

namespace {

Material BaseWith(Color color, float smooth, float metal) {
    Material material = Chibi::baseMat ? *Chibi::baseMat : Material{};
    material.color = color;
    material.smoothness = smooth;
    material.metallic = metal;
    return material;
}

}  // namespace

const MaterialPtr& Chibi::Mat(Color color, float smooth, float metal) {
    static std::map<Color, MaterialPtr> cache;
    static std::map<std::tuple<Color, float, float>, MaterialPtr> cacheEx;

    const bool plain = smooth == PlainGloss && metal == 0;
    MaterialPtr& material = plain ? cache[color] : cacheEx[{color, smooth, metal}];
    // A new slot starts out null and is filled once, so a later change of `baseMat` doesn't reach
    // materials already cached.
    if (!material) material = Share(BaseWith(color, smooth, metal));
    return material;
}

MaterialPtr Chibi::NewMat(TexturePtr texture, float smooth) {
    Material material = BaseWith(Color::White, smooth, 0);
    material.texture = std::move(texture);
    return Share(std::move(material));
}

Chibi::PartDef Chibi::PartDef::OnSide(float side) const {
    // Mirrors across x = 0: with side -1, a part at x 0.13 turned by 32 degrees about z goes to
    // -0.13 and -32. Turns about x look the same in a mirror and keep their sign.
    return {shape, position * Vec3{side, 1, 1}, scale, finish, euler * Vec3{1, side, side}};
}

Object* Chibi::Part(Object* parent, const PartDef& part) {
    return CreateShape(part.shape, parent, part.finish.material,
                       {part.position, part.scale, part.euler});
}

void Chibi::Parts(Object* parent, PartTable table, float side) {
    for (const PartDef& part : table) Part(parent, part.OnSide(side));
}

void Chibi::Pairs(Object* parent, PartTable table) {
    for (const float side : Sides) Parts(parent, table, side);
}

Object* Chibi::Pivot(Object* parent, Vec3 position) {
    Object* pivot = Object::Create("Pivot", parent);
    pivot->SetLocalPosition(position);
    return pivot;
}

void Chibi::Kill(Object* object) {
    if (object) object->Destroy();
}
