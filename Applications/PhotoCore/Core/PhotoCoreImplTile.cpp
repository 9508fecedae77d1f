#include "Applications/PhotoCore/Core/Details/TileGrid.h"
#include "Applications/PhotoCore/Core/PhotoCoreImpl.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/TileSettings.h"

namespace Orvane::PhotoCore {

bool PhotoCoreImpl::ProcessEffectTile(const boost::intrusive_ptr<IEffectSettings>& effect, SettingsCore& state,
                                      Frames& frames, ProcessEffectSettings& process)
{
    // Every effect of the grid goes through the dispatcher, so a cell may
    // hold any effect, a tile or a background removal included.
    return Details::TileGrid::Apply(m_factories, dynamic_cast<const TileSettings&>(*effect), frames,
                                    [&](Details::TileGrid::EffectList::const_iterator nested, Frames& list) {
                                        return ApplyOneEffect(nested, state, list, process);
                                    });
}

} // namespace Orvane::PhotoCore
