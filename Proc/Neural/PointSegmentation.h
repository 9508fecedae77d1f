#pragma once

#include "GlimmoraNeuralExport.h"

#include "ConfBridge/FrameInfo.h"

#include <boost/intrusive_ptr.hpp>

#include <memory>

namespace Orvane::Proc {

class ICoreFactories;
class IDataVideo;
struct SettingsEffectPointSegmentation;

namespace Neural {

class IDeepNeuralModel;

/// The mask of the object a user points at, on a model-sized frame: positive
/// and negative clicks, each drawn as a disc of radius 5, and the model's
/// previous output refine the mask one click at a time.
/// @code
/// PointSegmentation segmentation(factories);
/// SettingsEffectPointSegmentation request;
/// request.positivePoints.push_back({200, 180});
/// auto mask = segmentation.Process(frame512, request); // request.mask now holds the memory for the next click
/// @endcode
class GLIMMORANEURAL_EXPORT PointSegmentation
{
public:
    /// Loads the point-segmentation model through the factories' deep neural
    /// factory; its failures pass to the caller.
    explicit PointSegmentation(const ICoreFactories* coreFactories);
    PointSegmentation(const PointSegmentation& other);
    PointSegmentation& operator=(const PointSegmentation&) = delete;
    ~PointSegmentation();

    /// The model's frame: 512 x 512, 1:1.
    const Conf::FrameInfo& GetFrameInfo() const;

    /// A new 512 x 512 one-channel mask for a 512 x 512 RGB24 frame (other
    /// frames: std::invalid_argument), with the points in the frame's pixels.
    /// The model's new output replaces the record's mask only when the run
    /// succeeded; a mask of another size than the model's is not passed to
    /// the model, which then starts from an empty mask.
    boost::intrusive_ptr<IDataVideo> Process(const boost::intrusive_ptr<IDataVideo>& frame,
                                             SettingsEffectPointSegmentation& settings);

private:
    const ICoreFactories* m_coreFactories;
    std::shared_ptr<const IDeepNeuralModel> m_model;
    Conf::FrameInfo m_frameInfo;
};

} // namespace Neural
} // namespace Orvane::Proc
