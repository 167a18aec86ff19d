#pragma once

#include "utility/geometry/vector_extensions.h"

// For points of two or three dimensions.
namespace Corvane {
namespace BazzierUtility {

template <class V>
V CalculateQuadraticBezierPoint(float t, V p0, V p1, V p2) {
  return (1 - t) * (1 - t) * p0 + 2 * (1 - t) * t * p1 + t * t * p2;
}

template <class V>
V CalculateCubicBezierPoint(float t, V p0, V p1, V p2, V p3) {
  return (1 - t) * CalculateQuadraticBezierPoint(t, p0, p1, p2) +
         t * CalculateQuadraticBezierPoint(t, p1, p2, p3);
}

}  // namespace BazzierUtility

namespace ParabolisticUtility {

// y = a x² + b x + c
struct ParabolaCoefficients {
  float a, b, c;
};

// Not finite when two points share an x.
inline ParabolaCoefficients GetParabola(Vec2 p0, Vec2 p1, Vec2 p2) {
  const float slope = (p1.y - p0.y) / (p1.x - p0.x);
  const float a = ((p2.y - p1.y) / (p2.x - p1.x) - slope) / (p2.x - p0.x);
  const float b = slope - a * (p0.x + p1.x);
  return {a, b, p0.y - (a * p0.x + b) * p0.x};
}

inline float CalculateParabolisticPoint(float t, ParabolaCoefficients coefs) {
  return (coefs.a * t + coefs.b) * t + coefs.c;
}

// Rises `height` above the straight line half way.
template <class V>
V CalculateSimpleParabolisticPoint(V start, V end, float height, float t) {
  return VectorExtensions::WithDeltaY(Lerp(start, end, Clamp01(t)), 4 * height * t * (1 - t));
}

}  // namespace ParabolisticUtility
}  // namespace Corvane
