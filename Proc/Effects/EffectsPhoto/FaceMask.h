#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IOneInputEffectVideo;

/// A new face mask for SettingsEffectFaceMask: replaces the frame by a
/// one-byte mask of its size, black but for the regions the mode's bits
/// select: 8 the face found by segmentation around a labelled hint (face
/// polygon, elliptic head shapes, eyes and mouth left out), 1 the eyes, 2 the
/// lips, 4 the mouth opening; optionally blurred. Without a complete face in
/// the settings the face detector finds one; none found fails with
/// Proc::EffectException "Faces not found!".
boost::intrusive_ptr<IOneInputEffectVideo> FaceMaskCreator(const ICoreFactories* factories);

} // namespace Orvane::Proc
