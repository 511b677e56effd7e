/*
 * Holds the one installed presenter, not owning it, and hands out a shared blank one while there
 * is none.
 */
#include "world/presenter.h"

namespace {

Presenter* installed = nullptr;

}  // namespace

void Presenter::Install(Presenter* presenter) {
    installed = presenter;
}

Presenter& Ui() {
    static Presenter blank;
    return installed ? *installed : blank;
}

Action CloseAnd(Action rest) {
    return [rest = std::move(rest)] {
        Ui().CloseSheet();
        if (rest) rest();
    };
}
