#include "Proc/Effects/EffectsPhoto/Details/MaskedLayer.h"

#include "ConfBridge/PixFmtDescription.h"

namespace Orvane::Proc::Details {

void AttachMask(const boost::intrusive_ptr<ITwoInputEffectVideo>& alphaInserter,
                boost::intrusive_ptr<IDataVideo>& layer, const boost::intrusive_ptr<IDataVideo>& mask,
                const boost::intrusive_ptr<IDataVideo>& chromaWeights)
{
    const PixFmtDescription* description = PixFmtDescription::Find(layer->GetPixFmt());
    if (description && description->HasAlpha()) {
        // The blender draws the layer through its alpha and then through any
        // attached weights: attaching the mask as well would weigh each pixel
        // by the mask twice.
        alphaInserter->Process(layer, mask);
        return;
    }
    // The blender reads the weights right after the format's own planes.
    const uint32_t planes = description ? description->GetPlanesCount() : GetPlanesCount(layer);
    layer->SetPlane(planes, boost::intrusive_ptr<const IDataVideo>(mask)->GetReadOnlyPlane(0));
    layer->SetPlane(planes + 1, boost::intrusive_ptr<const IDataVideo>(chromaWeights)->GetReadOnlyPlane(0));
}

} // namespace Orvane::Proc::Details
