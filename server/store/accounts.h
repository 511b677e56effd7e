#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "server/store/database.h"
#include "server/store/secrets.h"

using AccountId = std::int64_t;

/// Whom a token belongs to.
struct Identity {
    AccountId id = 0;
    std::string name;
    std::string phone;
};

struct Credentials {
    std::string phone;
    std::string password;

    static void Fields(auto& self, auto& field) {
        field("phone", self.phone);
        field("password", self.password);
    }
};

struct Profile {
    std::string name;
    std::string parentPhone;
    int birthYear = 0;
    int birthMonth = 0;
    int birthDay = 0;

    static void Fields(auto& self, auto& field) {
        field("name", self.name);
        field("parentPhone", self.parentPhone);
        field("by", self.birthYear);
        field("bm", self.birthMonth);
        field("bd", self.birthDay);
    }
};

/// What a device gets for registering or logging in.
struct Login {
    std::string token;
    std::string save;
    Profile profile;

    static void Fields(auto& self, auto& field) {
        field("token", self.token);
        field("save", self.save);
        Profile::Fields(self.profile, field);
    }
};

/// Players, their passwords, tokens and cloud saves. Any thread may call; a call that is turned
/// down throws a `Refusal`. `Register` and `LogIn` hash a password, without holding the database.
class Accounts {
public:
    /// Wrong passwords in a row after which every further try has to wait, each twice as long.
    static constexpr int FreeTries = 5;
    /// Devices logged in to one account. One more logs the oldest out.
    static constexpr int MaxDevices = 10;

    explicit Accounts(Database& database, Secrets::Cost cost = Secrets::Cost::Full)
        : database(database), cost(cost) {}

    Login Register(const Credentials& credentials, Profile profile);
    Login LogIn(const Credentials& credentials);
    Identity Identify(std::string_view token);
    void StoreSave(AccountId account, std::string_view save);

private:
    struct Attempt {
        AccountId account;
        std::string passwordHash;
    };

    Attempt BeginAttempt(const std::string& phone);

    Database& database;
    Secrets::Cost cost;
};
