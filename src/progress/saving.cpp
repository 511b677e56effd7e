#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/device/credentials.h"
#include "platform/device/files.h"
#include "platform/device/storage.h"
#include "platform/scene/scene.h"
#include "progress/game.h"

namespace {

constexpr char TokenName[] = "account_token";
constexpr float SaveDelay = 2;

bool StoreDocument(const SaveData& record) {
    Storage::SetString(Game::Key, record.Document());
    return Storage::Flush();
}

/// Keeps a save that cannot be read from the next one's way, and beside any kept before.
void SetAside(const std::string& document) {
    const std::string first = Files::InData(Format("storage/{}.damaged", Game::Key));
    std::string path = first;
    for (int copy = 2; Files::Exists(path) && Files::Read(path) != document; ++copy) {
        path = Format("{}.{}", first, copy);
    }

    const WriteResult written = Files::Write(path, document);
    Log::Warning(written ? "The save is damaged. It is kept as " + path
                         : "The save is damaged and could not be kept: " + written.error);
}

}  // namespace

std::string SaveData::Document() const {
    SaveData copy = *this;
    copy.acc.token.clear();
    return ToJson(copy);
}

// A record that starts afresh starts logged out: with the old token it would be uploaded over the
// server's copy, which may be the only good one left.
void Game::Load() {
    const std::string document = Storage::GetString(Key);
    if (document.empty()) return;

    if (!OverlayJson(document, save)) {
        SetAside(document);
    } else if (save.acc.token.empty()) {
        save.acc.token = Credentials::Get(TokenName);
    } else if (Credentials::Set(TokenName, save.acc.token)) {
        StoreDocument(save);
    }
    KeepPlayTimeInDay();
}

bool Game::Save() {
    if (restoring) return false;

    saveTimer = 0;
    // The token goes first, so that no record is ever found beside the token of an earlier one.
    Credentials::Set(TokenName, save.acc.token);
    const bool stored = StoreDocument(save);
    Saved.Emit();
    return stored;
}

void Game::Dirty() {
    if (saveTimer <= 0) saveTimer = SaveDelay;
}

bool Game::RestoreFromCloud(std::string_view json, std::string_view token) {
    const std::optional<SaveData> restored = FromJson<SaveData>(json);
    if (!restored) return false;

    if (!StoreDocument(*restored)) {
        // Takes the copy back, or a later flush would store it after all.
        Storage::SetString(Key, save.Document());
        return false;
    }
    Credentials::Set(TokenName, token);
    restoring = true;
    Scene::Reload();
    return true;
}

void Game::RunSaveTimers(float seconds) {
    autoSave -= seconds;
    if (autoSave <= 0) {
        autoSave = AutoSaveSeconds;
        Save();
    }
    if (saveTimer > 0) {
        saveTimer -= seconds;
        if (saveTimer <= 0) Save();
    }
}

void Game::OnPauseChanged(bool paused) {
    if (!paused) return;

    FlushLog();
    Save();
}

void Game::OnQuit() {
    OnPauseChanged(true);
}
