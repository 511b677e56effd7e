/*
 * Keeps the seasonal events in a live table and tells whether one is running on a date. A day
 * packed as one number, 1020 for 20 October, lets plain integer comparison order the days within a
 * year. Lookups by id see the rows that live content has put in since the start.
 */
#include "catalog/config.h"
#include "platform/core/text.h"

namespace Config {

LiveTable<EventDef> Events({
    {.id = "halloween", .name = "Halloween", .startMd = 1020, .endMd = 1110},
    {.id = "tet", .name = "Tết", .startMd = 115, .endMd = 228},
});

const EventDef* EventOf(std::string_view id) {
    return Events.Find(id);
}

bool EventActive(std::string_view id, DateTime date) {
    const EventDef* event = EventOf(id);
    if (!event) return false;

    const int monthDay = date.Month() * 100 + date.Day();
    const bool begun = monthDay >= event->startMd;
    const bool notOver = monthDay <= event->endMd;
    // A window such as 1220 to 105 wraps, so one bound is enough: 1225 passes the first and 103
    // the second, while 601 passes neither.
    const bool spansNewYear = event->startMd > event->endMd;
    return spansNewYear ? begun || notOver : begun && notOver;
}

std::string EventName(std::string_view id) {
    const EventDef* event = EventOf(id);
    // An unknown event, or one without a name, shows its id, so the result is empty only for an
    // empty id.
    return event && !event->name.empty() ? event->name : std::string(id);
}

std::string EventDates(const EventDef& event) {
    // The day goes first: 1020 gives "20/10".
    return Format("{}/{} – {}/{}", event.startMd % 100, event.startMd / 100, event.endMd % 100,
                  event.endMd / 100);
}

}  // namespace Config
