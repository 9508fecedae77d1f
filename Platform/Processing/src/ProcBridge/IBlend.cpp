#include "ProcBridge/IBlend.h"

namespace Orvane::Proc {

IBlend::IBlend() = default;
IBlend::IBlend(const IBlend& other)
    : IRefCountable(), IEffect(other), ITwoInputEffect(other), ITwoInputEffectVideo(other)
{
}
IBlend& IBlend::operator=(const IBlend& other)
{
    ITwoInputEffectVideo::operator=(other);
    return *this;
}
IBlend::~IBlend() = default;

} // namespace Orvane::Proc
