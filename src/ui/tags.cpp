/*
 * Keeps a floating tag over tracked characters and machines and decides, frame by frame, which of
 * them can be read. Tracking builds a hidden tag and adds it to the shared list; PlaceTags then
 * brings its texts up to date, projects its point to the screen and shows it if that lies before
 * the camera. Positions have to be final before UntangleTags runs, since it compares rectangles on
 * the screen. There the tags claim room from the nearest to the farthest, and those that find too
 * little fade out.
 */
#include <algorithm>

#include "character/chibi.h"
#include "platform/canvas/canvas.h"
#include "platform/core/clock.h"
#include "platform/core/lists.h"
#include "platform/core/text.h"
#include "platform/scene/camera.h"
#include "ui/ui.h"
#include "world/world.h"

namespace {

/// Metres: how far from the player a tag shows, and how high it floats.
constexpr float AgentReach = 30;
constexpr float MachineReach = 13;
constexpr float AboveHead = 0.15f;
constexpr float AboveMachine = 2.9f;

constexpr float TagSpacing = 6;

/// A tag gives way when more than this share of it is covered, and returns below the second.
constexpr float MostCovered = 0.16f;
// Between the two limits a tag keeps its state: at 12% covered, one fully shown stays and one
// faded out stays away. With a single limit, tags that drift around it would flicker.
constexpr float ClearAgain = 0.08f;
constexpr float FadeSeconds = 0.2f;

/// A bubble's measures, in UTF-16 code units.
constexpr int LongestSpeech = 44;
// With the ellipsis a cut text comes to 43 units at most, while one of 43 or 44 is left whole.
constexpr int CutSpeech = 42;
constexpr int LongestLine = 22;
constexpr int EarliestBreak = 18;
constexpr int LatestBreak = 30;

// The first match wins, so the player and remote people keep their own colours even if they are
// also trainers.
Color PlateColor(const Agent& a) {
    if (a.isPlayer) return K::Accent;
    if (a.isRemote) return "#7c3aed"_rgb;
    return a.isPT || a.isInstructor ? K::Blue : K::PanelC.WithAlpha(0.8f);
}

/// Its position is that of the middle of its lower edge. It shows once it has been placed.
Element* TagRoot(Element* labels, const std::string& name) {
    Element* root = K::R(labels, "Tag " + name);
    root->Place({0, 0}, {0.5f, 0}, {});
    root->Fit(Axes::Both);
    root->Hide();
    return root;
}

Label* TagText(Element* plate, K::TextOptions options) {
    options.align = Align::MiddleCenter;
    options.wrap = false;
    return K::T(plate, "", options);
}

/// Lifts a tag onto another that it would overlap: a machine's floats just where its occupant's is.
void StackAbove(Element& tag, Element& other) {
    const Rect shared = tag.ScreenRect().Intersection(other.ScreenRect());
    if (shared.width <= 0 || shared.height <= 0) return;

    // A position is that of the lower edge, so the other's height is added: a tag at 400 that is
    // 90 high puts this one at 496.
    tag.position.y = other.position.y + other.Size().y + TagSpacing;
}

// A plate of 100 by 40 with 50 by 20 of it under a cover gives 1000 / 4000 = 0.25. Where covers
// overlap each other, the common part counts for each of them, so the sum can pass 1.
float ShareCovered(const Rect& area, const std::vector<Rect>& covers) {
    float covered = 0;
    for (const Rect& cover : covers) {
        const Rect shared = area.Intersection(cover);
        if (shared.width > 0 && shared.height > 0) covered += shared.width * shared.height;
    }
    return covered / (area.width * area.height);
}

/// Takes the plate's place on the screen if that is clear, and fades `whole` in or out to match.
bool Claim(Element& plate, Element& whole, std::vector<Rect>& taken, bool always = false) {
    const Rect area = plate.ScreenRect();
    float& alpha = whole.groupAlpha;
    const bool clear =
        always || ShareCovered(area, taken) <= (alpha < 1 ? ClearAgain : MostCovered);
    // A full fade takes 0.2 seconds, so a frame of 0.05 moves alpha by a quarter.
    alpha = Clamp01(alpha + (clear ? 1 : -1) * Time::Delta() / FadeSeconds);
    // The room is taken as soon as the fade in starts, so later tags yield at once. A refused tag
    // takes none and pushes nobody out.
    if (clear) taken.push_back(area);
    return clear;
}

/// The byte of the space at which a bubble's line breaks, or 0.
std::size_t BreakOf(std::string_view speech) {
    std::size_t fallback = 0;
    for (auto at = speech.find(' '); at != speech.npos; at = speech.find(' ', at + 1)) {
        const int index = Utf16Length(speech.substr(0, at));
        // The first space from unit 18 on decides. With spaces at 5 and 20 the break is at 20;
        // with 5, 15 and 33 the last is too far, so it falls back to 15. Limits are in UTF-16
        // units, but the result is a byte offset, as the caller writes there.
        if (index >= EarliestBreak) return index <= LatestBreak ? at : fallback;
        fallback = at;
    }
    return fallback;
}

}  // namespace

std::string UI::Wrap(std::string_view speech) {
    std::string text(speech);
    if (Utf16Length(text) > LongestSpeech) {
        // A character can take two units, as many emoji do, so a cut to 42 characters may still be
        // too long; it is repeated with one fewer until the text fits.
        for (int count = CutSpeech; Utf16Length(text) > CutSpeech; --count) {
            text = FirstChars(text, count);
        }
        text += "…";
    }

    const std::size_t space = Utf16Length(text) > LongestLine ? BreakOf(text) : 0;
    if (space > 0) text[space] = '\n';
    return text;
}

// The parts stack from the bubble down to the name, aligned to the lower edge, so the name keeps
// its place over the head when a bubble or streak appears.
void UI::TrackAgent(Agent& a) {
    Element* root = TagRoot(labels, a.displayName);
    K::V(root, {.spacing = TagSpacing, .align = Align::LowerCenter});

    Tag& tag = tags.emplace_back(Tag{.a = &a, .rt = root});
    tag.bubble = K::Plate(root, K::Paper, "Bubble", Pad(16, 8));
    tag.bubbleText = TagText(tag.bubble, {.size = 24});
    tag.streakGo = K::Plate(root, K::Accent, "Streak", Pad(10, 1));
    tag.streakText = TagText(tag.streakGo, {.size = 20, .color = K::White, .bold = true});
    tag.nameBg = K::Plate(root, PlateColor(a), "Name", Pad(14, 3));
    tag.nameText = TagText(tag.nameBg, {.size = 26, .color = K::White, .bold = true});
    tag.nameText->SetText(K::Esc(a.displayName));
}

void UI::TrackMachine(Machine& m) {
    Element* root = TagRoot(labels, m.displayName);
    K::H(root, {.margins = {14, 16, 4, 4}, .spacing = 8, .align = Align::MiddleCenter});

    Image* back = K::Img(root, K::White.WithAlpha(0.9f), "Bg");
    // Out of the layout, the background stretches behind the dot and the text instead of taking a
    // place in the row.
    back->LeaveLayout();
    back->Stretch();
    Image* dot = K::LE(K::Img(root, K::Good, "Dot"), K::Square(16));
    back->pointerTarget = dot->pointerTarget = false;
    tags.push_back({.m = &m, .rt = root, .nameText = TagText(root, {.size = 22}), .dot = dot});
}

void UI::UntrackAgent(Agent& a) {
    for (const Tag& tag : tags) {
        // The elements go first, while the entry still leads to them. An agent without a tag
        // changes nothing.
        if (tag.a == &a && tag.rt) tag.rt->object->Destroy();
    }
    std::erase_if(tags, [&](const Tag& tag) { return tag.a == &a; });
}

void UI::RenameAgent(Agent& a) {
    for (const Tag& tag : tags) {
        if (tag.a == &a) tag.nameText->SetText(K::Esc(a.displayName));
    }
}

// The name is read as markup, so the caller has to escape whatever a person typed.
void UI::SetPlayerName(const std::string& name) {
    for (const Tag& tag : tags) {
        if (tag.a && tag.a->isPlayer) tag.nameText->SetText(name);
    }
}

void UI::RefreshPlayerTag() {
    if (!World::I || !World::I->player) return;

    const bool vip = Game::I->IsVip();
    const std::string& title = Game::I->save.title;
    // Name and title are escaped one by one, so that the size tag around the title still works as
    // markup.
    SetPlayerName(K::Esc(World::I->player->displayName) + (vip ? " · VIP" : "") +
                  (title.empty() ? "" : Format("\n<size=20>{}</size>", K::Esc(title))));
    for (const Tag& tag : tags) {
        if (tag.a == World::I->player) tag.nameBg->color = vip ? K::Golden : K::Accent;
    }
}

void UI::PlaceTags(const Camera& camera, Vec3 player) {
    const float scale = canvas->Scale();
    for (Tag& tag : tags) {
        std::optional<Vec3> point;
        if (tag.a) point = UpdateAgentTag(tag, player);
        if (tag.m) point = UpdateMachineTag(tag, player);

        // Without a point the pixel stays zero, so one test on its depth hides both tags that are
        // not wanted and those behind the camera.
        const Vec3 pixel = point ? camera.WorldToScreen(*point) : Vec3{};
        tag.rt->Show(pixel.z > 0);
        tag.rt->position = Vec2{pixel.x, pixel.y} / scale;
        tag.depth = tag.a && tag.a->isPlayer ? 0 : pixel.z;
    }

    // A second pass, because an occupant's tag may come after the machine's in the list and has to
    // be placed before anything is stacked on it.
    for (const Tag& tag : tags) {
        if (!tag.m || !tag.m->occupant || !tag.rt->Shown()) continue;

        const Tag* holder = FindIn(tags, [&](const Tag& t) { return t.a == tag.m->occupant; });
        if (holder && holder->rt->Shown()) StackAbove(*tag.rt, *holder->rt);
    }
    UntangleTags();
}

/// Fades out the tags that lie behind a nearer one or behind a panel, so that the rest can be read.
/// What a real person says is always shown; streak badges get what room is left.
void UI::UntangleTags() {
    std::vector<Rect> taken{hud.stats->ScreenRect(), hud.wallet->ScreenRect()};
    for (const Ref<Element>& panel : controls.panels) {
        if (panel->Shown()) taken.push_back(panel->ScreenRect());
    }

    std::vector<const Tag*> nearestFirst;
    for (const Tag& tag : tags) {
        if (tag.rt->Shown()) nearestFirst.push_back(&tag);
    }
    // Stable, so tags at equal depth keep their order from frame to frame and don't take turns at
    // the same room.
    std::ranges::stable_sort(nearestFirst, {}, &Tag::depth);

    std::vector<Element*> badges;
    for (const Tag* tag : nearestFirst) {
        Element& root = *tag->rt;
        if (tag->m) {
            Claim(root, root, taken);
            continue;
        }

        const Agent& a = *tag->a;
        const bool always = a.isPlayer || (a.isRemote && a.bubbleT > 0);
        Element& bubble = *tag->bubble;
        // The name plate decides for the whole tag; if it is refused, the bubble fades with it and
        // claims nothing. A character without a name is judged by the bubble alone.
        if (!Claim(a.hideName ? bubble : *tag->nameBg, root, taken, always) || a.hideName) continue;

        if (bubble.Shown()) Claim(bubble, bubble, taken, always);
        if (a.streak > 1) badges.push_back(tag->streakGo);
    }
    // Badges come after all names and bubbles, so a near badge cannot displace a farther name.
    for (Element* badge : badges) Claim(*badge, *badge, taken);

    // The nearer is drawn over the farther.
    const auto drawnAt = [&](const Tag* tag) {
        return std::ranges::find(labels->object->Children(), tag->rt->object);
    };
    if (std::ranges::is_sorted(nearestFirst, std::greater(), drawnAt)) return;
    // Each goes to the front of the children, so the last one moved, the farthest, is drawn first:
    // near A, then B, then far C end up as C, B, A.
    for (const Tag* tag : nearestFirst) tag->rt->object->MoveToFirst();
}

/// Brings it up to date, and returns where it floats; nothing while it is not to be seen.
std::optional<Vec3> UI::UpdateAgentTag(Tag& tag, Vec3 player) {
    const Agent& a = *tag.a;
    if (!a.Present() || Distance(a.Position(), player) >= AgentReach) return std::nullopt;
    if (a.hideName && a.bubbleT <= 0) return std::nullopt;

    tag.nameBg->Show(!a.hideName);
    // The shown streak starts at -1, so even a streak of 0 gets through once and hides the badge.
    if (a.streak != tag.shownStreak) {
        tag.shownStreak = a.streak;
        tag.streakText->SetText(Format("Chuỗi {} ngày", a.streak));
        tag.streakGo->Show(a.streak > 1);
    }

    tag.bubble->Show(a.bubbleT > 0 && !a.bubble.empty());
    // Compares the raw speech, not the wrapped text, so wrapping runs only when the words change.
    if (a.bubble != tag.shown) {
        tag.shown = a.bubble;
        tag.bubbleText->SetText(K::Esc(Wrap(a.bubble)));
    }
    return a.Above((a.chibi ? a.chibi->Height() : 0) + AboveHead);
}

std::optional<Vec3> UI::UpdateMachineTag(Tag& tag, Vec3 player) {
    const Machine& m = *tag.m;
    const Vec3 position = m.object->Position();
    if (!m.object->ActiveInScene() || Distance(position, player) >= MachineReach) return {};

    // Nothing has been shown at first, so the first status that isn't empty fills in the text and
    // the dot's colour together.
    if (std::string status = m.Status(); status != tag.shown) {
        tag.shown = std::move(status);
        tag.nameText->SetText(K::Esc(tag.shown));
        tag.dot->color = m.occupant ? K::Bad : K::Good;
    }
    return position + Vec3::Up * AboveMachine;
}
