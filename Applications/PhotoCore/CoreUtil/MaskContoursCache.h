#pragma once

#include "GlimmoraPhotoCoreExport.h"

#include "Applications/PhotoCore/CoreUtil/DrawerEventHandler.h"
#include "Applications/PhotoCore/Interfaces/IMaskContours.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <mutex>
#include <vector>

namespace Orvane::Proc {
class ICoreFactories;
class IDataVideo;
} // namespace Orvane::Proc

namespace Orvane::PhotoCore {
class IPhotoCoreDrawer;
}

namespace Orvane::PhotoCore::CoreUtil {

/// The outline of the current mask, kept while the mask's pixels (known by
/// the address of its first pixel) and the asked-for values stay the same,
/// and dropped when the core publishes a new frame. The cache holds on to the
/// mask it was made from, so that no new mask can take the same address while
/// the entry lives. Requests and the frame event may come from different
/// threads.
/// @code
/// CoreUtil::MaskContoursCache cache(factories, drawer);
/// undo->RegisterEventHandler(&cache);
/// boost::intrusive_ptr<IMaskContours> contours = cache.Get(mask, {255});
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT MaskContoursCache : public DrawerEventHandler
{
public:
    MaskContoursCache(const Proc::ICoreFactories* factories, IPhotoCoreDrawer* drawer);
    MaskContoursCache(const MaskContoursCache&) = delete;
    MaskContoursCache& operator=(const MaskContoursCache&) = delete;
    ~MaskContoursCache() override;

    boost::intrusive_ptr<IMaskContours> Get(const boost::intrusive_ptr<Proc::IDataVideo>& mask,
                                            const std::vector<uint8_t>& values);

protected:
    void OnFrame(const DrawerEventFrame& event) override;

private:
    const Proc::ICoreFactories* m_factories;
    IPhotoCoreDrawer* m_drawer;
    std::mutex m_mutex;
    boost::intrusive_ptr<IMaskContours> m_contours;
    std::vector<uint8_t> m_values;
    const uint8_t* m_key = nullptr;
    boost::intrusive_ptr<Proc::IDataVideo> m_mask;
};

} // namespace Orvane::PhotoCore::CoreUtil
