#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IOneInputEffectVideo;

/// Contrast-limited adaptive histogram equalisation (SettingsEffectCLAHE):
/// the luma, equalised over an 8 x 8 grid of tiles with the settings' clip
/// limit, into a new frame. Grey frames and planar YUV are worked on as they
/// are (only the luma plane changes); other formats through planar YUV.
boost::intrusive_ptr<IOneInputEffectVideo> CreateCLAHEEffect(const ICoreFactories* factories);

} // namespace Orvane::Proc
