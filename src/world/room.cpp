/*
 * Keeps the installed room's pointer, with a static offline room behind it.
 */
#include "world/room.h"

namespace {

Room* installed = nullptr;

}  // namespace

void Room::Install(Room* room) {
    installed = room;
}

Room& TheRoom() {
    static Room offline;
    return installed ? *installed : offline;
}
