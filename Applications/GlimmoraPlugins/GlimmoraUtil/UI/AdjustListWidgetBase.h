#pragma once

#include "App/AppContext/EventHandlerList.h"
#include "Applications/GlimmoraPlugins/Interfaces/IWorkspaceUser.h"
#include "Applications/PhotoCore/Interfaces/IStatisticsEventHandler.h"
#include "GlimmoraUtilExport.h"

#include <boost/intrusive_ptr.hpp>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Orvane::PhotoCore {
class EffectsSettings;
class IEffectSettings;
} // namespace Orvane::PhotoCore

namespace Orvane::Glimmora {

/// The non-visual half of a control of the adjust tool's list: a control
/// class derives from a Qt widget and from this base. Each control applies
/// its adjustment as an effects package of its own name, through the painted
/// mask; the base builds those settings, remembers whether the current value
/// has been applied, runs the tool's before-apply callback and reports one
/// "<statistics name>_APPLIED" usage event per application to the statistics
/// handlers of the controllers it has been given.
/// @code
/// class ExposureSlider : public AbstractSliderWidget, public AdjustListWidgetBase {
///     void CommitEffect(bool) override {
///         BeforeEffectApplied();
///         drawer->ApplyEffect(GetEffectSettings({exposure}, false, 0));
///         SetEffectApplyed(true);
///         SendStatistics();
///     }
/// };
/// @endcode
class GLIMMORAUTIL_EXPORT AdjustListWidgetBase
    : public virtual IWorkspaceUser,
      public virtual Core::EventHandlerList<PhotoCore::IStatisticsEventHandler, Core::SyncExecutePolicy>
{
public:
    AdjustListWidgetBase(const std::string& packageName, const std::string& statisticsName);
    AdjustListWidgetBase(const AdjustListWidgetBase& other);
    AdjustListWidgetBase(AdjustListWidgetBase&& other);
    ~AdjustListWidgetBase() override;

    /// Resynchronises the control from the image's current effects: its own
    /// package, or a reset.
    virtual void UpdateFromSettings(const PhotoCore::EffectsSettings& settings) = 0;
    /// Applies a changed, not yet applied value.
    virtual void CommitEffect(bool apply) = 0;
    /// The parameters of the usage event.
    virtual std::map<std::string, std::string> GetStatisticParameters() = 0;

    std::string GetPackageName() const;
    void SetBeforeEffectApply(std::function<void()> callback);
    /// Also registers the controller's statistics handler (once per handler;
    /// never unregistered, since it lives as long as the program).
    void SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller) override;

protected:
    /// Throws std::bad_function_call when no callback was set.
    void BeforeEffectApplied();
    bool IsEffectApplied() const;
    void SetEffectApplyed(bool applied);
    void ResetEffectApplyed();

    /// The effects in a mask blender (background list, external mask, frames
    /// swapped when a mask is found, the given background frame), as one
    /// effect under this control's package name.
    PhotoCore::EffectsSettings
    GetEffectSettings(const std::vector<boost::intrusive_ptr<const PhotoCore::IEffectSettings>>& effects,
                      bool waitApply, unsigned int backgroundFrameIndex) const;
    void SendStatistics();

private:
    std::string m_packageName;
    std::function<void()> m_beforeEffectApply;
    bool m_effectApplied = false;
    std::string m_statisticsName;
};

} // namespace Orvane::Glimmora
