#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IOneInputEffectVideo;

/// Remapping (SettingsEffectRemapping): every pixel (x, y) of the result
/// shows the input at the position the settings' function gives for (x, y),
/// sampled bilinearly; positions outside the picture take its nearest edge.
/// The function is called once per pixel during Process, row by row. A new
/// frame of the input's format; packed formats are worked on as they are,
/// others through a packed format. Without a function the picture is copied.
boost::intrusive_ptr<IOneInputEffectVideo> CreateRemappingEffect(const ICoreFactories* factories);

} // namespace Orvane::Proc
