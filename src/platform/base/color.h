#pragma once

namespace platform {

/// A colour with opacity, each channel 0–1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    /// From 0–255 channels.
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    /// Exactly `from` at 0 and `to` at 1.
    static constexpr Color Lerp(Color from, Color to, float t) {
        const float u = 1 - t;
        return {from.r * u + to.r * t, from.g * u + to.g * t, from.b * u + to.b * t,
                from.a * u + to.a * t};
    }
    friend constexpr bool operator==(Color, Color) = default;
};

}  // namespace platform
