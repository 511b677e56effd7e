/*
 * Appends each transaction to a text file as one stamped line and reads the latest lines back.
 */
#include "progress/ledger.h"

#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/device/files.h"
#include "progress/game.h"
#include "progress/stamped_line.h"

void Ledger::Write(std::string_view kind, std::string_view item, float amount,
                   std::string_view note) {
    // Without a running game the phone column is left empty.
    const std::string phone = Game::I ? Game::I->save.acc.phone : "";
    // A negative amount brings its own sign, and zero gets none.
    const std::string change = (amount > 0 ? "+" : "") + Decimal(amount, 2);
    const WriteResult written =
        Files::Append(FilePath(), StampedLine({phone, kind, item, change, note}));
    if (!written) Log::Warning("Không ghi được lịch sử: " + written.error);
}

std::vector<std::string> Ledger::Last(int count) {
    const std::vector<std::string> lines = Files::ReadLines(FilePath());
    // The clamp keeps the range inside the file's lines; a negative count gives an empty list.
    return {lines.rbegin(), lines.rbegin() + std::clamp(count, 0, Count(lines))};
}

std::string Ledger::FilePath() {
    return Files::InData("lich-su-giao-dich.txt");
}
