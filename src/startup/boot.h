#pragma once

#include <string>

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/texture.h"

/// All there is to the first scene: the loading screen, and before it the crash screen when the
/// previous run ended badly.
class Boot : public Component {
public:
    void OnBegin() override;
    void Tick() override;
    void DrawImmediateGui() override;

    /// Starts loading; later calls do nothing.
    void Go();

    std::string gameScene = "Gym";

private:
    Routine Load();
    void LoadingGUI() const;
    void CrashGUI();

    bool crashScreen = false;
    bool loading = false;
    float progress = 0;
    float shown = 0;
    Vec2 scroll;
    std::string text;  ///< The tail of the previous run's log.
    TexturePtr logo;
};
