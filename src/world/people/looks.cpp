/*
 * Turns saved, received or random choices into a Look. For the player and remote players, BodyOf
 * gives the undressed body and Dressed lays the cosmetics over it in list order, so a later item
 * wins over an earlier one in its slot. Bots and street people are drawn at random by BotLook
 * instead, with StreetLook adjusting its result.
 */
#include "progress/game.h"
#include "world/world.h"

namespace {

constexpr Color Charcoal = "#1e2026"_rgb;

// Compared with CosItem::style, so the order matters: style 3 is a hoodie. Inserting a value in
// the middle would change what existing shirts look like.
enum ShirtStyle { TankTop, TShirt, Shirtless, Hoodie, Jacket, Striped };

void PutOnShirt(Look& look, const CosItem& shirt) {
    // Writes every shirt field, so nothing of an earlier shirt survives. A hoodie over a T-shirt
    // clears sleeves and sets hood and longSleeves.
    look.shirt = shirt.color;
    look.print = shirt.print;
    look.sleeves = shirt.style == TShirt || shirt.style == Striped;
    look.stripes = shirt.style == Striped;
    look.shirtless = shirt.style == Shirtless;
    look.hood = shirt.style == Hoodie;
    look.jacket = shirt.style == Jacket;
    look.longSleeves = look.hood || look.jacket;
}

int IndexInto(const Config::Texts& names, int index) {
    // Pulls a bad index to the nearest end: with eight names, -3 becomes 0 and 99 becomes 7. The
    // list must not be empty.
    return std::clamp(index, 0, Count(names) - 1);
}

/// The undressed look of a saved `Appearance` or a `NetLook`, whose indices may be anything.
Look BodyOf(const auto& chosen, int level) {
    // Works for both types because they share these field names. The level is passed separately:
    // the player's comes from Game, a remote player's from lv.
    return {.skin = ClampedAt(Config::SkinTones, chosen.skin),
            .hair = ClampedAt(Config::HairColors, chosen.hairColor),
            .hairStyle = IndexInto(Config::HairStyleNames, chosen.hairStyle),
            .eyeStyle = IndexInto(Config::EyeStyleNames, chosen.eyeStyle),
            .tattoo = IndexInto(Config::TattooNames, chosen.tattoo),
            .eye = ClampedAt(Config::EyeColors, chosen.eyeColor),
            .form = Config::FormOf(std::clamp(level, 0, Config::LastLevel)),
            .female = chosen.gender == 1};
}

void PickHeadwear(Look& look) {
    // One draw decides both cases, so they exclude each other: 25% get a cap, the next 15% a
    // headband, and 60% stay bareheaded.
    const float draw = Random::Value();
    if (draw < 0.25f) {
        look.head = Look::Cap;
        look.headColor = Random::Pick({"#1e2430"_rgb, "#c0392b"_rgb, Color::White});
    } else if (draw < 0.4f) {
        look.head = Look::Headband;
        look.headColor = Random::Pick({"#d62828"_rgb, "#2f80ed"_rgb, Color::White});
    }
}

}  // namespace

void World::ApplyItem(Look& look, const CosItem& item) {
    switch (item.slot) {
        case Slot::Shirt: PutOnShirt(look, item); break;
        case Slot::Pants:
            look.pants = item.color;
            look.shorts = item.style == 1;
            break;
        case Slot::Shoes: look.shoes = item.color; break;
        case Slot::Hair:
            // The default hair item keeps the colour chosen for the body.
            if (item.id != "hair_def") look.hair = item.color;
            break;
        case Slot::Head:
            look.head = item.style;
            look.headColor = item.color;
            break;
        case Slot::Ears:
            // The "none" item must switch the headphones off, not be ignored, because it may be
            // tried on over an equipped pair. Gloves and glasses work the same way.
            look.headphones = item.id != "ears_none";
            look.headphoneColor = item.color;
            break;
        case Slot::Hands:
            look.gloves = item.id != "hands_none";
            look.gloveColor = item.color;
            break;
        case Slot::Glasses:
            look.glasses = item.id != "glasses_none";
            look.glassesStyle = item.style;
            look.glassesColor = item.color;
            break;
        // These don't change the Look; ApplyPlayerStyle and StyleRemote handle them.
        case Slot::Pose:
        case Slot::Effect:
        case Slot::Pet: break;
    }
}

Look World::Dressed(Look look, std::span<const std::string> ids) {
    for (const std::string& id : ids) {
        if (const CosItem* item = Config::Cos(id)) ApplyItem(look, *item);
    }
    return look;
}

std::vector<std::string> World::ShownItems() const {
    std::vector<std::string> ids;
    for (const Slot slot : AllSlots) ids.push_back(Game::I->Equipped(slot));
    // Tried items go last, so they win over the equipped ones both in Dressed and in ItemIn, which
    // keeps the last match.
    ids.insert(ids.end(), tryOn.begin(), tryOn.end());
    return ids;
}

Look World::PlayerLook() const {
    return Dressed(BodyOf(Game::I->save.look, Game::I->Level()), ShownItems());
}

Look World::RemoteLook(const NetLook& look) {
    return Dressed(BodyOf(look, look.lv), look.items);
}

Look World::BotLook(int index) {
    // Only the shirt depends on the index, cycling through the list; the rest is drawn anew on
    // each call, so equal indices don't give equal bots.
    Look look{
        .shirt = Config::Shirts[index % Count(Config::Shirts)],
        .pants = Random::Pick({"#2b3140"_rgb, "#8a8f98"_rgb, Charcoal}),
        .skin = Pick(Config::SkinTones),
        .hair = Pick(Config::HairColors),
        .shoes = Random::Pick({"#f4f4f4"_rgb, Charcoal, "#ff7a1a"_rgb, "#3a7be8"_rgb}),
        .sleeves = Random::Chance(0.45f),
        .hairStyle = Random::Int(0, Count(Config::HairStyleNames)),
        .eyeStyle = Random::Int(0, Count(Config::EyeStyleNames)),
        .tattoo = Random::Chance(0.2f) ? Random::Int(Look::ArmBand, Look::ChestDragon) : 0,
        .eye = Pick(Config::EyeColors),
        .female = Random::Chance(0.45f),
    };
    if (look.female) {
        // LongHair is listed twice to double its odds.
        look.hairStyle = Random::Pick({Look::Ponytail, Look::Bun, Look::LongHair, Look::LongHair});
        look.pants = Random::Pick({"#2b3140"_rgb, Charcoal, "#8e5bd8"_rgb, "#ff6fae"_rgb});
        look.shorts = Random::Chance(0.5f);
    }
    PickHeadwear(look);
    look.headphones = Random::Chance(0.2f);
    look.headphoneColor = Random::Pick({Color::White, Charcoal});
    look.gloves = Random::Chance(0.2f);
    look.gloveColor = Charcoal;
    return look;
}

Look World::StreetLook(bool female) {
    Look look = BotLook(Random::Int(0, 99));
    // BotLook drew its own gender, which may differ from the one asked for. That is why a woman's
    // hair and tattoo are set again below.
    look.female = female;
    look.form = Random::Int(0, 3);
    if (female) {
        look.tattoo = Look::NoTattoo;
        look.hairStyle = Random::Pick({Look::Ponytail, Look::Bun, Look::LongHair});
    }
    look.sleeves = Random::Chance(0.7f);
    return look;
}
