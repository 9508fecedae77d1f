#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IOneInputEffectVideo;

/// A new fragment-wise neural effect for SettingsEffectDeepNeuralFragmentor:
/// runs an image-to-image model of a fixed input size over a frame of any
/// size, fragment by fragment, and stitches the results back into a frame of
/// the input's size in the model's pixel format.
boost::intrusive_ptr<IOneInputEffectVideo> DeepNeuralFragmentorCreator(const ICoreFactories* factories);

} // namespace Orvane::Proc
