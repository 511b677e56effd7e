#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "online/api_records.h"
#include "platform/core/routine.h"
#include "platform/core/signal.h"

/// The game's calls to its server. Each starts one request and returns at once; its callbacks, any
/// of which may be empty, run in a later frame, or never if the scene goes first.
namespace Net {

using TextCallback = std::function<void(const std::string&)>;

/// What `fail` is told when the server has given no reason of its own.
inline constexpr char NoConnection[] = "Không kết nối được máy chủ. Kiểm tra mạng rồi thử lại.";

/// Empty: the game plays offline.
inline std::string ServerUrl;

/// The save has changed since its last upload began.
inline bool saveDirty = false;
inline bool busySync = false;
/// The order whose payment is awaited, or 0, and the real time at which it was made.
inline std::int64_t waitingOrder = 0;
inline float waitingSince = 0;

// Requests (net.cpp)

bool Online();
bool LoggedIn();
/// The address of a path that begins with "/".
std::string UrlOf(const std::string& path);

/// Gives an online game its runners.
void Boot();

/// `ok` gets the reply, `fail` a message for the player. A token that is refused is forgotten.
Routine Send(std::string method, std::string path, std::optional<std::string> body, TextCallback ok,
             TextCallback fail);
/// Runs it for as long as the `Game` lives. Without one it is dropped.
void Run(Routine routine);

// The account (account.cpp)

void Register(const RegReq& request, Action ok, TextCallback fail);
/// After `restored` the scene is about to reload with the server's copy of the save.
void Login(const LoginReq& request, std::function<void(bool restored)> ok, TextCallback fail);
void UploadSave();

// Payments (payments.cpp)

/// Makes an order to wait for. `ok` gets the address of its checkout page.
void Pay(const std::string& productId, TextCallback ok, TextCallback fail);
/// `done` gets the waiting order's status; "ERROR" when none came, "NONE" without such an order.
void CheckOrder(TextCallback done = {});
/// Collects whatever has been paid for, each grant once.
void Sync();

}  // namespace Net
