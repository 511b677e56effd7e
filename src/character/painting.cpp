/*
 * Dresses a rigged figure by painting its skin texture instead of adding parts. `BodyMat` looks a
 * look up by its key and, when it is new, makes a material whose texture calls `Paint` through a
 * stored function. `Paint` turns each patch of the skin map into a table of colours, choosing
 * cloth, inked skin or plain skin, and then runs the base pixels through the table of their patch.
 */
#include "character/painting.h"

#include <map>

#include "catalog/config.h"
#include "character/figure.h"
#include "character/rig_data.h"
#include "platform/scene/resources.h"

using Figure::Dk;

namespace {

constexpr float BodyGloss = 0.3f;
constexpr float EyeGloss = 0.85f;
constexpr float InkStrength = 0.78f;
/// A skin that has been drawn takes a megabyte, and another player may change looks without end.
constexpr int MostUnworn = 12;

/// Where a garment has this colour, or any other without alpha, the skin shows.
constexpr Color Bare = Color::Clear;

bool LongSleeved(const Look& look) {
    return look.longSleeves || look.jacket || look.hood;
}

// Compares zones by their order, so the arm zones must be declared from the shoulder to the wrist.
// A short sleeve colours `UpperArm`, darkens `ShortCuff` and leaves `Forearm` bare; a long one
// runs on over all three and darkens `LongCuff` instead.
Color SleeveOn(Patch::Zone zone, const Look& look) {
    using enum Patch::Zone;
    if (look.shirtless || !(look.sleeves || LongSleeved(look))) return Bare;

    const Patch::Zone cuff = LongSleeved(look) ? LongCuff : ShortCuff;
    if (zone > cuff) return Bare;
    return zone == cuff ? Dk(look.shirt, 0.18f) : look.shirt;
}

Color ShirtOn(const Patch& patch, const Look& look) {
    if (look.shirtless) return look.female && patch.bra ? Figure::BraColor : Bare;

    const bool tankTop = !look.sleeves && !LongSleeved(look);
    if (tankTop ? patch.tankTopOpening : patch.collarOpening) return Bare;

    Color color = look.stripes && patch.stripe ? Chibi::Contrast(look.shirt) : look.shirt;
    if (look.jacket && patch.zipper) color = Dk(look.shirt, 0.45f);
    // Comes last so that the hem also darkens a stripe or the zipper.
    return patch.hem ? Dk(color, 0.12f) : color;
}

Color ClothOn(const Patch& patch, const Look& look) {
    using enum Patch::Zone;
    switch (patch.zone) {
        case UpperArm:
        case ShortCuff:
        case Forearm:
        case LongCuff: return SleeveOn(patch.zone, look);
        case Hand: return look.gloves ? look.gloveColor : Bare;
        case Torso: return ShirtOn(patch, look);
        case Waistband:
        case Thigh: return look.pants;
        case Shin: return look.shorts ? Bare : look.pants;
        case Foot: return look.shoes;
        default: return Bare;
    }
}

/// Recolours texels channel by channel: entry n holds what each channel makes of the value n.
using Tint = std::array<Color32, 256>;

// Works the colours out once for each of the 256 byte values, so `Paint` needs only lookups per
// texel.
Tint TintBy(auto recolour) {
    Tint tint;
    for (std::size_t n = 0; n < tint.size(); ++n) tint[n] = recolour(n / 255.0f).Bytes();
    return tint;
}

Tint TintOf(const Patch& patch, const Look& look, Color skinRatio) {
    if (patch.zone == Patch::Zone::Unused) return TintBy([](float v) { return Color{v, v, v, v}; });
    // Cloth is one flat colour that hides the base shading and any tattoo beneath it, so it is
    // tested before the ink.
    if (const Color cloth = ClothOn(patch, look); cloth.a > 0) {
        return TintBy([&](float) { return cloth.WithAlpha(1); });
    }

    const float ink = patch.Tattoo(look.tattoo) ? InkStrength : 0;
    return TintBy([&](float v) { return Lerp(skinRatio * v, Config::TattooInk, ink); });
}

// Has to cover whatever `Paint` reads from the look, or two different looks would share one
// texture. Hair, eyes and headwear aren't painted here and stay out, so changing them makes no new
// texture.
std::string Key(const Look& look) {
    std::string key = look.female ? "1" : "0";
    key += look.skin.HexDigits();
    key += look.shirtless ? "-" : look.shirt.HexDigits();
    key += look.pants.HexDigits() + look.shoes.HexDigits();
    if (look.gloves) key += look.gloveColor.HexDigits();
    if (look.sleeves) key += 's';
    if (look.longSleeves) key += 'l';
    if (look.jacket) key += 'j';
    if (look.hood) key += 'h';
    if (look.shorts) key += 'o';
    if (look.stripes) key += 'z';
    return key + std::to_string(look.tattoo);
}

}  // namespace

Texture Paint(const SkinMap& skin, const Look& look) {
    // How much lighter or darker the wanted skin is than the one in the base picture. With 0.8 in
    // the base and 0.4 wanted the ratio is 0.5, so a texel of 0.6 becomes 0.3 and the shading
    // survives. The floor of 0.05 prevents division by zero.
    const auto ratio = [&](float Color::*channel) {
        return look.skin.*channel / std::max(skin.refSkin.*channel, 0.05f);
    };
    const Color skinRatio{ratio(&Color::r), ratio(&Color::g), ratio(&Color::b)};
    std::vector<Tint> tints;
    // Tables are in the order of the patches, because `patchOf` holds patch indices.
    for (const Patch& patch : skin.patches) tints.push_back(TintOf(patch, look, skinRatio));

    Texture painted(skin.basePx.width, skin.basePx.height);
    for (std::size_t texel = 0; texel < painted.pixels.size(); ++texel) {
        const Tint& tint = tints[skin.patchOf[texel]];
        const Color32 base = skin.basePx.pixels[texel];
        painted.pixels[texel] = {tint[base.r].r, tint[base.g].g, tint[base.b].b, tint[base.a].a};
    }
    return painted;
}

// Callers should copy the returned pointer: an entry held by nobody but the map can be erased by a
// later call, and the reference with it.
const MaterialPtr& Chibi::BodyMat(const SkinMap& skin, const Look& look) {
    static std::map<std::string, MaterialPtr> rigMats;

    const std::string key = Key(look);
    if (const auto found = rigMats.find(key); found != rigMats.end()) return found->second;

    const auto unworn = [](const auto& entry) { return entry.second.use_count() == 1; };
    // Runs before the new entry goes in, since that one would count as unworn too.
    if (CountIn(rigMats, unworn) >= MostUnworn) std::erase_if(rigMats, unworn);

    const auto texture = std::make_shared<Texture>();
    texture->name = "Da " + key;
    // The look is copied but the skin map is held by reference, so it must outlive the texture.
    texture->paint = [&skin, look] { return Paint(skin, look); };
    return rigMats[key] = NewMat(texture, BodyGloss);
}

const MaterialPtr& Chibi::EyeMat() {
    static const MaterialPtr eyeMat = [] {
        const TexturePtr texture = Resources::LoadTexture(RigData::Dir + "Eye");
        // The fallback is kept as well: after a failed load, plain white serves for the rest of
        // the run.
        return texture ? NewMat(texture, EyeGloss) : Mat(Color::White, EyeGloss);
    }();
    return eyeMat;
}
