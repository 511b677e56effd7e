#pragma once

#include <string>

#include "catalog/config.h"
#include "play/player/played_game.h"

/// Fills in what the registration form asks of everybody, for "Tèo", born on 20 May of that year.
inline void FillRegistration(PlayedGame& game, const std::string& year) {
    game.Fill("Ví dụ: Teo Lém", " Tèo ");
    game.Fill("Ngày", "20");
    game.Fill("Tháng", "5");
    game.Fill("Năm", year);
    game.Fill("09xxxxxxxx", "0912345678");
    game.Tap("Gửi mã");
    game.Fill("Mã xác thực 6 số", Config::TestOtp);
}

/// From the creator, through the welcome sheet, into the gym.
inline void FinishArrival(PlayedGame& game) {
    game.Until("Tạo hình nhân vật");
    game.Tap("Xong, vào tập");
    game.Until("Chào Tèo!");
    game.Tap("Vào tập");
}
