#pragma once

#include "Applications/PhotoCore/Helpers/ApplyEffectHelper.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore::Helpers {

/// For two-input effects whose second input is the selection: a missing
/// second frame becomes the current mask; without either the effect cannot
/// run (GENERAL_ERROR, a warning). A second frame given by the caller stays.
class GLIMMORAPHOTOCORE_EXPORT TwoInputEffectHelper : public ApplyEffectHelper
{
public:
    TwoInputEffectHelper(const Proc::ICoreFactories* factories, Core::PerformanceTimer& timer, const UndoPtr& undo,
                         HelperSettings::ApplySettings applyMode);

    void PrepareFrames(Frames& frames, boost::intrusive_ptr<const IEffectSettings> settings,
                       const SettingsCore& core) override;

protected:
    ~TwoInputEffectHelper() override;
};

} // namespace Orvane::PhotoCore::Helpers
