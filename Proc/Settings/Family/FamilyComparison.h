#pragma once

#include <map>
#include <type_traits>
#include <utility>
#include <vector>

namespace Orvane::Proc::FamilyComparison {

/// The comparison rules shared by the parameter classes' operator== and
/// IsEqualTo: floating values match within an absolute tolerance of 1e-5 (both
/// ends included), everything else compares exactly; vectors, maps and pairs
/// compare element by element with these same rules.
///
/// @code
/// bool SettingsEffectSepia::operator==(const SettingsEffectSepia& other) const
/// {
///     return FamilyComparison::IsEqual(m_strength, other.m_strength)   // double
///         && m_color == other.m_color                                  // exact
///         && FamilyComparison::IsEqual(m_weights, other.m_weights);    // vector<double>
/// }
/// bool SettingsEffectFaceThinning::IsEmpty() const { return FamilyComparison::IsZero(m_strength); }
/// @endcode

constexpr double kDoubleTolerance = 1e-5;
constexpr float kFloatTolerance = 1e-5f;

/// a <= b + 1e-5 and a >= b - 1e-5.
inline bool IsEqual(double a, double b)
{
    return a <= b + kDoubleTolerance && a >= b - kDoubleTolerance;
}

/// The same test in single precision.
inline bool IsEqual(float a, float b)
{
    return a <= b + kFloatTolerance && a >= b - kFloatTolerance;
}

/// True when the value lies within 1e-5 of 0 (both ends included).
inline bool IsZero(double value)
{
    return IsEqual(value, 0.0);
}

inline bool IsZero(float value)
{
    return IsEqual(value, 0.0f);
}

// Declarations first, so that the container templates below find every overload
// for their elements (fundamental types bring no associated namespace).
template <class T>
std::enable_if_t<!std::is_floating_point_v<T>, bool> IsEqual(const T& a, const T& b);
template <class T, class A>
bool IsEqual(const std::vector<T, A>& a, const std::vector<T, A>& b);
template <class K, class V, class C, class A>
bool IsEqual(const std::map<K, V, C, A>& a, const std::map<K, V, C, A>& b);
template <class F, class S>
bool IsEqual(const std::pair<F, S>& a, const std::pair<F, S>& b);

/// Exact comparison of anything else (integers, enumerations, booleans, strings,
/// colours, points, nested parameter objects through their operator==).
template <class T>
std::enable_if_t<!std::is_floating_point_v<T>, bool> IsEqual(const T& a, const T& b)
{
    return a == b;
}

/// Same length and equal element by element, in order.
template <class T, class A>
bool IsEqual(const std::vector<T, A>& a, const std::vector<T, A>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!IsEqual(a[i], b[i]))
            return false;
    }
    return true;
}

/// Same size, equal keys and equal values, in key order.
template <class K, class V, class C, class A>
bool IsEqual(const std::map<K, V, C, A>& a, const std::map<K, V, C, A>& b)
{
    if (a.size() != b.size())
        return false;
    for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
        if (!IsEqual(ia->first, ib->first) || !IsEqual(ia->second, ib->second))
            return false;
    }
    return true;
}

template <class F, class S>
bool IsEqual(const std::pair<F, S>& a, const std::pair<F, S>& b)
{
    return IsEqual(a.first, b.first) && IsEqual(a.second, b.second);
}

} // namespace Orvane::Proc::FamilyComparison
