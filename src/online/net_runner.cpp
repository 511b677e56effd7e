#include "online/net_runner.h"

#include "online/net.h"
#include "platform/core/clock.h"

namespace {

constexpr float SyncInterval = 120;
constexpr float UploadInterval = 60;
/// How often a new order is asked about, and for how long.
constexpr float PollInterval = 5;
constexpr float PollSeconds = 900;

}  // namespace

void NetRunner::Tick() {
    if (!Net::LoggedIn()) return;

    const float now = Time::Unscaled();
    if (now >= nextSync) {
        const bool polling = Net::waitingOrder != 0 && now - Net::waitingSince < PollSeconds;
        nextSync = now + (polling ? PollInterval : SyncInterval);
        if (polling) {
            Net::CheckOrder();
        } else {
            Net::Sync();
        }
    }
    if (now >= nextSave) {
        nextSave = now + UploadInterval;
        if (Net::saveDirty) Net::UploadSave();
    }
}

// The player may be back from the checkout page.
void NetRunner::OnFocusChanged(bool focused) {
    if (focused) nextSync = 0;
}

void NetRunner::OnPauseChanged(bool paused) {
    if (paused) Net::UploadSave();
}
