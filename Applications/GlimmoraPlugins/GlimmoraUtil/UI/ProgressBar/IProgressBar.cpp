#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ProgressBar/IProgressBar.h"

namespace Orvane::Glimmora {

void IProgressBar::Close()
{
}

void IProgressBar::SetInfiniteProgress(bool)
{
}

IProgressBar::~IProgressBar() = default;

} // namespace Orvane::Glimmora
