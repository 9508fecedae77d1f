#pragma once

#include "Applications/PhotoCore/CoreSettings/SettingsPainterEffectsPackageWithBrush.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelSmooth.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

/// The settings of the package brush over the lasso selection: the package
/// brush's keys, then the smooth selection's, so the shared tool keys are
/// written twice with the same values.
class GLIMMORAPHOTOCORE_EXPORT SettingsPainterOneInputEffectLasso
    : public virtual SettingsPainterEffectsPackageWithBrush,
      public virtual SettingsPainterSelSmooth
{
public:
    /// "typePaintEffectsPackageLasso"
    static const std::string CLASS_ID;

    static boost::intrusive_ptr<SettingsPainterOneInputEffectLasso> Create();
    static boost::intrusive_ptr<ISettingsPainter> CreateBase();

    SettingsPainterOneInputEffectLasso(const SettingsPainterOneInputEffectLasso& other);
    SettingsPainterOneInputEffectLasso& operator=(const SettingsPainterOneInputEffectLasso& other);

    boost::intrusive_ptr<ISettingsPainter> Clone() const override;
    const std::string& GetClassId() const override;
    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;

protected:
    SettingsPainterOneInputEffectLasso();
    ~SettingsPainterOneInputEffectLasso() override;
};

} // namespace Orvane::PhotoCore
