#pragma once

#include <string>

#include "platform/core/color.h"

/// How one person looks. The styles are plain numbers, as saves and rooms carry them; a number
/// without a name below draws as style 0.
struct Look {
    enum HeadItem { Bareheaded, Cap, Headband, Crown, PumpkinMask, ConicalHat, Beanie };
    enum HairStyle { ShortHair, Buzz, Mohican, Ponytail, Bun, LongHair };
    enum EyeStyle { RoundEyes, SmilingEyes, CoolEyes };
    enum TattooKind { NoTattoo, ArmBand, Star, FullArm, ChestDragon };
    enum GlassesStyle { Sunglasses, SportGlasses, HeartGlasses };

    static constexpr int TopForm = 4;

    bool Sleeved() const { return !shirtless && (sleeves || longSleeves); }

    Color shirt = "#ff7a1a"_rgb;
    Color pants = "#2b3140"_rgb;
    Color skin = "#f3caa2"_rgb;
    Color hair = "#3b2616"_rgb;
    Color shoes = "#f4f4f4"_rgb;
    /// Short sleeves. A shirt with neither kind of sleeve is a tank top.
    bool sleeves = false;
    bool stripes = false;
    int head = Bareheaded;
    Color headColor = Color::White;
    bool headphones = false;
    Color headphoneColor = Color::White;
    bool gloves = false;
    Color gloveColor = Color::Black;
    bool shirtless = false;
    bool longSleeves = false;
    bool hood = false;
    bool jacket = false;
    bool shorts = false;
    int hairStyle = ShortHair;
    int eyeStyle = RoundEyes;
    int tattoo = NoTattoo;
    Color eye = "#1b1b1b"_rgb;
    /// The body form, from 0 (skinny) to `TopForm`.
    int form = 0;
    bool glasses = false;
    int glassesStyle = Sunglasses;
    Color glassesColor = Color::Black;
    bool female = false;
    /// Printed on the chest and the back of the shirt.
    std::string print;
};
