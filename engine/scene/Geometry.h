#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

/// A point or a size. The origin is at the bottom left and y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    bool operator==(const Vec2&) const = default;
    Vec2 operator-() const { return {-x, -y}; }
    Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    Vec2& operator*=(float factor) { return *this = *this * factor; }

    float SquaredLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SquaredLength()); }
};

/// An upright rectangle, given by its lower left corner and its size.
struct Bounds {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Bounds Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    bool operator==(const Bounds&) const = default;
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return Min() + Size() / 2; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool Contains(Vec2 point) const {
        return point.x >= x && point.y >= y && point.x <= x + width && point.y <= y + height;
    }
    /// Empty when the two do not meet.
    Bounds Intersection(const Bounds& other) const;
    Bounds Union(const Bounds& other) const;
};

/// Widths along the four sides of a rectangle.
struct Margins {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

/// Red, green, blue and opacity, each from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    bool operator==(const Color&) const = default;
    Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

/// A mapping of the plane: where the two axes and the origin go.
struct Matrix {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    static Matrix Of(Vec2 position, float degrees, Vec2 scale);

    Vec2 operator*(Vec2 point) const { return xAxis * point.x + yAxis * point.y + origin; }
    Matrix operator*(const Matrix& inner) const;
    /// The smallest upright rectangle around the mapped one.
    Bounds operator*(const Bounds& bounds) const;
    /// A mapping that flattens the plane has no inverse; the result then sends everything to the origin.
    Matrix Inverse() const;
    bool IsFlat() const { return xAxis.x * yAxis.y == xAxis.y * yAxis.x; }
    Vec2 Scale() const { return {xAxis.Length(), yAxis.Length()}; }
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

/// The share `t` of the way from one value to the other; `t` is limited to 0..1.
template <class T>
T Lerp(T from, T to, float t) {
    return from + (to - from) * Clamp01(t);
}

inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

/// One step of at most `maxStep`, landing exactly on the target when it is that near.
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);

float Radians(float degrees);

} // namespace engine
