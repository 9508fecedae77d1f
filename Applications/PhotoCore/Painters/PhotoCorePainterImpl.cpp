#include "Applications/PhotoCore/Painters/PhotoCorePainterImpl.h"

#include "Applications/PhotoCore/Core/Const.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreDrawer.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndo.h"
#include "Applications/PhotoCore/Interfaces/ISettingsPainter.h"
#include "ProcBridge/IDataVideo.h"
#include "XylException/Exception.h"
#include "XylProperty/Statistics.h"

#include <boost/throw_exception.hpp>

#include <stdexcept>

namespace Orvane::PhotoCore::Painters {

namespace {

[[noreturn]] void ThrowPainterNotImplemented(const boost::source_location& location)
{
    boost::throw_exception(std::runtime_error("not implemented\n" + GetCallStack()), location);
}

StatisticSettings PainterStatisticSettings(const IPhotoCorePainter::Initializer& initializer)
{
    if (initializer.settings && *initializer.settings)
        return (*initializer.settings)->GetStatisticSettings();
    return StatisticSettings();
}

} // namespace

PhotoCorePainterImpl::PhotoCorePainterImpl(const Initializer& initializer)
    : m_factories(initializer.factories),
      m_drawer(initializer.drawer ? *initializer.drawer : nullptr),
      m_undo(initializer.undo ? *initializer.undo : nullptr),
      m_statistic(PainterStatisticSettings(initializer)),
      m_currentFrame(m_undo ? m_undo->GetStepFrame(Const::NO_VALUE) : nullptr)
{
}

PhotoCorePainterImpl::~PhotoCorePainterImpl() = default;

void PhotoCorePainterImpl::Start(int, int)
{
}

IPhotoCorePainter::PaintPatch PhotoCorePainterImpl::PaintXY(int, int)
{
    ThrowPainterNotImplemented(BOOST_CURRENT_LOCATION);
}

void PhotoCorePainterImpl::ApplyEffects(const EffectsSettings&, FrameCallback, bool)
{
}

void PhotoCorePainterImpl::InvertSelection()
{
    m_finished = true;
}

void PhotoCorePainterImpl::ClearSelection()
{
}

void PhotoCorePainterImpl::Commit(bool)
{
}

bool PhotoCorePainterImpl::UsesBlendSource(int, int, int) const
{
    return false;
}

boost::intrusive_ptr<Proc::IDataVideo> PhotoCorePainterImpl::GetVideo(bool) const
{
    ThrowPainterNotImplemented(BOOST_CURRENT_LOCATION);
}

Core::Property PhotoCorePainterImpl::GetStatistic() const
{
    Core::Property statistic = Core::MakeStatistics("Orvane::PhotoCore::Painters::PhotoCorePainterImpl::GetStatistic",
                                                    m_totalTime.load(), m_callCount.load());
    statistic.SetChild("Painting time", static_cast<double>(m_paintingTime.load()) / 1e6);
    statistic.SetChild("Painted count", static_cast<int64_t>(m_paintedCount.load()));
    statistic.SetChild("Patching time", static_cast<double>(m_patchingTime.load()) / 1e6);
    statistic.SetChild("Patched count", static_cast<int64_t>(m_patchedCount.load()));
    return statistic;
}

const StatisticSettings& PhotoCorePainterImpl::GetStatisticSettings() const
{
    return m_statistic;
}

boost::intrusive_ptr<Proc::IDataVideo> PhotoCorePainterImpl::GetInitialMask(bool fresh) const
{
    if (!fresh) {
        const boost::intrusive_ptr<Proc::IDataVideo> stored = m_undo->GetStepMask(Const::NO_VALUE);
        if (stored)
            return stored->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
    }
    return m_drawer->CreateBlackFrame();
}

void PhotoCorePainterImpl::CountPainted()
{
    ++m_callCount;
    ++m_paintedCount;
}

void PhotoCorePainterImpl::CountPatched()
{
    ++m_callCount;
    ++m_patchedCount;
}

} // namespace Orvane::PhotoCore::Painters
