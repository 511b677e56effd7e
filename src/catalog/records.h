#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.h"

// The rows of the catalog. A text that a row does not have is empty.

enum class MType { Run, Bike, Bench, Squat, Pull };
enum class ClassKind { Zumba, Spin, Yoga };
enum class Slot { Shirt, Pants, Shoes, Hair, Head, Ears, Hands, Pose, Effect, Glasses, Pet };

/// Where a cosmetic comes from. `Default` items are always owned, `Vip` items while VIP lasts.
enum class Src { Default, Shop, Event, Season, Vip, Special, Wheel };

inline constexpr std::array AllSlots = {Slot::Shirt,  Slot::Pants,   Slot::Shoes, Slot::Hair,
                                        Slot::Head,   Slot::Ears,    Slot::Hands, Slot::Pose,
                                        Slot::Effect, Slot::Glasses, Slot::Pet};
inline constexpr std::array AllSources = {Src::Default, Src::Shop,    Src::Event, Src::Season,
                                          Src::Vip,     Src::Special, Src::Wheel};

/// The enumerator's own name, by which saves and live content know it.
std::string NameOf(MType type);
std::string NameOf(Slot slot);
std::string NameOf(Src source);

/// What one rep on a type of machine yields and costs.
struct MInfo {
    std::string unit;  ///< The word for one rep.
    float kg = 0;
    float co = 0;  ///< Muscle points.
    float st = 0;  ///< Stamina spent.
};

/// A drink of the counter.
struct ItemDef {
    std::string id;   ///< Also the id of the buff that it gives.
    std::string tag;  ///< The label on its icon.
    Color color;
    std::string name;
    std::string desc;
    int price = 0;  ///< Whey.
    float dur = 0;  ///< Seconds of buff; 0 for an instant effect.
};

struct QuestDef {
    std::string id;
    std::string title;
    int need = 0;
    int reward = 0;            ///< Whey.
    std::function<int()> get;  ///< The progress so far today.
};

/// A gym. Prices and costs are in Whey, running costs per game hour.
struct VenueDef {
    std::string id;
    std::string name;
    std::string desc;
    std::string ptName;  ///< Its trainer.
    int tier = 0;
    int levelReq = 0;  ///< A displayed level.
    int dayPass = 0;   ///< 0 where entry is free.
    int weekPass = 0;
    int monthPass = 0;
    int value = 0;  ///< The price of all its shares.
    int baseMembers = 0;
    int basePrice = 0;
    int upkeep = 0;
    int ptCost = 0;  ///< Per level of the trainer upgrade.
    int baseBots = 0;
    float coMult = 1;
    float wheyMult = 1;
    bool ownable = false;
};

/// A cosmetic.
struct CosItem {
    std::string id;
    std::string name;
    Slot slot = Slot::Shirt;
    Color color;
    int style = 0;  ///< The shape within its slot, such as the cut of a shirt.
    int whey = 0;   ///< 0 when it is not sold for Whey.
    int kim = 0;    ///< 0 when it is not sold for diamonds.
    Src src = Src::Default;
    std::string ev;      ///< The seasonal event that sells it.
    int rar = -1;        ///< A fixed rarity, or -1 to go by source and price.
    std::string print;   ///< Words across the chest.
    std::string baseId;  ///< Of a colour variant, the item that it was made from.

    std::string PriceText() const;
    /// 0 to 4.
    int Rarity() const;
    /// The rarity's name in its colour, as rich text.
    std::string RarityTag() const;
};

struct Bundle {
    std::string id;
    std::string name;
    std::string desc;
    std::vector<std::string> items;
    int kim = 0;  ///< The price when none of it is owned.
};

/// Something bought with real money.
struct Product {
    std::string id;
    std::string name;
    std::string price;  ///< For display: the server decides what is charged.
    std::string desc;
    int kim = 0;  ///< 0 for a product that grants something other than diamonds.
};

/// A seasonal event. Both days count, and the window may span New Year.
struct EventDef {
    std::string id;
    std::string name;
    int startMd = 0;  ///< Month * 100 + day.
    int endMd = 0;
};

struct Reward {
    int whey = 0;
    int kim = 0;
    std::string item;  ///< A cosmetic's id.

    std::string Text() const;
};

struct MissionDef {
    std::string key;  ///< The activity that it counts.
    std::string title;
    int need = 0;
};

struct WheyPack {
    int whey = 0;
    int kim = 0;  ///< Its price.
};

/// What owning that many collectibles earns.
struct Milestone {
    int count = 0;
    std::string title;
    int kim = 0;
};

/// What a place in the weekly contest earns.
struct ContestPrize {
    Reward reward;
    std::string title;
};
