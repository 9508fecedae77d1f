#pragma once

#include "Applications/GlimmoraPlugins/GlimmoraUtil/DrawingTools/EventHandlerUI.h"
#include "Applications/PhotoCore/Interfaces/IStatisticsEventHandler.h"
#include "GlimmoraUtilExport.h"

namespace Orvane::Glimmora {

/// A statistics handler callable from any thread: each call copies its
/// arguments and runs the matching Internal operation later on the GUI
/// thread, also when it was made there.
class GLIMMORAUTIL_EXPORT StatisticsEventHandlerUI : public virtual EventHandlerUI<PhotoCore::IStatisticsEventHandler>,
                                                     public virtual PhotoCore::IStatisticsEventHandler
{
public:
    StatisticsEventHandlerUI();
    StatisticsEventHandlerUI(const StatisticsEventHandlerUI& other) = delete;
    ~StatisticsEventHandlerUI() override;

    void TrackEventString(const std::string& name, const PhotoCore::ParamListString& parameters) override;
    void TrackOnceEventString(const std::string& name, const PhotoCore::ParamListString& parameters) override;
    void ResetCache() override;

protected:
    virtual void TrackEventStringInternal(const std::string& name, const PhotoCore::ParamListString& parameters) = 0;
    virtual void TrackOnceEventStringInternal(const std::string& name,
                                              const PhotoCore::ParamListString& parameters) = 0;
    virtual void ResetCacheInternal() = 0;
};

} // namespace Orvane::Glimmora
