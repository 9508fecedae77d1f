#pragma once

#include "Applications/PhotoCore/CoreSettings/SettingsPainterEffectsPackageBlendSource.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

/// The settings of the edge-remove painter: a blend-source package brush
/// whose mask mode starts at 1; stored exactly as the blend-source brush.
class GLIMMORAPHOTOCORE_EXPORT SettingsPainterEdgeRemove : public virtual SettingsPainterEffectsPackageBlendSource
{
public:
    /// "typePaintEdgeRemove"
    static const std::string CLASS_ID;

    static boost::intrusive_ptr<SettingsPainterEdgeRemove> Create();
    static boost::intrusive_ptr<ISettingsPainter> CreateBase();

    SettingsPainterEdgeRemove(const SettingsPainterEdgeRemove& other);
    SettingsPainterEdgeRemove& operator=(const SettingsPainterEdgeRemove& other);

    boost::intrusive_ptr<ISettingsPainter> Clone() const override;
    const std::string& GetClassId() const override;

protected:
    SettingsPainterEdgeRemove();
    ~SettingsPainterEdgeRemove() override;
};

} // namespace Orvane::PhotoCore
