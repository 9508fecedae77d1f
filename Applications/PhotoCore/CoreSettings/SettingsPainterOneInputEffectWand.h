#pragma once

#include "Applications/PhotoCore/CoreSettings/SettingsPainterEffectsPackageWithBrush.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelWand.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

/// The settings of the package brush over the magic wand: the package
/// brush's keys, then the smooth selection's; the wand values are not
/// stored.
class GLIMMORAPHOTOCORE_EXPORT SettingsPainterOneInputEffectWand
    : public virtual SettingsPainterEffectsPackageWithBrush,
      public virtual SettingsPainterSelWand
{
public:
    /// "typePaintEffectsPackageWand"
    static const std::string CLASS_ID;

    static boost::intrusive_ptr<SettingsPainterOneInputEffectWand> Create();
    static boost::intrusive_ptr<ISettingsPainter> CreateBase();

    SettingsPainterOneInputEffectWand(const SettingsPainterOneInputEffectWand& other);
    SettingsPainterOneInputEffectWand& operator=(const SettingsPainterOneInputEffectWand& other);

    boost::intrusive_ptr<ISettingsPainter> Clone() const override;
    const std::string& GetClassId() const override;
    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;

protected:
    SettingsPainterOneInputEffectWand();
    ~SettingsPainterOneInputEffectWand() override;
};

} // namespace Orvane::PhotoCore
