/*
 * Plays room traffic through a Lobby without sockets or real time. Test players stand in for
 * connections: Say hands a message to the lobby together with the fixture's own clock, and what
 * the lobby sends back lands in each player's inbox, to be compared with the expected text. Wait
 * moves that clock and lets deadlines run out. Room ids follow the order of joining and differ
 * from the account ids, which matter when one account connects twice. The tests cover joining,
 * relaying, seats on machines and the challenges over them.
 */
#include <gmock/gmock.h>

#include <deque>
#include <utility>

#include "platform/core/text.h"
#include "server/rooms/lobby.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Messages are written with ' for " here.
struct Player : Link {
    // The guest refers back to this very object, so a player must not be copied or moved once
    // made.
    Player(AccountId id, std::string name) : guest{.link = *this, .account = {id, name}} {}

    void Send(const std::string& message) override { inbox.push_back(Replace(message, "\"", "'")); }
    // Empties the inbox too, so each check sees only what came since the last.
    std::vector<std::string> Heard() { return std::exchange(inbox, {}); }

    Guest guest;
    std::vector<std::string> inbox;
};

/// An (1), Bình (2) and Chi (3) are in the park, and An holds the machine 10_-20.
struct Rooms : testing::Test {
    Rooms() {
        for (Player* player : {&an, &binh, &chi}) Join(*player, "park");
        Say(an, "{'t':'sit','m':'10_-20'}");
        Forget();
    }

    void Say(Player& player, std::string_view message) {
        lobby.Receive(player.guest, Replace(message, "'", "\""), now);
    }

    void Join(Player& player, std::string_view venue) {
        Say(player, Format("{{'t':'join','venue':'{}','look':'L','x':1,'z':2}}", venue));
    }

    // The clock moves first, so a deadline exactly this far off counts as reached.
    void Wait(double seconds) { lobby.Expire(now += seconds); }

    void Forget() {
        for (Player* player : {&an, &binh, &chi}) player->inbox.clear();
    }

    void Challenge() { Say(binh, "{'t':'duel','m':'10_-20','target':1}"); }
    void Answer(std::string_view answer) {
        Say(an, Format("{{'t':'duelans','a':'{}','target':2}}", answer));
    }
    void Pick(Player& player, int hand) { Say(player, Format("{{'t':'rps','val':{}}}", hand)); }

    void StartMatch() {
        Challenge();
        Answer("rps");
        Forget();
    }

    Lobby lobby;
    double now = 0;
    Player an{101, "An"};
    Player binh{102, "Bình"};
    Player chi{103, "Chi"};
};

TEST_F(Rooms, ANewcomerLearnsHowEverybodyStands) {
    Say(binh, "{'t':'pos','x':3.5,'z':-4,'ry':90}");
    Say(binh, "{'t':'look','look':'new'}");
    // Chi's id 3 is not given out again: the newcomer becomes 4.
    lobby.Leave(chi.guest);
    Player dung{104, "Dũng"};
    Join(dung, "park");

    EXPECT_THAT(dung.Heard(),
                ElementsAre("{'t':'welcome','id':4,'room':1,'players':["
                            "{'id':1,'name':'An','look':'L','m':'10_-20','x':1,'z':2,'ry':0},"
                            "{'id':2,'name':'Bình','look':'new','m':'','x':3.5,'z':-4,'ry':90}]}"));
    EXPECT_THAT(
        binh.Heard(),
        ElementsAre("{'t':'del','id':3}",
                    "{'t':'add','id':4,'name':'Dũng','look':'L','m':'','x':1,'z':2,'ry':0}"));
}

TEST_F(Rooms, RelaysToTheOthersInTheRoomUnderTheSendersOwnId) {
    Join(chi, "alley");
    Forget();
    // The id and name a client claims are ignored. A line break becomes a space, and a chat of 81
    // characters is cut to 80, counted in characters: the last one kept takes two bytes.
    const std::pair<std::string, std::string> cases[] = {
        {"{'t':'pos','id':1,'x':1.25,'z':2,'ry':3}", "{'t':'pos','id':2,'x':1.25,'z':2,'ry':3}"},
        {"{'t':'look','look':'M'}", "{'t':'look','id':2,'look':'M'}"},
        {"{'t':'emote','a':'wave'}", "{'t':'emote','id':2,'a':'wave'}"},
        {"{'t':'chat','id':1,'name':'An','text':'a\\nb'}", "{'t':'chat','id':2,'text':'a b'}"},
        {"{'t':'chat','text':'" + std::string(79, 'a') + "ơơ'}",
         "{'t':'chat','id':2,'text':'" + std::string(79, 'a') + "ơ'}"},
    };
    for (const auto& [said, heard] : cases) {
        Say(binh, said);
        EXPECT_THAT(an.Heard(), ElementsAre(heard));
    }
    EXPECT_THAT(binh.Heard(), IsEmpty());
    EXPECT_THAT(chi.Heard(), IsEmpty());
}

TEST_F(Rooms, NonsenseChangesNothing) {
    // Among them are a number too large for a float, seats without a proper machine name, and an
    // answer to a duel that does not exist. None may reach the neighbour or bring the sender a
    // reply.
    const std::string cases[] = {
        "",
        "[]",
        "{'t':",
        "{}",
        "{'t':'kick'}",
        "{'t':'pos','x':'1'}",
        "{'t':'pos','x':1e39}",
        "{'t':'join','venue':'moon'}",
        "{'t':'emote','a':'dab'}",
        "{'t':'chat','text':' '}",
        "{'t':'sit','m':''}",
        "{'t':'sit','m':'bench'}",
        "{'t':'stand'}",
        "{'t':'rps','val':1}",
        "{'t':'duelans','a':'give','target':1}",
        "{'t':'look','look':'" + std::string(2000, 'x') + "'}",
    };
    Player outsider{104, "Dũng"};
    Say(outsider, "{'t':'chat','text':'before joining'}");
    for (const std::string& message : cases) {
        Say(binh, message);
        EXPECT_THAT(an.Heard(), IsEmpty()) << message;
        EXPECT_THAT(binh.Heard(), IsEmpty()) << message;
    }
}

TEST_F(Rooms, AFullRoomOpensTheNextAndAFreePlaceIsFilledFirst) {
    // A deque keeps its elements in place as it grows at the end; a vector would move the players
    // and break their guests' references.
    std::deque<Player> crowd;
    const auto welcomeOfNext = [&] {
        Join(crowd.emplace_back(200 + crowd.size(), "Khách"), "park");
        return crowd.back().Heard().at(0);
    };
    for (int i = 3; i < GymRoom::Capacity; ++i) EXPECT_THAT(welcomeOfNext(), HasSubstr("'room':1"));
    EXPECT_THAT(welcomeOfNext(), HasSubstr("'room':2,'players':[]"));
    lobby.Leave(an.guest);
    // Room 2 has space as well, but the gap An left in room 1 comes first.
    EXPECT_THAT(welcomeOfNext(), HasSubstr("'room':1"));
}

TEST_F(Rooms, JoiningTwiceKicksTheOlderConnectionForGood) {
    Player second{101, "An"};
    Join(second, "alley");
    EXPECT_THAT(an.Heard(), ElementsAre(StartsWith("{'t':'kick','text':'Tài khoản")));
    EXPECT_THAT(binh.Heard(), ElementsAre("{'t':'del','id':1}"));

    // Neither a new join nor the leaving of the kicked connection may touch the one that replaced
    // it.
    Join(an, "park");
    lobby.Leave(an.guest);
    EXPECT_THAT(second.Heard(), ElementsAre(StartsWith("{'t':'welcome'")));

    Player third{101, "An"};
    Join(third, "alley");
    EXPECT_THAT(second.Heard(), ElementsAre(StartsWith("{'t':'kick'")));
}

TEST_F(Rooms, AMachineHasOneHolderUntilTheyStandOrTravel) {
    Say(binh, "{'t':'sit','m':'10_-20'}");
    EXPECT_THAT(binh.Heard(), ElementsAre("{'t':'sitno','m':'10_-20'}"));

    Say(an, "{'t':'stand'}");
    Say(binh, "{'t':'sit','m':'10_-20'}");
    // Asking again for a seat already held changes nothing: one sit is heard for two requests.
    Say(binh, "{'t':'sit','m':'10_-20'}");
    EXPECT_THAT(binh.Heard(),
                ElementsAre("{'t':'stand','id':1}", "{'t':'sit','id':2,'m':'10_-20'}"));

    Join(binh, "alley");
    Say(chi, "{'t':'sit','m':'10_-20'}");
    EXPECT_THAT(an.Heard(), ElementsAre("{'t':'sit','id':2,'m':'10_-20'}", "{'t':'del','id':2}",
                                        "{'t':'sit','id':3,'m':'10_-20'}"));
}

TEST_F(Rooms, AQuickChangeOfMachineIsNotEchoedToItsPlayer) {
    Say(an, "{'t':'sit','m':'30_40'}");
    EXPECT_THAT(an.Heard(), IsEmpty());
    // The old seat is given up before the new one is taken, so nobody appears to hold two.
    EXPECT_THAT(chi.Heard(), ElementsAre("{'t':'stand','id':1}", "{'t':'sit','id':1,'m':'30_40'}"));
}

TEST_F(Rooms, GivingWayMovesTheSeatWhichIsLostAgainByWalkingOn) {
    Challenge();
    EXPECT_THAT(an.Heard(), ElementsAre("{'t':'duel','id':2,'m':'10_-20'}"));
    Answer("give");
    EXPECT_THAT(binh.Heard(), ElementsAre("{'t':'duelend','why':'give'}", "{'t':'stand','id':1}",
                                          "{'t':'sit','id':2,'m':'10_-20'}"));
    EXPECT_THAT(an.Heard(), ElementsAre("{'t':'sit','id':2,'m':'10_-20'}"));

    Say(binh, "{'t':'pos','x':1}");
    // A position sent before the news of the seat arrived may still be on its way, so walking
    // costs the seat only after RoundTripSeconds.
    EXPECT_EQ(binh.guest.machine, "10_-20");
    Wait(GymRoom::RoundTripSeconds + 1);
    Say(binh, "{'t':'pos','x':2}");
    EXPECT_THAT(an.Heard(), Contains("{'t':'stand','id':2}"));
}

TEST_F(Rooms, AChallengeEndsWithItsReasonAndALateAnswerCountsForNothing) {
    // An's leaving must come last, since An is not in the room afterwards and each round begins by
    // seating An again.
    const std::pair<std::string, std::function<void()>> cases[] = {
        {"no", [&] { Answer("no"); }},
        {"busy", [&] { Answer("busy"); }},
        {"timeout", [&] { Wait(GymRoom::AnswerSeconds); }},
        {"gone", [&] { Say(an, "{'t':'stand'}"); }},
        {"gone", [&] { lobby.Leave(an.guest); }},
    };
    for (const auto& [why, end] : cases) {
        Say(an, "{'t':'sit','m':'10_-20'}");
        Forget();
        Challenge();
        Wait(19);
        EXPECT_THAT(binh.Heard(), IsEmpty()) << why;
        end();
        Answer("give");
        EXPECT_THAT(binh.Heard(), Contains("{'t':'duelend','why':'" + why + "'}"));
        EXPECT_EQ(binh.guest.machine, "") << why;
    }
}

TEST_F(Rooms, OnlyTheHolderIsAskedOneAtATimeAndOnlyTheHolderAnswers) {
    // Bình holds no machine. Challenging Bình for An's machine, or for an empty name that would
    // match Bình's, gets the answer gone.
    Say(chi, "{'t':'duel','m':'10_-20','target':2}");
    Say(chi, "{'t':'duel','m':'','target':2}");
    Challenge();
    Say(chi, "{'t':'duel','m':'10_-20','target':1}");
    Say(binh, "{'t':'duelans','a':'give','target':2}");
    Say(an, "{'t':'duelans','a':'give','target':3}");

    EXPECT_THAT(chi.Heard(),
                ElementsAre("{'t':'duelend','why':'gone'}", "{'t':'duelend','why':'gone'}",
                            "{'t':'duelend','why':'busy'}"));
    EXPECT_THAT(an.Heard(), ElementsAre("{'t':'duel','id':2,'m':'10_-20'}"));
    EXPECT_THAT(binh.Heard(), IsEmpty());
}

TEST_F(Rooms, RockPaperScissorsGivesATieToTheHolder) {
    // By the challenger's hand, then the holder's: rock, paper, scissors.
    constexpr int Winner[3][3] = {{1, 1, 2}, {2, 1, 1}, {1, 2, 1}};
    for (int game = 0; game < 9; ++game) {
        // Runs through the nine pairs: game 5 is attack 1 and defence 2, paper against scissors,
        // where the table gives 1, the holder.
        const int attack = game / 3;
        const int defence = game % 3;
        // The last round may have given Bình the seat, so it is freed for An first.
        Say(binh, "{'t':'stand'}");
        Say(an, "{'t':'sit','m':'10_-20'}");
        StartMatch();
        // Hand 3 does not exist and is ignored; the first real pick stands and the later one is
        // ignored. An must hear nothing of it before picking.
        for (int hand : {3, attack, (attack + 1) % 3}) Pick(binh, hand);
        EXPECT_THAT(an.Heard(), IsEmpty());
        Pick(an, defence);

        const int winner = Winner[attack][defence];
        const std::string result = Format("{{'t':'rpsres','p1':2,'p2':1,'v1':{},'v2':{},'win':{}}}",
                                          attack, defence, winner);
        EXPECT_THAT(an.Heard(), Contains(result));
        EXPECT_THAT(binh.Heard(), Contains(result));
        EXPECT_EQ((winner == 1 ? an : binh).guest.machine, "10_-20");
        EXPECT_EQ((winner == 1 ? binh : an).guest.machine, "");
    }
}

TEST_F(Rooms, TheServerPicksForWhoeverDoesNot) {
    Challenge();
    // These 10 seconds must not count: the time to pick runs from the answer, not from the
    // challenge.
    Wait(10);
    Answer("rps");
    Pick(binh, 2);
    Wait(GymRoom::PickSeconds - 1);
    EXPECT_THAT(binh.Heard(), ElementsAre("{'t':'rpsgo','foe':1}"));
    EXPECT_THAT(an.Heard(), Contains("{'t':'rpsgo','foe':2}"));
    Wait(1);
    EXPECT_THAT(an.Heard(), Contains(StartsWith("{'t':'rpsres','p1':2,'p2':1,'v1':2,")));
}

TEST_F(Rooms, AMatchEndsWhenTheChallengerLeaves) {
    StartMatch();
    lobby.Leave(binh.guest);
    // Reaching the deadline must not bring a result for a match that has ended.
    Wait(GymRoom::PickSeconds);
    EXPECT_THAT(an.Heard(), ElementsAre("{'t':'duelend','why':'gone'}", "{'t':'del','id':2}"));
}

}  // namespace
