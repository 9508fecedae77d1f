#pragma once

#include "GlimmoraDeepNeuralModel/TensorDescriptor.h"
#include "ParamCore/Point.h"
#include "Proc/Settings/Face/Face.h"

#include <opencv2/core.hpp>

#include <array>
#include <vector>

namespace Orvane::Proc::Neural {
class IDeepNeuralModel;
}

namespace Orvane::Proc::Dlib {

/// A face box found by the detector, in picture pixels, with its score and
/// the tilt of the line between the eyes (radians, clockwise on the picture).
struct FaceBox
{
    cv::Rect2f box;
    float score = 0.0f;
    float tilt = 0.0f;
};

/// The faces of a picture through the two networks of the detection model:
/// BlazeFace on the picture fitted into 256 x 256, then the 68 landmarks
/// of each face on a grey crop around it.
class FaceLandmarkNetworks
{
public:
    /// The model's main network is the detector; its extra network
    /// "landmarks" the landmark network. std::runtime_error when the model
    /// lacks it.
    explicit FaceLandmarkNetworks(const Neural::IDeepNeuralModel& model);

    /// Boxes of the faces in a colour picture of the channel order, strongest
    /// first; overlapping detections are blended by their scores.
    std::vector<FaceBox> Detect(const cv::Mat& picture, Neural::ChannelOrder order) const;
    /// The crop the landmark network sees for a detected face: taller than
    /// the detector's square and centred a little higher, as the landmark
    /// network was trained on upright face boxes from forehead to chin, and
    /// turned with the face.
    static cv::RotatedRect LandmarkCrop(const FaceBox& face);
    /// The 68 points of the face in the crop of a colour picture, in picture
    /// pixels.
    std::vector<cv::Point2f> Landmarks(const cv::Mat& picture, Neural::ChannelOrder order,
                                       const cv::RotatedRect& crop) const;

    /// The face of 68 points (iBUG order): outline 0-16, eyebrows 17-21 and
    /// 22-26, nose 27-30 and 31-35, eyes 36-41 and 42-47 (corners at their
    /// points 0 and 3), lips 48-59 and 60-67, no pupils; the frame points are
    /// the corners of the crop's upright box, a tenth of its size further out.
    static Face MakeFace(const std::vector<cv::Point2f>& points, const cv::RotatedRect& crop);

private:
    const Neural::IDeepNeuralModel& m_detector;
    const Neural::IDeepNeuralModel& m_landmarks;
};

/// The recognition network on a face aligned by its landmarks.
class FaceDescriptorNetwork
{
public:
    /// Scale of the unit descriptor: between two faces of different people
    /// unit descriptors lie about 1.1 to 1.5 apart, a face and its mirror
    /// image under 0.6; scaled by 0.6, the organiser's distance 0.6 between
    /// descriptors (unit distance 1, cosine 0.5) separates them.
    static constexpr float DESCRIPTOR_SCALE = 0.6f;
    /// Values of the descriptor: the network's 512 reduced by means of fours.
    static constexpr size_t DESCRIPTOR_SIZE = 128;

    explicit FaceDescriptorNetwork(const Neural::IDeepNeuralModel& model) : m_model(model) {}

    /// The 112 x 112 face of an RGB picture whose eye centres, nose tip and
    /// mouth corners best fit the network's reference positions (a
    /// similarity: no shear, no mirror); empty when the face has too few
    /// points.
    static cv::Mat AlignedFace(const cv::Mat& picture, const Face& face);
    /// The descriptor of an aligned face of the channel order.
    std::vector<float> Describe(const cv::Mat& aligned, Neural::ChannelOrder order) const;

private:
    const Neural::IDeepNeuralModel& m_model;
};

} // namespace Orvane::Proc::Dlib
