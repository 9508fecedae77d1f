#include "Applications/GlimmoraPlugins/Interfaces/IToolTip.h"

#include "Applications/GlimmoraPlugins/Interfaces/IToolTipProvider.h"

namespace Orvane::Glimmora {

IToolTip::Init::Init(std::shared_ptr<IToolTipProvider> provider) : provider(std::move(provider))
{
}

IToolTip::IToolTip() = default;

IToolTip::IToolTip(const IToolTip& other) = default;

IToolTip& IToolTip::operator=(const IToolTip& other) = default;

IToolTip::~IToolTip() = default;

} // namespace Orvane::Glimmora
