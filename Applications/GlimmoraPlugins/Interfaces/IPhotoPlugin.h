#pragma once

#include "Applications/GlimmoraPlugins/Interfaces/PhotoPluginItem.h"
#include "GlimmoraPluginsIntExport.h"
#include "XylPointer/IRefCountable.h"

#include <boost/intrusive_ptr.hpp>

#include <vector>

namespace Orvane::Glimmora {

/// One loaded tool plug-in. The concrete class lives in the plug-in's module
/// and counts its own references; the module stays loaded while it lives.
/// @code
/// class TextPlugin : public IPhotoPlugin {
///     XYL_IMPLEMENT_REFCOUNTING(m_refCount)
/// public:
///     explicit TextPlugin(std::vector<PhotoPluginItem> const& items) : IPhotoPlugin(items) {}
/// private:
///     RefCountImpl m_refCount;
/// };
/// @endcode
class GLIMMORAPLUGINSINT_EXPORT IPhotoPlugin : public virtual IRefCountable
{
public:
    IPhotoPlugin(const IPhotoPlugin& other);
    IPhotoPlugin& operator=(const IPhotoPlugin& other);

    const std::vector<PhotoPluginItem>& GetPluginItems() const;

protected:
    explicit IPhotoPlugin(const std::vector<PhotoPluginItem>& items);
    ~IPhotoPlugin() override;

private:
    std::vector<PhotoPluginItem> m_items;
};

} // namespace Orvane::Glimmora
