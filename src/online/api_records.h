#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the server's API is asked, and what it answers. docs/server.md lists the calls.

struct RegReq {
    std::string phone;
    std::string password;
    std::string name;
    std::string parentPhone;  ///< Empty for none.
    int by = 0;               ///< Birth year, month and day.
    int bm = 0;
    int bd = 0;

    static void Fields(auto& self, auto& field) {
        field("phone", self.phone);
        field("password", self.password);
        field("name", self.name);
        field("parentPhone", self.parentPhone);
        field("by", self.by);
        field("bm", self.bm);
        field("bd", self.bd);
    }
};

struct LoginReq {
    std::string phone;
    std::string password;

    static void Fields(auto& self, auto& field) {
        field("phone", self.phone);
        field("password", self.password);
    }
};

struct SaveReq {
    std::string save;  ///< The whole save document.

    static void Fields(auto& self, auto& field) { field("save", self.save); }
};

struct PayReq {
    std::string product;

    static void Fields(auto& self, auto& field) { field("product", self.product); }
};

struct AckReq {
    std::vector<int> ids;  ///< Of grants.

    static void Fields(auto& self, auto& field) { field("ids", self.ids); }
};

struct NetErr {
    std::string error;  ///< For the player to read.

    static void Fields(auto& self, auto& field) { field("error", self.error); }
};

struct AuthRes {
    std::string token;
    std::string name;
    std::string save;  ///< Empty when none was ever uploaded.
    std::string parentPhone;
    int by = 0;
    int bm = 0;
    int bd = 0;

    static void Fields(auto& self, auto& field) {
        field("token", self.token);
        field("name", self.name);
        field("save", self.save);
        field("parentPhone", self.parentPhone);
        field("by", self.by);
        field("bm", self.bm);
        field("bd", self.bd);
    }
};

/// Goods that were paid for. The server repeats a grant until it is acknowledged.
struct GrantRow {
    int id = 0;
    std::string product;

    static void Fields(auto& self, auto& field) {
        field("id", self.id);
        field("product", self.product);
    }
};

struct MeRes {
    std::string name;
    std::string phone;
    std::vector<GrantRow> grants;
    bool starterBought = false;

    static void Fields(auto& self, auto& field) {
        field("name", self.name);
        field("phone", self.phone);
        field("grants", self.grants);
        field("starterBought", self.starterBought);
    }
};

struct PayRes {
    std::int64_t orderCode = 0;
    std::string checkoutUrl;
    int amount = 0;

    static void Fields(auto& self, auto& field) {
        field("orderCode", self.orderCode);
        field("checkoutUrl", self.checkoutUrl);
        field("amount", self.amount);
    }
};

struct StatusRes {
    std::string status;  ///< "PENDING", "PAID", "CANCELLED" or another word.

    static void Fields(auto& self, auto& field) { field("status", self.status); }
};
