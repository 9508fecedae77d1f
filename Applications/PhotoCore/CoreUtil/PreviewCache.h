#pragma once

#include "Applications/PhotoCore/CoreUtil/DrawerEventHandler.h"
#include "GlimmoraPhotoCoreExport.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <map>
#include <mutex>
#include <tuple>

namespace Orvane::Conf {
struct FrameInfo;
}

namespace Orvane::Core {
class PerformanceTimer;
}

namespace Orvane::Proc {
class ICoreFactories;
class IDataVideo;
} // namespace Orvane::Proc

namespace Orvane::PhotoCore {

class IPhotoCoreUndo;

namespace CoreUtil {

/// Resized copies of the frames and masks of undo steps, so that repeated
/// preview requests for a step do not resize its full frame again. An entry
/// belongs to a step and a target size: a preview made for one size is never
/// handed to a request for another. Every frame event of the undo engine
/// drops the entries of steps that may have changed. Previews are asked for
/// on the GUI thread while an operation's frame events arrive on its worker,
/// so every operation locks.
/// @code
/// CoreUtil::PreviewCache previews(factories, &timer, &m_undo);
/// undo->RegisterEventHandler(&previews);
/// boost::intrusive_ptr<Proc::IDataVideo> preview = previews.GetFramePreview(Conf::FrameInfo(320, 240), -1);
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT PreviewCache : public DrawerEventHandler
{
public:
    /// At most this many previews per map; one more empties the map.
    static constexpr size_t MAX_ENTRIES = 100;

    /// Nothing is owned; `undo` is read at every use, so the cache follows the
    /// undo engine its owner holds at the time.
    PreviewCache(const Proc::ICoreFactories* factories, Core::PerformanceTimer* timer,
                 const boost::intrusive_ptr<IPhotoCoreUndo>* undo);
    ~PreviewCache() override;
    PreviewCache(const PreviewCache&) = delete;
    PreviewCache& operator=(const PreviewCache&) = delete;

    /// A copy of the preview of the step's frame for the target size (step
    /// -1: the current step), made on the first request; null when the step
    /// has no frame (nothing is stored then, a later request tries again).
    boost::intrusive_ptr<Proc::IDataVideo> GetFramePreview(const Conf::FrameInfo& target, int step);
    /// The same for the step's selection mask.
    boost::intrusive_ptr<Proc::IDataVideo> GetMaskPreview(const Conf::FrameInfo& target, int step);
    /// A preview of the frame, not cached: resized so that it covers the
    /// target, the side that comes out short at least 16 pixels, with the
    /// target's pixel aspect. Null for a null frame.
    boost::intrusive_ptr<Proc::IDataVideo> MakePreview(const boost::intrusive_ptr<Proc::IDataVideo>& frame,
                                                       const Conf::FrameInfo& target) const;

protected:
    void OnFrame(const DrawerEventFrame& event) override;

private:
    /// Step index, target width, target height.
    typedef std::tuple<uint32_t, uint32_t, uint32_t> Key;
    typedef std::map<Key, boost::intrusive_ptr<Proc::IDataVideo>> Previews;

    boost::intrusive_ptr<Proc::IDataVideo> GetPreview(Previews& previews, const Conf::FrameInfo& target, int step,
                                                      bool mask);

    const Proc::ICoreFactories* const m_factories;
    Core::PerformanceTimer* const m_timer;
    const boost::intrusive_ptr<IPhotoCoreUndo>* const m_undo;
    std::mutex m_mutex;
    Previews m_framePreviews;
    Previews m_maskPreviews;
};

} // namespace CoreUtil

} // namespace Orvane::PhotoCore
