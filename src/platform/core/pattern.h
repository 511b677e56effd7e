#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

/// A regular expression over UTF-8, with look-behind and Unicode classes. Bytes that are not
/// UTF-8 match nothing.
class Pattern {
public:
    enum class Case { Exact, Ignore };

    /// Throws `std::invalid_argument` when the expression is malformed.
    explicit Pattern(std::string_view expression, Case letterCase = Case::Exact);

    /// An expression that matches just this text.
    static std::string Escape(std::string_view literal);

    bool MatchesWhole(std::string_view text) const;

    /// The text with each match, empty ones aside, replaced by what `replace` makes of it.
    std::string ReplaceAll(std::string_view text,
                           const std::function<std::string(std::string_view)>& replace) const;

private:
    std::shared_ptr<const void> code;
};
