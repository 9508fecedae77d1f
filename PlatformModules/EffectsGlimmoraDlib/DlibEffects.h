#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IOneInputEffectVideo;

/// Face detection (SettingsEffectFaceDetection): leaves the faces of the frame
/// in its settings, strongest first, each with its 68 landmarks and the box
/// they were found in; the frame is not changed. The model
/// "FaceDetectionDLib" comes from the core factories' neural factory on the
/// first frame; a model that is not installed fails with its
/// Proc::Neural::NeuralException.
boost::intrusive_ptr<IOneInputEffectVideo> CreateFaceDetectionEffect(const ICoreFactories* factories);

/// Face recognition trainer (SettingsEffectFaceRecognitionTrainer): leaves in
/// its settings the descriptor of the settings' face in the frame: 128
/// values, the same face's descriptors near each other, faces of different
/// people more than 0.6 apart. The model "FaceRecognitionDLib" comes as the
/// detector's does.
boost::intrusive_ptr<IOneInputEffectVideo> CreateFaceRecognitionTrainerEffect(const ICoreFactories* factories);

} // namespace Orvane::Proc
