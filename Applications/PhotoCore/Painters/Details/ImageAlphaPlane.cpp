#include "Applications/PhotoCore/Painters/Details/ImageAlphaPlane.h"

#include "Applications/PhotoCore/Core/RunEffectWithSettings.h"
#include "ConfBridge/PixFmtDescription.h"
#include "ParamCore/SettingsEffectAlphaExtractor.h"
#include "ProcBridge/IDataVideo.h"

namespace Orvane::PhotoCore::Painters::Details {

boost::intrusive_ptr<Proc::IDataVideo> ImageAlphaPlane(const Proc::ICoreFactories* factories,
                                                       const boost::intrusive_ptr<Proc::IDataVideo>& image)
{
    if (!image)
        return nullptr;
    const Proc::PixFmtDescription* description = Proc::PixFmtDescription::Find(image->GetPixFmt());
    if (!description || !description->HasAlpha())
        return nullptr;
    boost::intrusive_ptr<Proc::IDataVideo> alpha = image->Copy(Proc::IDataVideo::COPY_MODE_SHARED);
    RunEffectWithSettings(factories, Proc::SettingsEffectAlphaExtractor(), alpha, nullptr);
    return alpha;
}

} // namespace Orvane::PhotoCore::Painters::Details
