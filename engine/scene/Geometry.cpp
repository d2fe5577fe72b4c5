/*
 * Computes rectangles, mappings of the plane and steps between points from the arguments alone,
 * keeping no state.
 */
#include "engine/scene/Geometry.h"

#include <numbers>

namespace engine {

// Rectangles that lie apart give a negative size, which IsEmpty reports: 0 to 2 and 5 to 8 give
// width -3.
Bounds Bounds::Intersection(const Bounds& other) const {
    return Between({std::max(x, other.x), std::max(y, other.y)},
                   {std::min(Max().x, other.Max().x), std::min(Max().y, other.Max().y)});
}

Bounds Bounds::Union(const Bounds& other) const {
    return Between({std::min(x, other.x), std::min(y, other.y)},
                   {std::max(Max().x, other.Max().x), std::max(Max().y, other.Max().y)});
}

Matrix Matrix::Of(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(Radians(degrees));
    const float sin = std::sin(Radians(degrees));
    return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
}

Matrix Matrix::operator*(const Matrix& inner) const {
    // The axes are directions, so they are mapped without the shift; only the inner origin is a
    // point and takes it.
    const Matrix linear{xAxis, yAxis, {}};
    return {linear * inner.xAxis, linear * inner.yAxis, *this * inner.origin};
}

Bounds Matrix::operator*(const Bounds& bounds) const {
    // Absolute values add up the reach of both half sides: a 2 by 2 square turned by 45 degrees
    // reaches about 1.41 each way.
    const Vec2 half = Vec2{std::abs(xAxis.x), std::abs(xAxis.y)} * std::abs(bounds.width / 2) +
                      Vec2{std::abs(yAxis.x), std::abs(yAxis.y)} * std::abs(bounds.height / 2);
    const Vec2 center = *this * bounds.Center();
    return Bounds::Between(center - half, center + half);
}

Matrix Matrix::Inverse() const {
    if (IsFlat()) return {{}, {}, {}};
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    Matrix inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // The inverse's own origin is still zero here, so this product applies only the inverted axes.
    inverse.origin = -(inverse * origin);
    return inverse;
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    const float distance = Distance(from, to);
    // The zero test comes first so that a negative step cannot lead to a division by zero.
    return distance == 0 || distance <= maxStep ? to : from + (to - from) / distance * maxStep;
}

float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

} // namespace engine
