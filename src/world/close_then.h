#pragma once

#include "world/agent.h"
#include "world/presenter.h"

/// For an option, or the end of a duel, that concerns somebody: closes the sheet, then calls
/// `action(agent, results...)` unless that character has gone meanwhile.
auto CloseThen(Agent& agent, auto action) {
    return [who = Ref(&agent), action](auto... results) {
        Ui().CloseSheet();
        if (who && who->Present()) action(*who, results...);
    };
}

enum class OptWidth { Full, Half };

/// The option that just closes the sheet.
inline Opt CloseOption(std::string label, OptWidth width = OptWidth::Full) {
    return {.label = std::move(label), .act = CloseAnd(), .wide = width == OptWidth::Full};
}
