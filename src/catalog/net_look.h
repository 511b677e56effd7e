#pragma once

#include <string>
#include <vector>

/// A player's look as the rooms exchange it. It comes from other players, so clamp every index.
struct NetLook {
    int gender = 0;
    int skin = 0;
    int hairStyle = 0;
    int hairColor = 0;
    int eyeColor = 0;
    int eyeStyle = 0;
    int tattoo = 0;
    int lv = 0;  ///< A level index.
    int streak = 0;
    float muscle = 0;  ///< 0..1.
    bool vip = false;
    std::vector<std::string> items;  ///< The ids of the cosmetics worn.

    static void Fields(auto& self, auto& field) {
        field("gender", self.gender);
        field("skin", self.skin);
        field("hairStyle", self.hairStyle);
        field("hairColor", self.hairColor);
        field("eyeColor", self.eyeColor);
        field("eyeStyle", self.eyeStyle);
        field("tattoo", self.tattoo);
        field("lv", self.lv);
        field("streak", self.streak);
        field("muscle", self.muscle);
        field("vip", self.vip);
        field("items", self.items);
    }
};
