#pragma once

#include "Applications/PhotoCore/CoreSettings/SettingsPainterEffectsPackageWithBrush.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelSmooth.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

/// The settings of the package brush over the rectangle selection: the package
/// brush's keys, then the smooth selection's, so the shared tool keys are
/// written twice with the same values.
/// The radius rounds the corners, in percent of half the shorter side; no
/// limit is applied.
class GLIMMORAPHOTOCORE_EXPORT SettingsPainterOneInputEffectRectangle
    : public virtual SettingsPainterEffectsPackageWithBrush,
      public virtual SettingsPainterSelSmooth
{
public:
    /// "typePaintEffectsPackageRectangle"
    static const std::string CLASS_ID;

    static boost::intrusive_ptr<SettingsPainterOneInputEffectRectangle> Create();
    static boost::intrusive_ptr<ISettingsPainter> CreateBase();

    SettingsPainterOneInputEffectRectangle(const SettingsPainterOneInputEffectRectangle& other);
    SettingsPainterOneInputEffectRectangle& operator=(const SettingsPainterOneInputEffectRectangle& other);

    /// "Radius"
    static const std::string RADIUS;

    int GetRadius() const;
    void SetRadius(int radius);

    boost::intrusive_ptr<ISettingsPainter> Clone() const override;
    const std::string& GetClassId() const override;
    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;

protected:
    SettingsPainterOneInputEffectRectangle();
    ~SettingsPainterOneInputEffectRectangle() override;

private:
    int m_radius = 0;
};

} // namespace Orvane::PhotoCore
