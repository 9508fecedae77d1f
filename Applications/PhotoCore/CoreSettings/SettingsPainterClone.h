#pragma once

#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelBrushNonIndexed.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

/// The settings of the clone stamp: the offset from the painted point to the
/// point whose pixels are copied; the painter decides unit and sign.
class GLIMMORAPHOTOCORE_EXPORT SettingsPainterClone : public virtual SettingsPainterSelBrushNonIndexed
{
public:
    /// "typePaintPaintClone"
    static const std::string CLASS_ID;

    static boost::intrusive_ptr<SettingsPainterClone> Create();
    static boost::intrusive_ptr<ISettingsPainter> CreateBase();

    SettingsPainterClone(const SettingsPainterClone& other);
    SettingsPainterClone& operator=(const SettingsPainterClone& other);

    int GetOffsetX() const;
    void SetOffsetX(int offset);
    int GetOffsetY() const;
    void SetOffsetY(int offset);

    boost::intrusive_ptr<ISettingsPainter> Clone() const override;
    const std::string& GetClassId() const override;
    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;

protected:
    SettingsPainterClone();
    ~SettingsPainterClone() override;

private:
    int m_offsetX = 0;
    int m_offsetY = 0;
};

} // namespace Orvane::PhotoCore
