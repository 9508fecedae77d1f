#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IOneInputEffectVideo;

/// A new face recognition for SettingsEffectFaceRecognition: finds the face
/// inside the settings' rectangle with the face detector and leaves the
/// recognition trainer's descriptor of the first face found in the settings
/// (empty when none is found). The frame is not changed.
boost::intrusive_ptr<IOneInputEffectVideo> FaceRecognitionCreator(const ICoreFactories* factories);

} // namespace Orvane::Proc
