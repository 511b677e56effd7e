#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/canvas/input_field.h"
#include "progress/game.h"
#include "ui/kit.h"
#include "world/presenter.h"

class Camera;
class Canvas;
class ClassGame;
class Joystick;
class ScrollView;
struct LiveData;

namespace AccountForms {
class ErrorLine;
}

/// One row of a list. Its texts read markup.
struct ListRow {
    struct Icon {
        Color color;
        std::string text;
    };

    Icon icon;
    std::string title;
    std::string desc;
    std::string button;  ///< Its label; a row without one has no button.
    bool enabled = true;
    Action act;
    bool highlight = false;
};

/// An icon to tap, with its label under it.
struct Tile {
    std::string key;  ///< Of the icon.
    std::string label;
    Action act;
    int badge = 0;
    float size = 128;
    int font = 23;
    Color labelColor = K::Ink;
};

struct InputOptions {
    LineEditor::Content content = LineEditor::Content::Standard;
    int limit = 80;  ///< In characters.
    float height = 80;
};

/// The whole interface. It builds the HUD and the panels once; every screen is a filling of the
/// one bottom sheet, built anew each time it opens. Each section is one source file.
class UI : public Component, public Presenter {
public:
    static inline Ref<UI> I;

    /// An action that calls an operation with these arguments: `Do(&UI::CosShopSheet, 2)`.
    template <class Owner, class... Params, class... Args>
    static Action Do(void (Owner::*operation)(Params...), Args... args) {
        return [=] { (I.Get()->*operation)(args...); };
    }

    // The shell (ui.cpp)

    void OnCreate() override;
    void OnBegin() override;
    void Tick() override;
    void LateTick() override;
    void OnTeardown() override;

    void Toast(const std::string& text) override;
    bool OverUI(Vec2 pixel) const override;

    // The HUD (hud.cpp) and the controls along the bottom (controls.cpp)

    Vec2 Stick() const override;
    bool TypingChat() const override;

    // The sheet (sheet.cpp)

    /// Opens the sheet with an empty body, and returns that. Title and text are shown as they are.
    Element* SheetCustom(const std::string& title, const std::string& text = {});
    /// The same, with a text that reads markup.
    Element* SheetRich(const std::string& title, const std::string& markup);
    void Sheet(const std::string& title, const std::string& text,
               const std::vector<Opt>& opts) override;
    void CloseSheet() override;
    bool SheetOpen() const override;
    /// Empty while the sheet is closed.
    std::string SheetTitle() const;
    float SheetTopFrac() const override;
    void OnVenueChanged(Venue& v) override;
    /// Runs what fills the sheet anew, and leaves it scrolled as far as it was.
    void KeepScroll(const Action& redraw);

    /// The game or animation that runs in the sheet. Replacing or closing the sheet stops it.
    RoutineHandle mini;
    /// The next sheet to open leaves what the player is trying on alone.
    bool keepTryOn = false;

    // What sheets are made of (sheet_parts.cpp)

    /// Two to a line, and a wide one on a line of its own. Their texts are shown as they are.
    static void BuildOpts(Element* body, const std::vector<Opt>& opts);
    /// Returns its button, if it has one.
    static Button* Row(Element* body, const ListRow& row);
    static Label* Heading(Element* body, std::string_view text);
    static void CloseButton(Element* body);
    static void BackButton(Element* body, Action back);
    /// It takes whatever width its parent has to spare.
    static InputField* MakeInput(Element* parent, std::string_view placeholder,
                                 const InputOptions& options = {});
    /// Without a texture when there is no such icon.
    static Sprite Icon(const std::string& key);
    /// An icon of that size that is only to look at.
    static Image* IconImage(Element* parent, const std::string& key, float size);
    static Element* TileGrid(Element* parent, int columns, float cellHeight);
    /// Returns the icon, which is the button.
    static Button* IconTile(Element* parent, const Tile& tile);

    // The chat (chat.cpp)

    void Log(const std::string& name, const std::string& text, Speaker speaker) override;
    void Notice(const std::string& text) override;
    void SendChat();

    // Name tags (tags.cpp)

    void TrackAgent(Agent& a) override;
    void UntrackAgent(Agent& a) override;
    void RenameAgent(Agent& a) override;
    void TrackMachine(Machine& m) override;
    void RefreshPlayerTag() override;
    void SetPlayerName(const std::string& name);
    /// A line of speech as a bubble shows it: cut short, and broken in two.
    static std::string Wrap(std::string_view speech);

    // The workout panel (workout.cpp)

    void ShowWorkout(Machine& m, bool buddy) override;
    void HideWorkout() override;
    void Lift() override;
    /// A text that rises and fades over an element, or else over the lift button.
    void Float(const std::string& text, Element* from = nullptr);
    /// Toasts about stamina that has run out, unless that was done a moment ago.
    void WarnTired(const std::string& text);

    // Duels (games/duels.cpp)

    void RPS(Agent& foe, std::function<void(bool won)> done) override;
    void TapRace(const std::string& title, float secs, float rate, Agent& foe,
                 std::function<void(bool won)> done) override;
    void Spot(Agent& foe, std::function<void(int hits)> done, const SpotTexts& texts) override;

    // Group classes (games/class_panel.cpp)

    void StartClassGame(Studio& s) override;
    void FinishClassGame(Studio& s) override;
    void StopClassGame() override;
    void ShowClassPanel(bool on);

    // Showing off (sharing.cpp)

    void OfferShare() override;

    // The first screen, registration and play-time limits (screens/start.cpp, registration.cpp)

    void Begin();
    void Intro();
    void CheckCompliance();
    void LockScreen();
    void RegisterSheet();

    // The main menu (screens/menu.cpp)

    void MenuSheet();
    static void LoadMenuIcons();

    // Progress (screens/drinks.cpp, quests.cpp, level.cpp, leaderboard.cpp, login_calendar.cpp)

    void ShopSheet() override;
    void QuestSheet();
    void LevelSheet();
    void LeaderSheet();
    void LoginSheet();

    // The map (screens/map.cpp) and what shows on the street (street_overlays.cpp)

    void MapSheet();
    void GoSheet(Venue& v);
    void AfterPass(Venue& v);
    static Color TierColor(int tier);

    void ShowPrompt(const std::string& text, Action act) override;
    void HidePrompt() override;
    void ShowGuide(const std::string& text, bool walking) override;
    void HideGuide() override;

    // The reception (screens/reception.cpp)

    void VenueSheet() override;
    void PassSheet(Venue& v) override;
    void ScheduleSheet();
    void ClassSheet(Studio& s) override;

    // Careers (screens/career.cpp, screens/owner.cpp)

    void CareerSheet();
    void OwnerPick();
    void OwnerSheet(const VenueDef& d);
    void InvestSheet();

    // Clothes (screens/wardrobe.cpp, screens/cosmetics_shop.cpp)

    void WardrobeSheet(Slot slot);
    /// Turns the close-up on and the player towards it, until the sheet is replaced or closed.
    static void Preview();
    /// Stops and turns round, unless on a machine or in a class.
    static void FaceCamera(Agent& player);

    enum ShopTab { DailyTab, BundleTab, EventTab, WheyTab };
    void CosShopSheet(int tab) override;

    // Real money and adverts (screens/store.cpp, purchase.cpp, adverts.cpp)

    void KimStoreSheet();
    /// `after` runs when the goods have come, and when the player cancels.
    void BuyProduct(const Product& p, Action after);
    void OnPurchaseDelivered(const std::string& names) override;
    void StarterOfferSheet() override;
    void AdSheet();

    // The account (screens/account.cpp, online_account.cpp, account_forms.cpp)

    struct NewLogin {
        std::string name;
        std::string phone;
        std::string password;
    };

    void AccountSheet();
    void OnlineAccountSheet(bool offerCreate);
    /// With the birth date and the parent that are in the save. One request at a time.
    void CreateOnlineAccount(const NewLogin& login, const AccountForms::ErrorLine& error,
                             Action done);
    void LedgerSheet();
    void ReportSheet(Agent& b) override;

    // VIP and the season pass (screens/vip.cpp, screens/season.cpp)

    void VipSheet();
    void SeasonSheet();

    // The character creator (screens/creator.cpp)

    /// The first creation is free and leads on to the welcome; any later one is a paid re-style.
    void CreatorSheet(bool first);

    // Events, the wheel and updates (screens/events.cpp, screens/wheel.cpp, screens/update.cpp)

    void EventSheet();
    void WheelSheet(const std::optional<Game::SpinResult>& last);
    void UpdateSheet(const LiveData& d);

private:
    // ui.cpp
    void BuildToast();
    void PlaceToast();
    /// Moves it down until it is clear of those of the parts that show above or under it.
    void HangBelow(Element& strip, std::initializer_list<Element*> parts) const;
    void FitSafeArea();
    float KeyboardOverlap() const;
    void KeepInputAboveKeyboard();

    Ref<Canvas> canvas;
    /// The layers under the sheet: name tags, and over them whatever keeps to the safe area.
    Ref<Element> labels;
    Ref<Element> safe;
    Ref<Label> toastT;
    Ref<Element> toast;
    float toastUntil = 0;
    /// Seconds to the next refresh of the HUD's texts.
    float hudT = 0;
    float kbLift = 0;

    // hud.cpp
    void BuildHUD();
    void BuildWallet();
    void RefreshStamina();
    void RefreshStats();
    void RefreshWallet();
    void RefreshBuffs();

    struct Hud {
        Ref<Label> venueT, onlineT, clockT, totalT, todayT, nextT, playT;
        Ref<Label> wheyT, coT, kimT, levelT, stamT;
        Ref<Image> levelFill, stamFill;
        Ref<Element> stats, wallet, buffsBox;
    } hud;

    // controls.cpp
    void BuildBottom();
    void BuildActions(Element* bottom);
    void BuildJoystick();
    void RefreshBadge();
    /// A hidden card above the bottom bar, for a workout or a class.
    Element* BuildPanel(std::string name);
    void PlaceControls();

    struct Controls {
        Ref<Element> badge;
        Ref<Joystick> joystick;
        std::vector<Ref<Element>> panels;
    } controls;

    // sheet.cpp
    void BuildSheet();
    void ClearBody();
    void SizeSheet();
    static bool CloseUp();

    /// The canvas is never narrower than its reference, so the card always has this much room.
    static constexpr float CardWidth = 1000;
    static constexpr float CardMargin = 36;

    struct SheetParts {
        Ref<Image> overlay;
        Ref<Element> card;
        Ref<Label> title, text;
        Ref<ScrollView> scroll;
    } sheet;

    // sheet_parts.cpp
    /// A red count on the upper right corner of an icon.
    static Image* Badge(Element* icon, float size, float inset, int font);

    // chat.cpp
    void TrimLog();

    struct Chat {
        Ref<Element> logBox;
        Ref<InputField> chatIn;
        float lastChat = -9;
    } chat;

    // tags.cpp
    /// Over a character or over a machine.
    struct Tag {
        Ref<Agent> a;
        Ref<Machine> m;
        Ref<Element> rt;
        Ref<Element> bubble, streakGo;
        Ref<Label> bubbleText, streakText, nameText;
        Ref<Image> dot, nameBg;
        /// What was last written, so that texts are made only when they change.
        std::string shown;
        int shownStreak = -1;
        /// From the camera; the player's own counts as the nearest.
        float depth = 0;
    };

    void PlaceTags(const Camera& camera, Vec3 player);
    void UntangleTags();
    static std::optional<Vec3> UpdateAgentTag(Tag& tag, Vec3 player);
    static std::optional<Vec3> UpdateMachineTag(Tag& tag, Vec3 player);

    std::vector<Tag> tags;

    // workout.cpp
    void BuildWorkout();
    void RefreshWorkout();
    void RefreshWorkoutHint();

    struct Workout {
        Ref<Element> panel, liftRt;
        Ref<Label> name, meta, hint;
        Ref<Image> stamFill;
        float warnAt = 0;
    } workout;

    // games/class_panel.cpp
    void BuildClassPanel();

    struct ClassPanel {
        Ref<Element> panel;
        Ref<Label> title, info;
        /// The running game, which is also what it shows in the panel.
        Ref<ClassGame> body;
        RoutineHandle loop;
    } lesson;

    // sharing.cpp
    void BuildShare();
    void UpdateShare();
    Routine ShareRoutine();

    struct Sharing {
        Ref<Element> pill;
        float pillUntil = 0;
        /// A picture is being taken, so the HUD and the tags are hidden.
        bool sharing = false;
    } share;

    // screens/start.cpp
    struct Limits {
        bool lockShown = false;
        bool minorWarned = false;
        /// Reads only while the lock is the sheet that shows.
        Ref<Label> lockLine;
    } limits;

    // screens/online_account.cpp, screens/account_forms.cpp
    void LogIn(const std::string& phone, const std::string& password,
               const AccountForms::ErrorLine& error);

    struct Requests {
        bool regBusy = false;
        bool loginBusy = false;
    } requests;

    // street_overlays.cpp
    void EnsureStreetUI();

    struct StreetOverlays {
        Ref<Button> promptGo;
        Ref<Element> guideGo, guideAutoGo;
        Ref<Label> promptT, guideT;
    } street;

    // screens/purchase.cpp
    void PlaceOrder(const Product& p, Action after);
    void PayWaitSheet();

    struct Payment {
        static constexpr char Simulated[] =
            "Bản thử nghiệm: giao dịch giả lập, không trừ tiền thật.";

        bool busy = false;
        Product product;
        std::string url;
        Action after;
        /// Reads only while the waiting sheet shows.
        Ref<Label> status;
    } pay;
};
