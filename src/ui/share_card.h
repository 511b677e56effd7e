#pragma once

#include <string>
#include <string_view>

#include "ui/kit.h"

/// The picture that a player shows off with: their day in figures, framed around their flex.
namespace ShareCard {

/// As it stands now, over the whole parent.
Element* Build(Element* parent);

/// The words that go with the picture of a body of that form.
std::string Boast(int form);

/// Host and path alone.
std::string ShortLink(std::string_view url);

}  // namespace ShareCard
