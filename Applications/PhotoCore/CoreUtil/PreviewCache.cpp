#include "Applications/PhotoCore/CoreUtil/PreviewCache.h"

#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndo.h"
#include "ConfBridge/FrameInfo.h"
#include "ConfBridge/ImplNames.h"
#include "ParamCore/SettingsResizer.h"
#include "ProcBridge/ICoreFactories.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IOneInputEffectVideo.h"

#include <limits>

namespace Orvane::PhotoCore::CoreUtil {

namespace {

/// A side below this is not shrunk further: its preview would show nothing.
constexpr uint32_t MIN_SIDE = 16;
/// Asks the resizer to follow the other side's proportion.
constexpr uint32_t FOLLOWS = 0xFFFFFFFFu;

} // namespace

PreviewCache::PreviewCache(const Proc::ICoreFactories* factories, Core::PerformanceTimer* timer,
                           const boost::intrusive_ptr<IPhotoCoreUndo>* undo)
    : m_factories(factories), m_timer(timer), m_undo(undo)
{
}

PreviewCache::~PreviewCache() = default;

boost::intrusive_ptr<Proc::IDataVideo> PreviewCache::GetFramePreview(const Conf::FrameInfo& target, int step)
{
    return GetPreview(m_framePreviews, target, step, false);
}

boost::intrusive_ptr<Proc::IDataVideo> PreviewCache::GetMaskPreview(const Conf::FrameInfo& target, int step)
{
    return GetPreview(m_maskPreviews, target, step, true);
}

boost::intrusive_ptr<Proc::IDataVideo> PreviewCache::GetPreview(Previews& previews, const Conf::FrameInfo& target,
                                                                int step, bool mask)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    IPhotoCoreUndo& undo = **m_undo;
    const uint32_t index = step == -1 ? undo.GetCurrentStep() : static_cast<uint32_t>(step);
    const Key key(index, target.width, target.height);
    auto found = previews.find(key);
    if (found == previews.end()) {
        if (previews.size() > MAX_ENTRIES)
            previews.clear();
        const boost::intrusive_ptr<Proc::IDataVideo> source = mask ? undo.GetStepMask(index) : undo.GetStepFrame(index);
        boost::intrusive_ptr<Proc::IDataVideo> preview = MakePreview(source, target);
        if (!preview)
            return nullptr;
        found = previews.emplace(key, std::move(preview)).first;
    }
    // The caller may change what it gets; the stored preview stays as made.
    return found->second->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
}

boost::intrusive_ptr<Proc::IDataVideo> PreviewCache::MakePreview(const boost::intrusive_ptr<Proc::IDataVideo>& frame,
                                                                 const Conf::FrameInfo& target) const
{
    if (!frame)
        return nullptr;
    boost::intrusive_ptr<Proc::IDataVideo> preview = frame->Copy(Proc::IDataVideo::COPY_MODE_SHARED);
    const Conf::FrameInfo source = preview->GetFrameInfo();
    // The preview covers the target: the side that is relatively longer
    // follows the other.
    uint32_t width = target.width;
    uint32_t height = target.height;
    if (uint64_t(source.width) * target.height > uint64_t(source.height) * target.width) {
        width = FOLLOWS;
        if (source.height < MIN_SIDE)
            height = MIN_SIDE;
    } else {
        height = FOLLOWS;
        if (source.width < MIN_SIDE)
            width = MIN_SIDE;
    }
    Proc::SettingsResizer resizer;
    resizer.oddWidthAllowed = true;
    resizer.oddHeightAllowed = true;
    resizer.resizeMethod = Proc::SettingsResizer::RESIZE_METHOD_BILINEAR;
    resizer.SetCustomMode(Proc::SettingsResizer::CUSTOM_MODE_FIT,
                          Conf::FrameInfo(width, height, target.aspectX, target.aspectY));
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect =
        m_factories->GetEffectFactory()->CreateOneInputEffect(Proc::SettingsResizer::CLASS_ID,
                                                              Proc::ImplNames::DEFAULT);
    effect->SetSettings(resizer);
    effect->Process(preview);
    return preview;
}

void PreviewCache::OnFrame(const DrawerEventFrame&)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!*m_undo)
        return;
    const uint64_t count = (*m_undo)->GetStepCount();
    const uint32_t current = (*m_undo)->GetCurrentStep();
    // While the newest step is current, its frame may just have changed.
    const uint64_t firstStale = count > 0 && current == count - 1 ? count - 1 : count;
    if (firstStale > std::numeric_limits<uint32_t>::max())
        return;
    for (Previews* previews : {&m_framePreviews, &m_maskPreviews})
        previews->erase(previews->lower_bound(Key(static_cast<uint32_t>(firstStale), 0, 0)), previews->end());
}

} // namespace Orvane::PhotoCore::CoreUtil
