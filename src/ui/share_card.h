#pragma once

#include <string>
#include <string_view>

#include "ui/kit.h"

/// The picture that a player shows off with: their day in figures, framed around their flex.
namespace ShareCard {

/// What the card says, each text as it shows there.
struct Texts {
    std::string date, name, title, streak, level, levelName, kg, reps, mins, quote, place, cta,
        link;
};

/// The card's texts, as things stand now.
Texts FillShare();

/// Over the whole parent. Nothing on it catches the pointer.
Element* Build(Element* parent, const Texts& share);

/// The words that go with the picture of a body of that form.
std::string Boast(int form);

/// Host and path alone.
std::string ShortLink(std::string_view url);

}  // namespace ShareCard
