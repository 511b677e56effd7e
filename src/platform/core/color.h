/*
 * Holds a colour in two forms, floats for arithmetic and bytes for texels, and converts between
 * them. Parsed text passes through bytes on its way to floats, at run time or, through the
 * literal, during compilation. Multiplying does not clamp, so a brightened channel may exceed 1
 * until Bytes cuts it back.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/math.h"

/// One texel.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    constexpr bool operator==(const Color32&) const = default;
};

/// An sRGB colour with straight alpha, each channel 0..1.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    static const Color White, Black, Clear;

    static constexpr Color From(Color32 c) {
        return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
    }

    /// Reads "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
    static constexpr std::optional<Color> Parse(std::string_view text);

    constexpr Color32 Bytes() const {
        const auto byte = [](float v) {
            // Adding 0.5 before the cast rounds to nearest: 0.5 gives 127.5, then 128. The clamp
            // keeps the value within what a byte can hold.
            return static_cast<std::uint8_t>(Clamp01(v) * 255 + 0.5f);  // NOLINT: never negative
        };
        return {byte(r), byte(g), byte(b), byte(a)};
    }

    /// "RRGGBB", without a hash sign.
    std::string HexDigits() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    /// Brighter or darker, with the same alpha.
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a}; }
    constexpr auto operator<=>(const Color&) const = default;
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};

constexpr Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

constexpr std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    const std::size_t size = text.size();
    if (size != 3 && size != 4 && size != 6 && size != 8) return std::nullopt;

    // Both cases of a letter lie 16 apart, so the position modulo 16 is the digit's value: 'A' at
    // 26 gives 10.
    constexpr std::string_view Digits = "0123456789abcdef0123456789ABCDEF";
    const std::size_t width = size < 6 ? 1 : 2;
    // Alpha starts opaque for the forms that leave it out.
    std::uint8_t channels[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i * width < size; ++i) {
        const std::size_t high = Digits.find(text[i * width]);
        // With one digit per channel this reads the same digit again, so "#f80" means "#ff8800".
        const std::size_t low = Digits.find(text[i * width + width - 1]);
        if (high == Digits.npos || low == Digits.npos) return std::nullopt;
        channels[i] = static_cast<std::uint8_t>(high % 16 * 16 + low % 16);
    }
    return From({channels[0], channels[1], channels[2], channels[3]});
}

/// A colour that the compiler checks: `"#ff7a1a"_rgb`.
consteval Color operator""_rgb(const char* text, std::size_t size) {
    // On malformed text value() would throw, which constant evaluation forbids, so a bad literal
    // fails to compile.
    return Color::Parse({text, size}).value();
}
