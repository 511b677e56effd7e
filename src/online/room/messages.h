#pragma once

#include <string>
#include <vector>

// What is said in a room: one JSON object a message, with its type under "t". A machine `m` goes by
// its `NetId`, a player by the id that the server gave it, and a `look` is a `NetLook` as JSON
// text.

struct MJoin {
    std::string venue;
    std::string look;
    float x = 0;
    float z = 0;

    static void Fields(auto& self, auto& field) {
        field("t", "join");
        field("venue", self.venue);
        field("look", self.look);
        field("x", self.x);
        field("z", self.z);
    }
};

struct MPos {
    float x = 0;
    float z = 0;
    float ry = 0;  ///< Yaw, 0 to 360 degrees.

    static void Fields(auto& self, auto& field) {
        field("t", "pos");
        field("x", self.x);
        field("z", self.z);
        field("ry", self.ry);
    }
};

struct MLook {
    std::string look;

    static void Fields(auto& self, auto& field) {
        field("t", "look");
        field("look", self.look);
    }
};

struct MSit {
    std::string m;

    static void Fields(auto& self, auto& field) {
        field("t", "sit");
        field("m", self.m);
    }
};

/// A message that is nothing but its type.
struct MType1 {
    std::string t;

    static void Fields(auto& self, auto& field) { field("t", self.t); }
};

struct MEmote {
    std::string a;  ///< "flex", "wave" or "cheer".

    static void Fields(auto& self, auto& field) {
        field("t", "emote");
        field("a", self.a);
    }
};

struct MChat {
    std::string text;

    static void Fields(auto& self, auto& field) {
        field("t", "chat");
        field("text", self.text);
    }
};

struct MDuel {
    std::string m;
    int target = 0;  ///< Who holds the machine.

    static void Fields(auto& self, auto& field) {
        field("t", "duel");
        field("m", self.m);
        field("target", self.target);
    }
};

struct MAns {
    std::string a;   ///< "give", "rps", "no" or "busy".
    int target = 0;  ///< The challenger.

    static void Fields(auto& self, auto& field) {
        field("t", "duelans");
        field("a", self.a);
        field("target", self.target);
    }
};

struct MRps {
    int val = 0;  ///< An index into `Multi::Hands`.

    static void Fields(auto& self, auto& field) {
        field("t", "rps");
        field("val", self.val);
    }
};

/// Somebody in the room.
struct NetPlayer {
    int id = 0;
    std::string name;
    std::string look;
    std::string m;  ///< Empty while on no machine.
    float x = 0;
    float z = 0;
    float ry = 0;

    static void Fields(auto& self, auto& field) {
        field("id", self.id);
        field("name", self.name);
        field("look", self.look);
        field("m", self.m);
        field("x", self.x);
        field("z", self.z);
        field("ry", self.ry);
    }
};

/// Any message from the server: whom it is about, and whatever else its type needs.
struct NetIn : NetPlayer {
    std::string t;
    std::string a;
    std::string text;
    std::string why;
    int room = 0;
    int foe = 0;
    int p1 = 0;  ///< The players of a match, their hands, and the winner.
    int p2 = 0;
    int v1 = 0;
    int v2 = 0;
    int win = 0;
    std::vector<NetPlayer> players;

    static void Fields(auto& self, auto& field) {
        field("t", self.t);
        NetPlayer::Fields(self, field);
        field("a", self.a);
        field("text", self.text);
        field("why", self.why);
        field("room", self.room);
        field("foe", self.foe);
        field("p1", self.p1);
        field("p2", self.p2);
        field("v1", self.v1);
        field("v2", self.v2);
        field("win", self.win);
        field("players", self.players);
    }
};
