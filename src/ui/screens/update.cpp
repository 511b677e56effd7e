/*
 * Offers a newer build in a sheet, with a button that opens the download link and, unless the
 * update is forced, one that puts it off. The version, note and link come from the live data
 * handed in. Putting it off closes the sheet and starts Begin again for a player without an
 * account or a look.
 */
#include "catalog/live_content.h"
#include "platform/core/text.h"
#include "platform/device/desktop.h"
#include "platform/device/device.h"
#include "ui/ui.h"

namespace {

/// The prompt may have taken the place of a newcomer's form, which is not to be skipped that way.
void PutOff() {
    const SaveData& save = Game::I->save;
    UI::I->CloseSheet();
    if (!save.acc.registered || !save.look.created) UI::I->Begin();
}

}  // namespace

void UI::UpdateSheet(const LiveData& d) {
    if (limits.lockShown) return;

    // The link is copied into the button, because the press comes after this call has returned.
    std::vector<Opt> opts = {{.label = "Tải bản mới",
                              .desc = "Mở link tải, cài đè lên bản cũ. Dữ liệu vẫn giữ nguyên.",
                              .act = [url = d.apkUrl] { Desktop::OpenUrl(url); },
                              .accent = true,
                              .wide = true}};
    if (!d.forceUpdate) opts.push_back({.label = "Để sau", .act = PutOff, .wide = true});

    const std::string note = d.updateNote.empty() ? "" : d.updateNote + "\n";
    Sheet("Có bản mới " + d.latestVersion,
          Format("{}Bạn đang dùng bản {}.{}", note, Device::Version(),
                 d.forceUpdate ? " Cần cập nhật để chơi tiếp." : ""),
          opts);
}
