#include "Proc/Effects/Interfaces/EffectsPhotoException.h"

namespace Orvane::Proc {

EffectsPhotoException::EffectsPhotoException() = default;

EffectsPhotoException::EffectsPhotoException(EffectsPhotoError code)
{
    *this << EffectsPhotoErrorInfo(code);
}

// The boost::exception part shares its error-info container between copies.
EffectsPhotoException::EffectsPhotoException(const EffectsPhotoException& other)
    : std::exception(other), boost::exception(other), Exception(other)
{
}

EffectsPhotoException::EffectsPhotoException(EffectsPhotoException&& other) noexcept
    : std::exception(other), boost::exception(other), Exception(std::move(other))
{
}

EffectsPhotoException& EffectsPhotoException::operator=(const EffectsPhotoException& other)
{
    Exception::operator=(other);
    return *this;
}

EffectsPhotoException& EffectsPhotoException::operator=(EffectsPhotoException&& other) noexcept
{
    Exception::operator=(std::move(other));
    return *this;
}

EffectsPhotoException::~EffectsPhotoException() = default;

} // namespace Orvane::Proc
