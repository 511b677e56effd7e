#pragma once

/// Adds a frame's small step to a large float. A plain sum would round every step the same way and
/// drift with the frame rate; this carries what was rounded off into the next step.
class FineAdder {
public:
    void Add(float& total, float step) {
        const float before = total;
        owed += step;
        total += owed;
        owed -= total - before;
    }

private:
    float owed = 0;
};
