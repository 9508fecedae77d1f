#include "Applications/GlimmoraPlugins/Interfaces/IPhotoPlugin.h"

namespace Orvane::Glimmora {

IPhotoPlugin::IPhotoPlugin(const std::vector<PhotoPluginItem>& items) : m_items(items)
{
}

IPhotoPlugin::IPhotoPlugin(const IPhotoPlugin& other) = default;

IPhotoPlugin& IPhotoPlugin::operator=(const IPhotoPlugin& other) = default;

IPhotoPlugin::~IPhotoPlugin() = default;

const std::vector<PhotoPluginItem>& IPhotoPlugin::GetPluginItems() const
{
    return m_items;
}

} // namespace Orvane::Glimmora
