#pragma once

#include "Applications/PhotoCore/CoreSettings/SettingsPainter.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

/// The base of the background removal's brushes: the boundary smoothing the
/// tool copies in when a stroke starts; no range is imposed on it.
class GLIMMORAPHOTOCORE_EXPORT SettingsPainterSelCommonRemoveBackground : public virtual SettingsPainter
{
public:
    SettingsPainterSelCommonRemoveBackground(const SettingsPainterSelCommonRemoveBackground& other);
    SettingsPainterSelCommonRemoveBackground& operator=(const SettingsPainterSelCommonRemoveBackground& other);

    int GetSmoothBoundary() const;
    void SetSmoothBoundary(int smoothBoundary);

    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;

protected:
    SettingsPainterSelCommonRemoveBackground();
    ~SettingsPainterSelCommonRemoveBackground() override;

private:
    int m_smoothBoundary = 0;
};

} // namespace Orvane::PhotoCore
