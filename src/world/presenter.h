#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/signal.h"

class Agent;
class Machine;
class Studio;
class Venue;

/// One choice of an option sheet. A tap does not close the sheet: the action does, if it wants to.
struct Opt {
    std::string label;
    std::string desc;
    Action act;
    bool accent = false;
    bool wide = false;
    bool disabled = false;
};

/// Whose line it is in the chat log.
enum class Speaker { Other, Coach, Player, System };

/// The words of the timing-bar game; each that is left empty speaks of spotting a lift.
struct SpotTexts {
    std::string title;
    std::string text;
    std::string button;
};

/// The screen, as the world and the room see it. This base shows nothing, and is what `Ui` gives
/// while no interface is installed. Toasts, notices, log lines and sheets take plain text: the
/// screen escapes it.
class Presenter {
public:
    /// Null goes back to showing nothing. The presenter must leave before it is destroyed.
    static void Install(Presenter* presenter);

    virtual ~Presenter() = default;

    // Words
    virtual void Toast(const std::string& /*text*/) {}
    virtual void Notice(const std::string& /*text*/) {}
    virtual void Log(const std::string& /*name*/, const std::string& /*text*/, Speaker) {}

    // Name tags
    virtual void TrackAgent(Agent&) {}
    virtual void UntrackAgent(Agent&) {}
    virtual void RenameAgent(Agent&) {}
    virtual void TrackMachine(Machine&) {}
    virtual void RefreshPlayerTag() {}

    // The sheet
    virtual void Sheet(const std::string& /*title*/, const std::string& /*text*/,
                       const std::vector<Opt>&) {}
    virtual void CloseSheet() {}
    virtual bool SheetOpen() const { return false; }
    /// The top edge of the open sheet, as a fraction of the screen's height.
    virtual float SheetTopFrac() const { return 0.45f; }
    virtual void OnVenueChanged(Venue&) {}

    // Screens that the world opens
    virtual void ShopSheet() {}
    virtual void CosShopSheet(int /*tab*/) {}
    virtual void VenueSheet() {}
    virtual void PassSheet(Venue&) {}
    virtual void ClassSheet(Studio&) {}
    virtual void ReportSheet(Agent&) {}
    virtual void StarterOfferSheet() {}
    virtual void OfferShare() {}
    virtual void OnPurchaseDelivered(const std::string& /*names*/) {}

    // Duels. One whose sheet is replaced never calls back.
    virtual void RPS(Agent& /*foe*/, std::function<void(bool won)>) {}
    virtual void TapRace(const std::string& /*title*/, float /*secs*/, float /*rate*/,
                         Agent& /*foe*/, std::function<void(bool won)>) {}
    virtual void Spot(Agent& /*foe*/, std::function<void(int hits)>, const SpotTexts&) {}

    // Training and classes
    virtual void ShowWorkout(Machine&, bool /*buddy*/) {}
    virtual void HideWorkout() {}
    virtual void Lift() {}
    virtual void StartClassGame(Studio&) {}
    virtual void FinishClassGame(Studio&) {}
    virtual void StopClassGame() {}

    // The street
    virtual void ShowPrompt(const std::string& /*text*/, Action) {}
    virtual void HidePrompt() {}
    virtual void ShowGuide(const std::string& /*text*/, bool /*walking*/) {}
    virtual void HideGuide() {}

    // Input that the screen has taken
    /// The on-screen stick, within the unit disc.
    virtual Vec2 Stick() const { return {}; }
    virtual bool TypingChat() const { return false; }
    /// Some part of the interface lies under that pixel.
    virtual bool OverUI(Vec2 /*pixel*/) const { return false; }
};

/// The installed presenter.
Presenter& Ui();

/// An option's action: closes the sheet, then does the rest, if any.
Action CloseAnd(Action rest = {});
