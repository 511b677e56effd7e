/*
 * Lets the player shape the character, free at first creation and for a fee later. A pick is
 * written straight into the saved look, then the character is rebuilt and the sheet drawn again
 * from the save. The Fitting is copied into the callbacks along the way and carries the state from
 * before the visit, which Cancel puts back and FinishRestyle compares with to see whether anything
 * is owed.
 */
#include "platform/core/text.h"
#include "ui/screens/screen_parts.h"
#include "world/world.h"

namespace {

// The position of that choice in Config::GenderNames, since the tapped index is stored as the
// gender.
constexpr int Female = 1;

/// One visit to the creator. Its picks change the look in the save at once.
struct Fitting {
    /// The free first creation, which cannot be cancelled.
    bool first = false;
    /// What the player looked like, and wore, when it began.
    Appearance creatorBackup;
    // An item id, as Equip takes it. The shirt is equipment and not part of Appearance, so Cancel
    // has to restore it separately.
    std::string creatorShirt;
};

// Declared early because the two depend on each other: Draw builds the pick callbacks, and these
// draw the sheet again.
void Draw(const Fitting& fitting);

// Returns a reference, so assigning through it changes the save itself.
Appearance& SavedLook() {
    return Game::I->save.look;
}

// Picking

void ShowPick(const Fitting& fitting) {
    // The character is rebuilt first, so that the sheet is drawn with the new look already on it.
    World::I->RebuildPlayer();
    UI::I->KeepScroll([&] { Draw(fitting); });
}

// The member pointer lets one function serve the rows that merely store an index: with
// &Appearance::skin, tapping the third swatch sets `skin` to 2.
Pick Sets(const Fitting& fitting, int Appearance::*field) {
    return [=](int index) {
        SavedLook().*field = index;
        ShowPick(fitting);
    };
}

void PickGender(const Fitting& fitting, int gender) {
    Appearance& look = SavedLook();
    // Only an actual change during first creation swaps the hair; tapping the current gender again
    // keeps the style already picked. The test needs the old value, so it must stay ahead of the
    // assignment below.
    if (fitting.first && gender != look.gender) {
        look.hairStyle = gender == Female ? Look::LongHair : Look::ShortHair;
    }
    look.gender = gender;
    ShowPick(fitting);
}

void PickTattoo(const Fitting& fitting, int tattoo) {
    SavedLook().tattoo = tattoo;
    ShowPick(fitting);
    // Asked after the pick has been applied and the character rebuilt. The tattoo is kept either
    // way; the toast only explains why it cannot be seen yet.
    if (tattoo == Look::ChestDragon && !World::I->PlayerLook().shirtless) {
        UI::I->Toast("Rồng ngực chỉ thấy khi chọn áo \"Cởi trần\"");
    }
}

// Finishing

void Cancel(const Fitting& fitting) {
    // Look and shirt both go back before the rebuild, so the character is put together once from
    // the restored state.
    SavedLook() = fitting.creatorBackup;
    Game::I->Equip(fitting.creatorShirt);
    World::I->RebuildPlayer();
    UI::I->CloseSheet();
}

// The ending shared by creation and restyling. The picks are already in the save, so what remains
// is to mark the look as created and have it written.
void StoreLook() {
    SavedLook().created = true;
    Game::I->Dirty();
    Game::I->Save();
    UI::I->CloseSheet();
}

void FinishCreation() {
    StoreLook();
    UI::I->Intro();
}

void FinishRestyle(const Fitting& fitting) {
    // Compares the result and not the taps: going from one hairstyle to another and back costs
    // nothing. The shirt needs no check, as its row is offered only at first creation.
    if (SavedLook() == fitting.creatorBackup) return UI::I->CloseSheet();
    if (Game::I->save.whey < Config::RestyleCost) {
        UI::I->Toast("Không đủ Whey để đổi tạo hình");
        // The picks already sit in the save, so running short of Whey has to undo them and not
        // merely close the sheet.
        return Cancel(fitting);
    }

    // Charged before StoreLook, so that the save it makes holds both the fee and the new look.
    Game::I->AddWhey(-Config::RestyleCost, "Đổi tạo hình");
    StoreLook();
    UI::I->Toast("Đã lưu tạo hình mới");
}

// Drawing

void RowLabel(Element* body, std::string_view label) {
    K::T(body, label, {.size = 24, .color = K::Sub, .bold = true});
}

void ChoiceRow(Element* body, std::string_view label, const Config::Texts& names, int selected,
               const Pick& pick) {
    RowLabel(body, label);
    Choices(body, names, selected, pick,
            {.perLine = 3, .spacing = 10, .size = 24, .height = 70, .padded = true});
}

// The position of a colour is what gets picked and stored, so reordering a palette would change
// the looks already saved.
void SwatchRow(Element* body, std::string_view label, std::span<const Color> colors, int selected,
               const Pick& pick) {
    RowLabel(body, label);
    Element* line = K::Line(body, "Swatches", 10);
    for (int i = 0; i < Count(colors); ++i) {
        Button* swatch = line->AddChild<Button>("Swatch", colors[i], K::Round());
        swatch->Resize(K::Square(84));
        swatch->onClick = [=] { pick(i); };
        // The rest of the loop marks the current choice. An index outside the palette leaves every
        // swatch unmarked.
        if (i != selected) continue;

        swatch->outline = Echo{K::Accent, {5, -5}};
        K::Img(swatch, K::White, "Dot")->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {}, {26, 26});
    }
}

// Gender and tattoo have handlers of their own because they do more than store an index; the other
// rows use Sets.
void LookRows(Element* body, const Fitting& fitting) {
    const Appearance& look = SavedLook();
    ChoiceRow(body, "Giới tính", Config::GenderNames, look.gender,
              [=](int gender) { PickGender(fitting, gender); });
    SwatchRow(body, "Màu da", Config::SkinTones, look.skin, Sets(fitting, &Appearance::skin));
    ChoiceRow(body, "Kiểu tóc", Config::HairStyleNames, look.hairStyle,
              Sets(fitting, &Appearance::hairStyle));
    SwatchRow(body, "Màu tóc", Config::HairColors, look.hairColor,
              Sets(fitting, &Appearance::hairColor));
    SwatchRow(body, "Màu mắt", Config::EyeColors, look.eyeColor,
              Sets(fitting, &Appearance::eyeColor));
    ChoiceRow(body, "Kiểu mắt", Config::EyeStyleNames, look.eyeStyle,
              Sets(fitting, &Appearance::eyeStyle));
    ChoiceRow(body, "Hình xăm", Config::TattooNames, look.tattoo,
              [=](int tattoo) { PickTattoo(fitting, tattoo); });
}

void StarterShirtRow(Element* body, const Fitting& fitting) {
    // The two lists are filled side by side, so one index stands for the same shirt in both: names
    // are shown, ids are equipped.
    Config::Texts ids;
    Config::Texts names;
    for (const CosItem& item : Config::Cosmetics) {
        if (item.slot != Slot::Shirt || item.src != Src::Default) continue;

        ids.push_back(item.id);
        names.push_back(item.name);
    }

    // The callback takes a copy of `ids`, so the index still finds its shirt after this function
    // has returned.
    ChoiceRow(body, "Áo khởi đầu", names, IndexIn(ids, Game::I->Equipped(Slot::Shirt)), [=](int i) {
        Game::I->Equip(ids[i]);
        ShowPick(fitting);
    });
}

void FinishButtons(Element* body, const Fitting& fitting) {
    Element* line = K::Cells(body, "Buttons", 12);
    // First creation gets a single button, as there is no earlier look to go back to.
    if (fitting.first) {
        K::Btn(line, "Xong, vào tập", FinishCreation, {.size = 30, .height = 96});
        return;
    }

    // The weights 1 and 2 split the row: with 912 units and a gap of 12, 900 are left, so this
    // button gets 300 and the paid one 600.
    K::Btn(line, "Hủy", [=] { Cancel(fitting); },
           {.skin = K::Secondary, .size = 30, .height = 96, .flex = 1});
    K::Btn(line, Format("Lưu · {} Whey", Config::RestyleCost), [=] { FinishRestyle(fitting); },
           {.size = 30, .height = 96, .flex = 2});
}

Element* OpenSheet(bool first) {
    if (!first) {
        return UI::I->SheetCustom("Đổi tạo hình",
                                  Format("Bấm Lưu để đổi, tốn {} Whey.", Config::RestyleCost));
    }

    const auto& levels = Config::FormLevels;
    // Uses entries 1 to 4, so FormLevels needs at least five; entry 0 is not mentioned in the
    // text.
    return UI::I->SheetCustom(
        "Tạo hình nhân vật",
        Format("Chọn ngoại hình cơ bản. Lên cấp {}, {}, {}, {} cơ thể sẽ tiến hóa: nam đô dần lên "
               "6 múi, nữ thon gọn và có đường cong. Đồ đẹp hơn có ở Cửa hàng.",
               levels[1], levels[2], levels[3], levels[4]));
}

// Also runs after each pick, so it must only read the save and the Fitting; taking a new backup
// here would leave Cancel nothing to undo.
void Draw(const Fitting& fitting) {
    Element* body = OpenSheet(fitting.first);
    UI::Preview();
    LookRows(body, fitting);
    if (fitting.first) StarterShirtRow(body, fitting);

    K::Note(body,
            "Hình xăm tay nằm ở cẳng tay nên mặc áo vẫn thấy. Hình xăm ngực chỉ thấy khi cởi trần "
            "(hoặc áo bra với nữ).");
    FinishButtons(body, fitting);
}

}  // namespace

// The one place where the backup is taken, before any pick has touched the save. Later redraws
// pass the same Fitting on.
void UI::CreatorSheet(bool first) {
    Draw({.first = first,
          .creatorBackup = SavedLook(),
          .creatorShirt = Game::I->Equipped(Slot::Shirt)});
}
