/*
 * Merges a versioned JSON document into the catalog's tables. LoadLocal applies the newer of two
 * local copies and then starts Fetch on the owner. What Fetch downloads goes to Receive, which
 * parses it, announces a newer app and, if the version beats the one in Current, caches it,
 * applies it and emits its news. Current links these steps: the local copy has to be applied first
 * for the comparison to mean anything.
 */
#include "catalog/live_content.h"

#include <tuple>

#include "catalog/config.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/device/device.h"
#include "platform/device/files.h"
#include "platform/net/http.h"
#include "platform/scene/component.h"
#include "platform/scene/resources.h"

namespace LiveContent {

namespace {

constexpr char FileName[] = "live-content.json";
constexpr float FetchTimeout = 10;

std::string CachePath() {
    return Files::InData(FileName);
}

template <class Enum, std::size_t N>
std::optional<Enum> Named(const std::array<Enum, N>& values, std::string_view name) {
    const std::string wanted = ToLower(name);
    for (const Enum value : values) {
        if (ToLower(NameOf(value)) == wanted) return value;
    }
    return std::nullopt;
}

void PutCosmetic(const LiveItem& item) {
    const std::optional<Slot> slot = Named(AllSlots, item.slot);
    // No slot can stand in for an unknown one, so the row is dropped, whereas an unknown source
    // falls back to Shop.
    if (item.id.empty() || !slot) return;

    const Src source = Named(AllSources, item.src).value_or(Src::Shop);
    // Default becomes Shop because default items count as owned by everyone. Fields not set here,
    // such as rar and print, take their defaults even when the row replaces one that had them.
    Config::Cosmetics.Put({.id = item.id,
                           .name = item.name,
                           .slot = *slot,
                           .color = item.color.empty() ? Color::White : Config::Hex(item.color),
                           .style = item.style,
                           .whey = item.whey,
                           .kim = item.kim,
                           .src = source == Src::Default ? Src::Shop : source,
                           .ev = item.ev});
}

void PutEvent(const LiveEvent& event) {
    if (event.id.empty()) return;
    // An event sent without dates keeps 0 and 0, a window that no day falls into.
    Config::Events.Put({event.id, event.name, event.startMd, event.endMd});
}

void PutBundle(const LiveBundle& bundle) {
    // A bundle without a list is skipped, while an empty list is accepted.
    if (bundle.id.empty() || !bundle.items) return;
    Config::Bundles.Put({bundle.id, bundle.name, bundle.desc, *bundle.items, bundle.kim});
}

void CheckAppUpdate(const LiveData& document) {
    if (!document.apkUrl.empty() && NewerThan(document.latestVersion, Device::Version())) {
        UpdateAnnounced.Emit(document);
    }
}

void Receive(const std::string& json) {
    const std::optional<LiveData> document = Parse(json);
    if (!document) return;

    // This comes before the version check, so a document already in force from the cache still
    // announces a newer app at each start.
    CheckAppUpdate(*document);
    // An equal version stops here too: edited content needs a higher number to take effect.
    if (document->version <= Current.version) return;

    // Without its cache the document is merely fetched again at the next start.
    std::ignore = Files::Write(CachePath(), json);
    Apply(*document);
    // Emitted after Apply, so listeners find the new rows in the catalog.
    if (!document->news.empty()) NewsArrived.Emit(document->news);
}

Routine Fetch() {
    const HttpCall call({.url = Url, .timeoutSeconds = FetchTimeout});
    // Even the quickest answer waits a frame, for the interface to be there to show it.
    do co_await NextFrame{};
    while (!call.Done());

    // A failed response is dropped, which leaves the local content in force.
    if (call.Response().Ok()) Receive(call.Response().body);
}

}  // namespace

RoutineHandle LoadLocal(Component& owner) {
    const std::optional<LiveData> builtIn = Parse(Resources::Read(FileName).value_or(""));
    const std::optional<LiveData> cached = Parse(Files::Read(CachePath()).value_or(""));
    // On a tie the built-in copy wins: cached 8 beats built-in 7, but cached 7 does not. A copy
    // that is alone is used whatever its version.
    if (cached && (!builtIn || builtIn->version < cached->version)) {
        Apply(*cached);
    } else if (builtIn) {
        Apply(*builtIn);
    }

    return Url.empty() ? RoutineHandle() : owner.Start(Fetch());
}

std::optional<LiveData> Parse(std::string_view json) {
    // A missing file arrives as empty text, which is normal before the first download and so logs
    // nothing.
    if (json.empty()) return std::nullopt;

    std::optional<LiveData> document = FromJson<LiveData>(json);
    if (!document) {
        const std::string syntax = JsonSyntaxError(json);
        Log::Warning("live-content lỗi: " +
                     (syntax.empty() ? "not an object, or a value of the wrong kind" : syntax));
    }
    return document;
}

void Apply(const LiveData& document) {
    Current = document;
    if (!document.contestName.empty()) Config::ContestName = document.contestName;
    // Rows go in one by one, so of two with the same id the later one stays.
    for (const LiveEvent& event : document.events) PutEvent(event);
    for (const LiveItem& item : document.items) PutCosmetic(item);
    for (const LiveBundle& bundle : document.bundles) PutBundle(bundle);
}

bool NewerThan(std::string_view a, std::string_view b) {
    std::vector<std::string> left = Split(a, '.');
    std::vector<std::string> right = Split(b, '.');
    const std::size_t length = std::max(left.size(), right.size());
    // Padding evens out the lengths: "1.2" against "1.2.0" compares 0 with 0 at the end and is not
    // newer, while "1.10" beats "1.9" because 10 > 9.
    left.resize(length);
    right.resize(length);

    for (std::size_t i = 0; i < length; ++i) {
        const int mine = ParseInt(left[i]).value_or(0);
        const int theirs = ParseInt(right[i]).value_or(0);
        if (mine != theirs) return mine > theirs;
    }
    return false;
}

}  // namespace LiveContent
