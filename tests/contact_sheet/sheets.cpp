/*
 * Describes named sheets of character pictures as plain data, without drawing anything. Each
 * builder hands Variations its column names, some base cells called views and a callback.
 * Variations makes one row per person and view, and the callback changes each cell according to
 * its column. Where another width suits the sheet better, Reflowed then joins or splits the rows.
 */
#include "contact_sheet/sheets.h"

#include "platform/core/lists.h"
#include "platform/core/text.h"

namespace {

using Names = std::vector<std::string>;

constexpr float Side = 90;
constexpr float Behind = 165;

const Look Man{.shirt = "#ff7a1a"_rgb, .shorts = true, .form = 2};
const Look Woman{.shirt = "#2a9d8f"_rgb,
                 .skin = "#e8b48a"_rgb,
                 .hair = "#22160f"_rgb,
                 .shoes = "#e63946"_rgb,
                 .form = 2,
                 .female = true};

/// For each gender and each of the views, a row with a picture for each name.
Sheet Variations(const Names& names, const std::vector<Cell>& views, auto vary) {
    // Rows come out person by person, and within a person view by view. Two views and three names
    // give four rows of three, the first two for Man. The widths passed to Reflowed count on this
    // order.
    Sheet sheet;
    for (const Look& person : {Man, Woman}) {
        for (const Cell& view : views) {
            // Every cell starts as a copy of the view, so its framing, turn and muscle survive
            // unless the callback changes them. Label and look are overwritten below, so a view
            // cannot set those.
            std::vector<Cell>& row = sheet.emplace_back(names.size(), view);
            for (int i = 0; i < Count(row); ++i) {
                row[i].label = names[i];
                row[i].look = person;
                // Runs last, so it can read the label and the person already filled in: Shirts
                // chooses by label, Forms replaces it.
                vary(row[i], i);
            }
        }
    }
    return sheet;
}

/// The same pictures, that many to a row.
Sheet Reflowed(const Sheet& sheet, int columns) {
    Sheet rows;
    for (const auto& row : sheet) {
        for (const Cell& cell : row) {
            // The old row ends are ignored: four rows of three become two of six when columns is
            // 6. A row is begun only when a cell needs it, so an empty sheet stays empty and only
            // the last row can be short.
            if (rows.empty() || Count(rows.back()) == columns) rows.emplace_back();
            rows.back().push_back(cell);
        }
    }
    return rows;
}

Sheet Forms() {
    const auto vary = [](Cell& cell, int form) {
        cell.look.form = form;
        cell.look.shirtless = cell.muscle > 0;
        cell.label = Format("form {}, muscle {}", form, cell.muscle);
    };
    // The blank names only set the number of columns, one for each form from 0 to TopForm; the
    // callback writes the labels.
    return Reflowed(Variations(Names(Look::TopForm + 1), {{.muscle = 0}, {.muscle = 1}}, vary), 10);
}

Sheet Poses() {
    // A name's position is cast to its Pose, so this order must follow the enum: "Run" at index 2
    // is drawn as pose 2.
    const Names names = {"Idle",  "Walk",   "Run",  "Bike",  "Press", "Squat", "Pull",
                         "Flex",  "Dance",  "Spin", "Yoga",  "Phone", "Wave",  "Coach",
                         "Heart", "Selfie", "Star", "Crown", "Ride",  "Swim"};
    const auto vary = [](Cell& cell, int pose) {
        cell.pose = static_cast<Pose>(pose);
        cell.turn = cell.look.female ? 60 : 25;
    };
    return Reflowed(Variations(names, {{.framing = Framing::Action}}, vary), 10);
}

Sheet Shirts() {
    const Names names = {"tank top", "T-shirt", "shirtless", "hoodie",
                         "jacket",   "striped", "gloves"};
    // The empty view keeps the defaults of Cell, the whole figure turned by 20. Flags are set by
    // comparing labels, so a renamed column must be renamed here too; "tank top" matches none of
    // them.
    return Variations(names, {{}, {.turn = Behind}}, [&](Cell& cell, int) {
        Look& look = cell.look;
        look.shirtless = cell.label == "shirtless";
        look.hood = cell.label == "hoodie";
        look.jacket = cell.label == "jacket";
        look.stripes = cell.label == "striped";
        look.gloves = cell.label == "gloves";
        look.sleeves = cell.label == "T-shirt" || look.stripes;
        look.longSleeves = look.hood || look.jacket;
    });
}

const std::vector<Cell> AroundTheHead = {{.framing = Framing::Head},
                                         {.framing = Framing::Head, .turn = 120}};

Sheet Hair() {
    const Names names = {"short", "buzz", "mohican", "ponytail", "bun", "long"};
    return Variations(names, AroundTheHead, [](Cell& cell, int style) {
        cell.look.hairStyle = style;
        // Shows several eye styles along the way: hair 0 to 5 gets eyes 0, 0, 1, 1, 2, 2.
        cell.look.eyeStyle = style / 2;
    });
}

Sheet Hats() {
    const Names names = {"headphones", "cap", "headband", "crown", "pumpkin", "nón lá", "beanie"};
    return Variations(names, AroundTheHead, [](Cell& cell, int item) {
        cell.look.head = item;
        cell.look.headColor = item == Look::PumpkinMask ? "#ff7a1a"_rgb : "#f5c542"_rgb;
        // Headphones are a flag beside the head item, so their column is the one whose index
        // equals Bareheaded.
        cell.look.headphones = item == Look::Bareheaded;
    });
}

/// The hats that hair could poke through, over each hair model.
Sheet HatsOverHair() {
    Sheet sheet;
    for (int hat : {Look::Cap, Look::Headband, Look::ConicalHat, Look::Beanie}) {
        const auto vary = [hat](Cell& cell, int style) {
            // Columns 0 and 1 match their hair styles, but column 2 would be the mohican of Hair,
            // so the bun is named outright.
            cell.look.hairStyle = cell.label == "bun" ? Look::Bun : style;
            cell.look.head = hat;
        };
        const Sheet rows = Variations({"short", "buzz", "bun"}, {{.framing = Framing::Head}}, vary);
        // One view of two people gives two rows of three, which six columns join into one, so
        // front() holds the whole hat.
        sheet.push_back(Reflowed(rows, 6).front());
    }
    return sheet;
}

Sheet Glasses() {
    const auto vary = [](Cell& cell, int style) {
        cell.look.glasses = true;
        cell.look.glassesStyle = style;
        cell.look.glassesColor = style == Look::HeartGlasses ? "#ff4fa3"_rgb : "#1b1b1b"_rgb;
    };
    const std::vector<Cell> views = {{.framing = Framing::Head},
                                     {.framing = Framing::Head, .turn = Side}};
    return Reflowed(Variations({"sunglasses", "sport", "hearts"}, views, vary), 6);
}

Sheet Tattoos() {
    const auto vary = [](Cell& cell, int kind) {
        // Tattoos count from 1 here and columns from 0: "dragon" in column 3 is tattoo 4.
        cell.look.tattoo = kind + 1;
        cell.look.shirtless = true;
    };
    const std::vector<Cell> views = {{.framing = Framing::Bust, .turn = 0},
                                     {.framing = Framing::Bust, .turn = -60}};
    return Reflowed(Variations({"arm band", "star", "full arm", "dragon"}, views, vary), 8);
}

Sheet Prints() {
    const Names prints = {"PT", "IRONVALE", "Tập là đẹp"};
    const auto vary = [](Cell& cell, int i) {
        cell.look.print = cell.label;
        cell.look.sleeves = true;
        cell.look.form = 2 * i;
    };
    const std::vector<Cell> views = {{.framing = Framing::Bust},
                                     {.framing = Framing::Bust, .turn = Behind}};
    return Reflowed(Variations(prints, views, vary), 6);
}

Sheet Shoes() {
    const std::vector<Cell> views = {{.framing = Framing::Feet},
                                     {.framing = Framing::Feet, .turn = Side}};
    const auto vary = [](Cell& cell, int pose) { cell.pose = static_cast<Pose>(pose); };
    return Reflowed(Variations({"Idle", "Walk", "Run"}, views, vary), 6);
}

}  // namespace

std::map<std::string, Sheet> AllSheets() {
    return {{"forms", Forms()},     {"poses", Poses()},     {"shirts", Shirts()},
            {"hair", Hair()},       {"hats", Hats()},       {"hats-over-hair", HatsOverHair()},
            {"glasses", Glasses()}, {"tattoos", Tattoos()}, {"prints", Prints()},
            {"shoes", Shoes()}};
}
