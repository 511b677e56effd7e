#pragma once

union SDL_Event;

/// Posts the `InputEvent` that a window's event stands for, if any.
void PostWindowInput(const SDL_Event& event, float pixelsPerPoint);
