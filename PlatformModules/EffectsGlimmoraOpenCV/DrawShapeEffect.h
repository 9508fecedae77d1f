#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IOneInputEffectVideo;

/// Shape drawing (SettingsEffectDrawShape): an ellipse of the settings' width
/// and height as semi-axes around the centre, turned by the angle, between
/// the start and end angles (degrees, clockwise in the picture, as the
/// picture's y axis points down). Type 0 fills that elliptic sector; other
/// types draw its arc with the thickness. The colour lands in the caller's
/// pixels in the frame's byte order (a grey frame takes its luma).
boost::intrusive_ptr<IOneInputEffectVideo> CreateDrawShapeEffect(const ICoreFactories* factories);

} // namespace Orvane::Proc
