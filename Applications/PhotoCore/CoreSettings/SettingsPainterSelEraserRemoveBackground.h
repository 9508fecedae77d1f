#pragma once

#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelCommonRemoveBackground.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

/// The background removal's eraser of marks.
class GLIMMORAPHOTOCORE_EXPORT SettingsPainterSelEraserRemoveBackground
    : public virtual SettingsPainterSelCommonRemoveBackground
{
public:
    /// "typePaintSelEraserBackground"
    static const std::string CLASS_ID;

    static boost::intrusive_ptr<SettingsPainterSelEraserRemoveBackground> Create();
    static boost::intrusive_ptr<ISettingsPainter> CreateBase();

    SettingsPainterSelEraserRemoveBackground(const SettingsPainterSelEraserRemoveBackground& other);
    SettingsPainterSelEraserRemoveBackground& operator=(const SettingsPainterSelEraserRemoveBackground& other);

    boost::intrusive_ptr<ISettingsPainter> Clone() const override;
    const std::string& GetClassId() const override;

protected:
    SettingsPainterSelEraserRemoveBackground();
    ~SettingsPainterSelEraserRemoveBackground() override;
};

} // namespace Orvane::PhotoCore
