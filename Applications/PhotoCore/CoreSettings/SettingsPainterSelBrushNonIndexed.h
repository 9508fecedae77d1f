#pragma once

#include "Applications/PhotoCore/CoreSettings/SettingsPainter.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

/// The base of the painter settings that paint with a brush opacity, in
/// percent; any value is kept as given, the painter decides how to apply it.
class GLIMMORAPHOTOCORE_EXPORT SettingsPainterSelBrushNonIndexed : public virtual SettingsPainter
{
public:
    SettingsPainterSelBrushNonIndexed(const SettingsPainterSelBrushNonIndexed& other);
    SettingsPainterSelBrushNonIndexed& operator=(const SettingsPainterSelBrushNonIndexed& other);

    int GetOpacityPct() const;
    void SetOpacityPct(int opacity);

    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;

protected:
    SettingsPainterSelBrushNonIndexed();
    ~SettingsPainterSelBrushNonIndexed() override;

private:
    int m_opacityPct = 100;
};

} // namespace Orvane::PhotoCore
