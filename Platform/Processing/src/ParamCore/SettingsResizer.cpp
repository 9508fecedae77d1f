#include "ParamCore/SettingsResizer.h"

#include <cmath>

namespace Orvane::Proc {

SettingsResizer::SettingsResizer() = default;
SettingsResizer::SettingsResizer(const SettingsResizer&) = default;
SettingsResizer& SettingsResizer::operator=(const SettingsResizer&) = default;
SettingsResizer::~SettingsResizer() = default;

bool SettingsResizer::operator==(const SettingsResizer& other) const
{
    return cropLeft == other.cropLeft && cropRight == other.cropRight && cropTop == other.cropTop
           && cropBottom == other.cropBottom && frameSizeMaxWidth == other.frameSizeMaxWidth
           && frameSizeMaxHeight == other.frameSizeMaxHeight && oddWidthAllowed == other.oddWidthAllowed
           && oddHeightAllowed == other.oddHeightAllowed && resizeMethod == other.resizeMethod
           && m_implName == other.m_implName && m_sizeMode == other.m_sizeMode && m_customMode == other.m_customMode
           && m_frameInfo == other.m_frameInfo && std::fabs(m_scaleFactor - other.m_scaleFactor) <= 1e-5
           && m_padColor == other.m_padColor;
}

void SettingsResizer::SetCustomMode(CustomModes mode, const Conf::FrameInfo& frame)
{
    m_customMode = mode;
    m_frameInfo = frame;
    m_sizeMode = SIZE_MODE_CUSTOM;
}

void SettingsResizer::SetCustomScale(double factor)
{
    m_scaleFactor = factor;
    m_sizeMode = SIZE_MODE_SCALE;
}

void SettingsResizer::SetPadColor(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha)
{
    m_padColor = Color(red, green, blue, alpha);
}

} // namespace Orvane::Proc
