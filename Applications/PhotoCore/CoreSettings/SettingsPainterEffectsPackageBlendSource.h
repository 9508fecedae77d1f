#pragma once

#include "Applications/PhotoCore/CoreSettings/SettingsPainterEffectsPackage.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

/// An effects-package brush that also chooses the source its result is
/// blended from and how the mask is used; both are codes of the blend-source
/// and edge-remove painters, stored as given.
class GLIMMORAPHOTOCORE_EXPORT SettingsPainterEffectsPackageBlendSource : public virtual SettingsPainterEffectsPackage
{
public:
    /// "typePaintEffectsPackageBlendSource"
    static const std::string CLASS_ID;

    static boost::intrusive_ptr<SettingsPainterEffectsPackageBlendSource> Create();
    static boost::intrusive_ptr<ISettingsPainter> CreateBase();

    SettingsPainterEffectsPackageBlendSource(const SettingsPainterEffectsPackageBlendSource& other);
    SettingsPainterEffectsPackageBlendSource& operator=(const SettingsPainterEffectsPackageBlendSource& other);

    enum MaskMode : int32_t
    {
    };

    MaskMode GetMaskMode() const;
    void SetMaskMode(MaskMode mode);
    int GetBlendSource() const;
    void SetBlendSource(int source);

    boost::intrusive_ptr<ISettingsPainter> Clone() const override;
    const std::string& GetClassId() const override;
    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;

protected:
    SettingsPainterEffectsPackageBlendSource();
    ~SettingsPainterEffectsPackageBlendSource() override;

private:
    MaskMode m_maskMode = MaskMode(0);
    int m_blendSource = 0;
};

} // namespace Orvane::PhotoCore
