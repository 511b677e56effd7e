/*
 * Holds one moment of the game as plain values, together with the names they are answered under.
 * Each struct has a static Fields that passes its members, name by name, to the `field` it is
 * given; commands.cpp gives it a JsonWriter. A new member therefore reaches the answer only once
 * it is listed in Fields as well.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "progress/save_data.h"

// Declared only, since a reference is all that `Of` needs here.
class Player;

/// The answer to `state`. What the open scene does not have is null or empty.
struct GameState {
    using Name = std::optional<std::string>;

    struct Avatar {
        float x = 0;
        float z = 0;
        Name machine;

        // `self` is deduced, so one list serves constant and changeable objects alike.
        static void Fields(auto& self, auto& field) {
            field("x", self.x);
            field("z", self.z);
            field("machine", self.machine);
        }
    };

    struct Station {
        std::string id;
        std::string type;
        float x = 0;
        float z = 0;
        // Null when nobody holds the machine.
        Name occupant;
        Name buddy;

        static void Fields(auto& self, auto& field) {
            field("id", self.id);
            field("type", self.type);
            field("x", self.x);
            field("z", self.z);
            field("occupant", self.occupant);
            field("buddy", self.buddy);
        }
    };

    struct Person {
        std::string name;
        float x = 0;
        float z = 0;
        // One of the StateNames in game_state.cpp.
        std::string state;
        bool remote = false;

        static void Fields(auto& self, auto& field) {
            field("name", self.name);
            field("x", self.x);
            field("z", self.z);
            field("state", self.state);
            field("remote", self.remote);
        }
    };

    std::string scene;
    std::optional<SaveData> save;  ///< Without the account token.
    std::optional<float> stamina;
    Name clock;
    Name venue;
    Name sheet;
    std::vector<std::string> opened;
    std::optional<Avatar> player;
    std::vector<Station> machines;
    std::vector<Person> people;
    int errors = 0;  ///< How many the engine has logged.

    static GameState Of(const Player& player);

    // The outer list names the nested structs as single fields, leaving their contents to their
    // own Fields. These strings are what a script sees, so renaming one changes the answer's
    // format.
    static void Fields(auto& self, auto& field) {
        field("scene", self.scene);
        field("save", self.save);
        field("stamina", self.stamina);
        field("clock", self.clock);
        field("venue", self.venue);
        field("sheet", self.sheet);
        field("opened", self.opened);
        field("player", self.player);
        field("machines", self.machines);
        field("people", self.people);
        field("errors", self.errors);
    }
};
