#include "Proc/Settings/Blur/SettingsEffectBlurRadial.h"

#include "Proc/Settings/Family/FamilyComparison.h"

#include "XylException/Exception.h"

#include <boost/throw_exception.hpp>

#include <stdexcept>

namespace Orvane::Proc {

SettingsEffectBlurRadial::SettingsEffectBlurRadial() = default;
SettingsEffectBlurRadial::SettingsEffectBlurRadial(const SettingsEffectBlurRadial& other) = default;
SettingsEffectBlurRadial::~SettingsEffectBlurRadial() = default;
SettingsEffectBlurRadial& SettingsEffectBlurRadial::operator=(const SettingsEffectBlurRadial& other) = default;

bool SettingsEffectBlurRadial::IsEmpty() const
{
    if (m_mode == Mode::Trace)
        return m_trace.empty();
    return FamilyComparison::IsZero(m_strength);
}

bool SettingsEffectBlurRadial::operator==(const SettingsEffectBlurRadial& other) const
{
    if (m_mode != other.m_mode)
        return false;
    switch (m_mode) {
    case Mode::Zoom:
        return FamilyComparison::IsEqual(m_x, other.m_x) && FamilyComparison::IsEqual(m_y, other.m_y)
               && FamilyComparison::IsEqual(m_strength, other.m_strength)
               && FamilyComparison::IsEqual(m_angle, other.m_angle);
    case Mode::Linear:
        return FamilyComparison::IsEqual(m_strength, other.m_strength)
               && FamilyComparison::IsEqual(m_angle, other.m_angle);
    case Mode::Trace:
        return m_trace == other.m_trace;
    }
    // The message stays plain: callers match it; the call stack rides along as
    // error info.
    boost::throw_exception(boost::enable_error_info(std::logic_error("Unknown mode")) << TagCallStack(GetCallStack()));
}

void SettingsEffectBlurRadial::SetSteps(const std::vector<TraceItem>& steps)
{
    m_trace = steps;
}

SettingsEffectBlurRadial& SettingsEffectBlurRadial::AddStep(const TraceItem& step)
{
    m_trace.push_back(step);
    return *this;
}

SettingsEffectBlurRadial& SettingsEffectBlurRadial::AddStep(int32_t x, int32_t y)
{
    m_trace.emplace_back(x, y);
    return *this;
}

} // namespace Orvane::Proc
