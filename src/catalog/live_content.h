#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/routine.h"
#include "platform/core/signal.h"

class Component;

/// A cosmetic. Its slot and source are enumerator names, in any letter case.
struct LiveItem {
    std::string id;
    std::string name;
    std::string slot;
    std::string color;
    std::string src = "Shop";
    std::string ev;
    int style = 0;
    int whey = 0;
    int kim = 0;

    static void Fields(auto& self, auto& field) {
        field("id", self.id);
        field("name", self.name);
        field("slot", self.slot);
        field("color", self.color);
        field("src", self.src);
        field("ev", self.ev);
        field("style", self.style);
        field("whey", self.whey);
        field("kim", self.kim);
    }
};

struct LiveEvent {
    std::string id;
    std::string name;
    int startMd = 0;
    int endMd = 0;

    static void Fields(auto& self, auto& field) {
        field("id", self.id);
        field("name", self.name);
        field("startMd", self.startMd);
        field("endMd", self.endMd);
    }
};

struct LiveBundle {
    std::string id;
    std::string name;
    std::string desc;
    std::optional<std::vector<std::string>> items;
    int kim = 0;

    static void Fields(auto& self, auto& field) {
        field("id", self.id);
        field("name", self.name);
        field("desc", self.desc);
        field("items", self.items);
        field("kim", self.kim);
    }
};

/// What the operators can change without a new app.
struct LiveData {
    int version = 0;
    std::string news;
    std::string contestName;
    std::string latestVersion;  ///< Of the app, in dotted numbers.
    std::string apkUrl;
    std::string updateNote;
    bool forceUpdate = false;
    std::string shareLink;
    std::vector<LiveItem> items;
    std::vector<LiveEvent> events;
    std::vector<LiveBundle> bundles;

    static void Fields(auto& self, auto& field) {
        field("version", self.version);
        field("news", self.news);
        field("contestName", self.contestName);
        field("latestVersion", self.latestVersion);
        field("apkUrl", self.apkUrl);
        field("updateNote", self.updateNote);
        field("forceUpdate", self.forceUpdate);
        field("shareLink", self.shareLink);
        field("items", self.items);
        field("events", self.events);
        field("bundles", self.bundles);
    }
};

/// Keeps the catalog up to date with the newest live-content document. Whatever fails, the game
/// goes on quietly with what it had.
namespace LiveContent {

/// The address of the document on the content server. Nothing is fetched while it is empty.
inline std::string Url;
/// The document in force.
inline LiveData Current;

/// A fetched document came into force with this news for the players.
inline Signal<const std::string&> NewsArrived;
/// A fetched document, in force or not, announces a newer app than this one.
inline Signal<const LiveData&> UpdateAnnounced;

/// Applies the built-in or the cached document, whichever is newer, and returns the fetch that it
/// starts on `owner`, if any.
RoutineHandle LoadLocal(Component& owner);

std::optional<LiveData> Parse(std::string_view json);
/// Puts the document in force. Its rows join the catalog for the rest of the run.
void Apply(const LiveData& document);

/// Compares dotted versions number by number. What is missing or no number counts as 0.
bool NewerThan(std::string_view a, std::string_view b);

}  // namespace LiveContent
