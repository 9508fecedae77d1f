#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/IntToIntMapping.h"

#include <cstdint>
#include <cstdlib>

namespace Orvane::Glimmora {

namespace {

int MappingDirection(int start, int end)
{
    return end > start ? 1 : -1;
}

int MappingLookup(const std::vector<int>& table, int origin, int direction, int value)
{
    // In 64 bits: the distance between two ints does not fit in one.
    const int64_t index = (static_cast<int64_t>(value) - origin) * direction;
    if (index <= 0)
        return table.front();
    if (index >= static_cast<int64_t>(table.size()))
        return table.back();
    return table[static_cast<size_t>(index)];
}

} // namespace

IntToIntMapping::IntToIntMapping(int firstStart, int firstEnd, int secondStart, int secondEnd)
    : m_firstOrigin(firstStart),
      m_secondOrigin(secondStart),
      m_firstDirection(MappingDirection(firstStart, firstEnd)),
      m_secondDirection(MappingDirection(secondStart, secondEnd))
{
    const int64_t firstLength = std::llabs(static_cast<int64_t>(firstEnd) - firstStart);
    const int64_t secondLength = std::llabs(static_cast<int64_t>(secondEnd) - secondStart);
    const bool firstIsLong = firstLength > secondLength;
    const int64_t longStart = firstIsLong ? firstStart : secondStart;
    const int64_t longEnd = firstIsLong ? firstEnd : secondEnd;
    const int64_t longLength = firstIsLong ? firstLength : secondLength;
    const int64_t longDirection = firstIsLong ? m_firstDirection : m_secondDirection;
    const int64_t shortStart = firstIsLong ? secondStart : firstStart;
    const int64_t shortEnd = firstIsLong ? secondEnd : firstEnd;
    const int64_t shortLength = firstIsLong ? secondLength : firstLength;

    std::vector<int> longTable(static_cast<size_t>(longLength) + 1);
    std::vector<int> shortTable(static_cast<size_t>(shortLength) + 1, 0);
    longTable.front() = static_cast<int>(shortStart);
    longTable.back() = static_cast<int>(shortEnd);
    // The product of a step and a range length is formed in 64 bits: in 32 it
    // overflows once the two lengths multiply past 2^31.
    for (int64_t k = 1; k < longLength; ++k) {
        const int64_t shortValue = shortStart + k * (shortEnd - shortStart) / longLength;
        longTable[static_cast<size_t>(k)] = static_cast<int>(shortValue);
        shortTable[static_cast<size_t>(std::llabs(shortValue - shortStart))] =
            static_cast<int>(longStart + k * longDirection);
    }
    shortTable.front() = static_cast<int>(longStart);
    shortTable.back() = static_cast<int>(longEnd);

    m_forward = firstIsLong ? std::move(longTable) : std::move(shortTable);
    m_backward = firstIsLong ? std::move(shortTable) : std::move(longTable);
}

int IntToIntMapping::GetForward(int value) const
{
    return MappingLookup(m_forward, m_firstOrigin, m_firstDirection, value);
}

int IntToIntMapping::GetBackward(int value) const
{
    return MappingLookup(m_backward, m_secondOrigin, m_secondDirection, value);
}

} // namespace Orvane::Glimmora
