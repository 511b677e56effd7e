#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

/// A line of the history or the report file: the local time and these fields, parted by " | ".
/// Players type some of them, so bars and line breaks inside a field are replaced.
std::string StampedLine(std::initializer_list<std::string_view> fields);
