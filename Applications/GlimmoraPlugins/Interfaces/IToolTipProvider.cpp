#include "Applications/GlimmoraPlugins/Interfaces/IToolTipProvider.h"

namespace Orvane::Glimmora {

IToolTipProvider::IToolTipProvider() = default;

IToolTipProvider::IToolTipProvider(const IToolTipProvider& other) = default;

IToolTipProvider& IToolTipProvider::operator=(const IToolTipProvider& other) = default;

IToolTipProvider::~IToolTipProvider() = default;

QString IToolTipProvider::GetAnimationPath() const
{
    return QString();
}

IToolTipProvider::Link IToolTipProvider::GetLearnMoreUrl() const
{
    return Link();
}

IToolTipProvider::ShowType IToolTipProvider::GetShowType()
{
    return OncePerRun;
}

std::function<void()> IToolTipProvider::GetOnClickHandler()
{
    return [] {};
}

} // namespace Orvane::Glimmora
