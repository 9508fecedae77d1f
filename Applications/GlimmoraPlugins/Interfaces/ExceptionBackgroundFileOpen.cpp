#include "Applications/GlimmoraPlugins/Interfaces/ExceptionBackgroundFileOpen.h"

namespace Orvane::Glimmora {

ExceptionBackgroundFileOpen::ExceptionBackgroundFileOpen() = default;

ExceptionBackgroundFileOpen::ExceptionBackgroundFileOpen(const ExceptionBackgroundFileOpen& other) = default;

ExceptionBackgroundFileOpen::ExceptionBackgroundFileOpen(ExceptionBackgroundFileOpen&& other) noexcept = default;

ExceptionBackgroundFileOpen& ExceptionBackgroundFileOpen::operator=(const ExceptionBackgroundFileOpen& other)
{
    Exception::operator=(other);
    return *this;
}

ExceptionBackgroundFileOpen& ExceptionBackgroundFileOpen::operator=(ExceptionBackgroundFileOpen&& other) noexcept
{
    Exception::operator=(std::move(other));
    return *this;
}

ExceptionBackgroundFileOpen::~ExceptionBackgroundFileOpen() = default;

} // namespace Orvane::Glimmora
