#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IOneInputEffectVideo;

/// A new one-shot neural effect for SettingsEffectDeepNeuralPredictor: runs
/// the model once on the frame brought to the model's input size and stores
/// the output frame in its parameters (GetSettingsBase, GetResult); the
/// caller's frame stays as it was.
boost::intrusive_ptr<IOneInputEffectVideo> DeepNeuralPredictorCreator(const ICoreFactories* factories);

} // namespace Orvane::Proc
