#include "Proc/Effects/Interfaces/IEffectVideoIO.h"

namespace Orvane::Proc {

IEffectVideoIO::IEffectVideoIO() = default;

IEffectVideoIO::IEffectVideoIO(const IEffectVideoIO& other)
    : IRefCountable(), IEffect(other), IOneInputEffect(other), IOneInputEffectVideo(other)
{
}

IEffectVideoIO::IEffectVideoIO(IEffectVideoIO&& other) noexcept
    : IRefCountable(), IEffect(other), IOneInputEffect(other), IOneInputEffectVideo(other)
{
}

IEffectVideoIO& IEffectVideoIO::operator=(const IEffectVideoIO& other)
{
    IOneInputEffectVideo::operator=(other);
    return *this;
}

IEffectVideoIO& IEffectVideoIO::operator=(IEffectVideoIO&& other) noexcept
{
    IOneInputEffectVideo::operator=(other);
    return *this;
}

IEffectVideoIO::~IEffectVideoIO() = default;

} // namespace Orvane::Proc
