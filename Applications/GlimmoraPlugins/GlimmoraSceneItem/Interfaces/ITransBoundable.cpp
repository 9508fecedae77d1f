#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/Interfaces/ITransBoundable.h"

namespace Orvane::Glimmora::GlimmoraSceneItem {

ITransBoundable::ITransBoundable() = default;
ITransBoundable::ITransBoundable(const ITransBoundable&) = default;
ITransBoundable& ITransBoundable::operator=(const ITransBoundable&) = default;
ITransBoundable::~ITransBoundable() = default;

} // namespace Orvane::Glimmora::GlimmoraSceneItem
