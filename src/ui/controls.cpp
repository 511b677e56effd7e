// The bottom of the screen: the chat, the action tiles, the stick, and the place of the panels.

#include "platform/canvas/canvas.h"
#include "platform/device/screen.h"
#include "ui/behaviours.h"
#include "ui/ui.h"
#include "world/world.h"

namespace {

constexpr float PanelWidth = 880;
/// From the right edge of the safe area to just clear of the action tiles' icons.
constexpr float TilesReach = 176;

// All parts of the stick share the one circle sprite and differ only in colour and size.
Image* Disc(Element* parent, std::string name, Color color) {
    return parent->AddChild<Image>(std::move(name), color, Joystick::Circle());
}

}  // namespace

// The row is pinned by its lower edge and fits its height to its content, so it grows upwards as
// the log fills. The chat column is added first and the action tiles after it.
void UI::BuildBottom() {
    Element* bottom = K::H(K::R(safe, "Bottom"), {.spacing = 16, .align = Align::LowerLeft});
    bottom->SetPivot({0.5f, 0});
    bottom->Span({0, 0}, {1, 0}, {24, 20}, {-24, 20});
    bottom->Fit(Axes::Height);

    Element* column = K::Stack(bottom, "Chat", 10);
    chat.logBox = K::V(K::R(column, "Log"), {.spacing = 6, .align = Align::LowerLeft});
    Element* line = K::Line(column, "Input", 10);
    chat.chatIn = MakeInput(line, "Nói gì đó với cả phòng…");
    // The button below calls SendChat as well. If both fire for one line, the second call finds
    // the field already emptied and returns.
    chat.chatIn->onEndEdit = Do(&UI::SendChat);
    K::Btn(line, "Gửi", Do(&UI::SendChat), {.height = 80, .minWidth = 120});

    BuildActions(bottom);
}

void UI::BuildActions(Element* bottom) {
    Element* actions = K::LE(K::R(bottom, "Actions"), K::Wide(170));
    K::V(actions, {.spacing = 8, .align = Align::LowerCenter});

    const auto add = [&](Tile tile) {
        tile.labelColor = K::White;
        return IconTile(actions, tile);
    };
    // Looks up the world when tapped, not when the tile is built.
    const Action flex = [] { World::I->PlayerFlex(); };
    add({.key = "map", .label = "Bản đồ", .act = Do(&UI::MapSheet), .size = 116, .font = 22});
    add({.key = "season",
         .label = "Mùa giải",
         .act = Do(&UI::SeasonSheet),
         .size = 116,
         .font = 22});
    // Kept because the badge is attached to this tile.
    Button* menu =
        add({.key = "menu", .label = "Menu", .act = Do(&UI::MenuSheet), .size = 132, .font = 24});
    add({.key = "flex", .label = "Khoe cơ", .act = flex, .size = 116, .font = 22});

    controls.badge = Badge(menu, 48, 10, 24);
    controls.badge->Hide();
    // Runs after the tiles and the badge exist. The badge is hidden by now, and Inactive::Include
    // takes in labels on hidden objects.
    for (Label* text : actions->object->AllInChildren<Label>(Inactive::Include)) {
        text->outline = Echo{{0, 0, 0, 0.55f}, {2, -2}};
    }
}

void UI::RefreshBadge() {
    const int waiting = Game::I->ClaimableAll();
    controls.badge->Show(waiting > 0);
    K::LabelOf(controls.badge)->SetText(std::to_string(waiting));
}

// The knob is added after the ring and so lies over it. Its centre may travel 95 from the middle
// and it is 110 wide, so at full tilt it reaches 150, which is 30 beyond the edge of the
// background.
void UI::BuildJoystick() {
    Image* bg = Disc(safe, "Joystick", K::White.WithAlpha(0.22f));
    bg->Place({0, 0}, {0.5f, 0.5f}, {190, 560}, {240, 240});
    Disc(bg, "Ring", {0.06f, 0.08f, 0.12f, 0.25f})->Stretch(Pad(14, 14));
    Image* knob = Disc(bg, "Knob", {1, 0.48f, 0.1f, 0.92f});
    knob->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {}, {110, 110});

    controls.joystick = bg->object->Add<Joystick>();
    // Joystick uses both references without a check while it is dragged, so they are set as soon
    // as it is made.
    controls.joystick->bg = bg;
    controls.joystick->knob = knob;
    controls.joystick->radius = 95;
}

// The panel starts hidden, with its lower edge at 480, and grows upwards with its content. It is
// also listed in controls.panels, through which PlaceControls moves it sideways.
Element* UI::BuildPanel(std::string name) {
    Image* panel = K::Img(safe, K::PanelC, std::move(name));
    K::V(panel, {.margins = Pad(26, 22), .spacing = 14, .expand = true});
    panel->Place({0.5f, 0}, {0.5f, 0}, {0, 480}, {PanelWidth, 0});
    panel->Fit(Axes::Height);
    panel->Hide();
    controls.panels.emplace_back(panel);
    return panel;
}

void UI::PlaceControls() {
    const bool free = !Game::I->playerOnMachine && !World::I->player->studio && !SheetOpen();
    // Switching the stick off also releases it, so its value doesn't stay at the last direction
    // when a sheet opens or the player gets on a machine.
    controls.joystick->object->SetActive(free);

    // A panel stands in the middle, unless it would cover the topmost tile there.
    const float beside = (Screen::SafeArea().width / canvas->Scale() - PanelWidth) / 2;
    // Shifts to the left only, and only as far as needed. A safe area 1080 units wide leaves 100
    // beside the panel, so it moves by -76; from 1232 units on it stays centred.
    for (Element* panel : controls.panels) panel->position.x = std::min(beside - TilesReach, 0.0f);
}

// Zero while the stick is let go or hidden.
Vec2 UI::Stick() const {
    return controls.joystick->Value();
}

bool UI::TypingChat() const {
    return chat.chatIn->HasFocus();
}
