#pragma once

#include "platform/scene/component.h"

/// Keeps a logged-in game and its server in step: syncs, watches the waiting order, uploads.
class NetRunner : public Component {
public:
    void Tick() override;
    void OnFocusChanged(bool focused) override;
    void OnPauseChanged(bool paused) override;

private:
    /// Real time since start-up.
    float nextSync = 2;
    float nextSave = 60;
};
