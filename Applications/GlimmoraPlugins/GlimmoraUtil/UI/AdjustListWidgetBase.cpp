#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/AdjustListWidgetBase.h"

#include "Applications/GlimmoraPlugins/Interfaces/IWorkspaceController.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectsPackageWithBrushSettings.h"

namespace Orvane::Glimmora {

AdjustListWidgetBase::AdjustListWidgetBase(const std::string& packageName, const std::string& statisticsName)
    : m_packageName(packageName), m_statisticsName(statisticsName)
{
}

AdjustListWidgetBase::AdjustListWidgetBase(const AdjustListWidgetBase& other)
    : IWorkspaceUser(other),
      Core::EventHandlerList<PhotoCore::IStatisticsEventHandler, Core::SyncExecutePolicy>(other),
      m_packageName(other.m_packageName),
      m_beforeEffectApply(other.m_beforeEffectApply),
      m_effectApplied(other.m_effectApplied),
      m_statisticsName(other.m_statisticsName)
{
}

AdjustListWidgetBase::AdjustListWidgetBase(AdjustListWidgetBase&& other)
    : IWorkspaceUser(other),
      Core::EventHandlerList<PhotoCore::IStatisticsEventHandler, Core::SyncExecutePolicy>(other),
      m_packageName(std::move(other.m_packageName)),
      m_beforeEffectApply(std::move(other.m_beforeEffectApply)),
      m_effectApplied(other.m_effectApplied),
      m_statisticsName(std::move(other.m_statisticsName))
{
}

AdjustListWidgetBase::~AdjustListWidgetBase() = default;

std::string AdjustListWidgetBase::GetPackageName() const
{
    return m_packageName;
}

void AdjustListWidgetBase::SetBeforeEffectApply(std::function<void()> callback)
{
    m_beforeEffectApply = std::move(callback);
}

void AdjustListWidgetBase::SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller)
{
    IWorkspaceUser::SetWorkspaceController(controller);
    if (std::shared_ptr<IWorkspaceController> alive = GetWorkspaceController(false))
        RegisterEventHandler(alive->GetStatisticsEventHandler());
}

void AdjustListWidgetBase::BeforeEffectApplied()
{
    m_beforeEffectApply();
}

bool AdjustListWidgetBase::IsEffectApplied() const
{
    return m_effectApplied;
}

void AdjustListWidgetBase::SetEffectApplyed(bool applied)
{
    m_effectApplied = applied;
}

void AdjustListWidgetBase::ResetEffectApplyed()
{
    m_effectApplied = false;
}

PhotoCore::EffectsSettings AdjustListWidgetBase::GetEffectSettings(
    const std::vector<boost::intrusive_ptr<const PhotoCore::IEffectSettings>>& effects, bool waitApply,
    unsigned int backgroundFrameIndex) const
{
    PhotoCore::SettingsEffectMaskBlender blender;
    blender.SetBackgroundEffects(effects);
    blender.SetUseExternalMask(true);
    blender.SetSwapFramesIfMaskFound(true);
    blender.SetBackgroundFrameIndex(backgroundFrameIndex);
    PhotoCore::EffectsSettings settings(
        PhotoCore::EffectSettingsImpl<PhotoCore::SettingsEffectMaskBlender,
                                      PhotoCore::EffectsPackageWithBrushSettings>::Create(blender));
    settings.SetWaitApply(waitApply);
    settings.PackageSettings().SetPackageName(m_packageName);
    return settings;
}

void AdjustListWidgetBase::SendStatistics()
{
    const std::map<std::string, std::string> parameters = GetStatisticParameters();
    const std::string name = m_statisticsName + PhotoCore::IStatisticsEventHandler::SUFFIX_APPLIED;
    NotifyAll([&](PhotoCore::IStatisticsEventHandler* handler) { handler->TrackOnceEventString(name, parameters); });
}

} // namespace Orvane::Glimmora
