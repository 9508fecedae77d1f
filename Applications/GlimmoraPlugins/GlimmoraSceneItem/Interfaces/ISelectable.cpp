#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/Interfaces/ISelectable.h"

namespace Orvane::Glimmora::GlimmoraSceneItem {

ISelectable::ISelectable() = default;
ISelectable::ISelectable(const ISelectable&) = default;
ISelectable& ISelectable::operator=(const ISelectable&) = default;
ISelectable::~ISelectable() = default;

} // namespace Orvane::Glimmora::GlimmoraSceneItem
