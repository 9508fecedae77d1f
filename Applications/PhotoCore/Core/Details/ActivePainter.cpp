#include "Applications/PhotoCore/Core/Details/ActivePainter.h"

#include "ProcBridge/IDataVideo.h"

#include <utility>

namespace Orvane::PhotoCore::Details {

ActivePainter::ActivePainter(std::unique_ptr<IPhotoCorePainter> painter) : m_painter(std::move(painter))
{
}

ActivePainter::~ActivePainter() = default;

std::unique_lock<std::recursive_mutex> ActivePainter::LockCalls()
{
    return std::unique_lock<std::recursive_mutex>(m_callMutex);
}

boost::intrusive_ptr<Proc::IDataVideo> ActivePainter::GetVideo(bool composed)
{
    if (m_ended)
        return nullptr;
    std::unique_lock<std::recursive_mutex> call(m_callMutex, std::try_to_lock);
    if (!call.owns_lock()) {
        std::lock_guard<std::mutex> lock(m_shownMutex);
        return m_shown[composed];
    }
    boost::intrusive_ptr<Proc::IDataVideo> frame = m_painter->GetVideo(composed);
    std::lock_guard<std::mutex> lock(m_shownMutex);
    m_shown[composed] = frame;
    return frame;
}

} // namespace Orvane::PhotoCore::Details
