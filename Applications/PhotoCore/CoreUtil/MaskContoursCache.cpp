#include "Applications/PhotoCore/CoreUtil/MaskContoursCache.h"

#include "Applications/PhotoCore/CoreUtil/MaskContours.h"
#include "ProcBridge/IDataVideo.h"

namespace Orvane::PhotoCore::CoreUtil {

MaskContoursCache::MaskContoursCache(const Proc::ICoreFactories* factories, IPhotoCoreDrawer* drawer)
    : m_factories(factories), m_drawer(drawer)
{
}

MaskContoursCache::~MaskContoursCache() = default;

boost::intrusive_ptr<IMaskContours> MaskContoursCache::Get(const boost::intrusive_ptr<Proc::IDataVideo>& mask,
                                                           const std::vector<uint8_t>& values)
{
    const uint8_t* key = mask->GetReadOnlyPlane(0).GetData();
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_contours && key == m_key && values == m_values)
        return m_contours;
    // The search runs under the lock: a frame event meanwhile must not find
    // the old entry half replaced.
    m_contours = MaskContours::Create(m_factories, m_drawer, mask, values);
    m_values = values;
    m_key = key;
    m_mask = mask;
    return m_contours;
}

void MaskContoursCache::OnFrame(const DrawerEventFrame& /*event*/)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_contours.reset();
    m_key = nullptr;
    m_mask.reset();
}

} // namespace Orvane::PhotoCore::CoreUtil
