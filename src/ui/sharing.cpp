// The offer of a picture after a flex, and the taking of it.

#include "platform/canvas/canvas.h"
#include "platform/device/desktop.h"
#include "platform/device/files.h"
#include "platform/scene/screenshot.h"
#include "ui/share_card.h"
#include "ui/ui.h"
#include "world/control/fitting_room.h"
#include "world/world.h"

namespace {

constexpr char PictureName[] = "ironvale-fit-khoe-co.png";
constexpr float OfferSeconds = 7;
constexpr float PoseSeconds = 6;
/// For the camera and the pose to come to rest.
constexpr float SettleSeconds = 0.8f;

void StrikePose(Agent& player) {
    UI::FaceCamera(player);
    if (!player.Training()) player.flexT = PoseSeconds;
}

void SetCamera(FittingRoom::Mode mode) {
    if (FittingRoom::I) FittingRoom::I->mode = mode;
}

// When the write fails the file is missing, or is an earlier picture: there is nothing to share.
void ShareImage(std::string_view png, const std::string& text) {
    const std::string file = Files::InCache(PictureName);
    if (!Files::Write(file, png)) return;

    Desktop::Share({.file = file, .subject = Config::GameName, .text = text});
}

}  // namespace

void UI::BuildShare() {
    share.pill = K::Btn(safe, "Chụp ảnh khoe lên mạng", [] { I->Start(I->ShareRoutine()); },
                        {.size = 30, .height = 96});
    share.pill->Place({0.5f, 0}, {0.5f, 0}, {0, 720}, {600, 96});
    share.pill->Hide();
}

void UI::OfferShare() {
    if (SheetOpen() || share.sharing) return;

    share.pill->Show();
    share.pillUntil = Time::Now() + OfferSeconds;
}

void UI::UpdateShare() {
    if (Time::Now() > share.pillUntil || SheetOpen()) share.pill->Hide();
    if (share.sharing) toast->Hide();
}

Routine UI::ShareRoutine() {
    if (std::exchange(share.sharing, true)) co_return;

    share.pill->Hide();
    const int form = Config::FormOf(Game::I->Level());
    StrikePose(*World::I->player);
    SetCamera(FittingRoom::Mode::Share);
    const Ref<Element> card = ShareCard::Build(canvas, ShareCard::FillShare());
    co_await Wait{SettleSeconds};

    Texture shot;
    co_await Screenshot::Capture(&shot);
    if (card) card->object->Destroy();
    SetCamera(FittingRoom::Mode::Off);
    share.sharing = false;

    // In the words of the card, before the share counts towards the day.
    const std::string boast = ShareCard::Boast(form);
    Game::I->Track("share");
    ShareImage(shot.EncodePng(), boast);
}
