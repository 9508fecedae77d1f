#include "PlatformModules/EffectsGlimmoraDlib/FaceLandmarkNetworks.h"

#include "GlimmoraDeepNeuralModel/IDeepNeuralModel.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Orvane::Proc::Dlib {

namespace {

using Neural::IDeepNeuralModel;

constexpr int kDetectorSide = 256;
constexpr float kScoreThreshold = 0.5f;
constexpr float kBlendOverlap = 0.3f;
constexpr int kLandmarkSide = 64;
constexpr int kPoints = 68;
constexpr int kFaceSide = 112;
/// The face's frame around the landmark crop, as a share of its size.
constexpr float kFrameMargin = 0.1f;

/// The recognition network's reference positions of the eye centres, the
/// nose tip and the mouth corners in its 112 x 112 face.
const cv::Point2f kReference[5] = {
    {38.2946f, 51.6963f}, {73.5318f, 51.5014f}, {56.0252f, 71.7366f}, {41.5493f, 92.3655f}, {70.7299f, 92.2041f}};

/// Runs a network on a packed picture and gives back its first `outputs`
/// outputs' values.
std::vector<std::vector<float>> Run(const IDeepNeuralModel& model, const cv::Mat& picture, Neural::ChannelOrder order,
                                    int outputs)
{
    IDeepNeuralModel::Bindings bindings;
    IDeepNeuralModel::InputBinding input;
    input.descriptor.index = 0;
    input.descriptor.channelOrder = order;
    input.width = picture.cols;
    input.height = picture.rows;
    input.channels = picture.channels();
    const cv::Mat packed = picture.isContinuous() ? picture : picture.clone();
    input.pixels.assign(packed.data, packed.data + packed.total() * packed.elemSize());
    bindings.inputs.push_back(std::move(input));
    for (int i = 0; i < outputs; ++i) {
        IDeepNeuralModel::OutputBinding output;
        output.descriptor.index = i;
        bindings.outputs.push_back(output);
    }
    model.Run(bindings);
    std::vector<std::vector<float>> values;
    for (const IDeepNeuralModel::OutputBinding& output : bindings.outputs)
        values.emplace_back(output.span.begin(), output.span.end());
    return values;
}

float Overlap(const cv::Rect2f& a, const cv::Rect2f& b)
{
    const float inner = (a & b).area();
    const float outer = a.area() + b.area() - inner;
    return outer > 0.0f ? inner / outer : 0.0f;
}

float Sigmoid(float x)
{
    return 1.0f / (1.0f + std::exp(-x));
}

} // namespace

FaceLandmarkNetworks::FaceLandmarkNetworks(const IDeepNeuralModel& model)
    : m_detector(model), m_landmarks([&]() -> const IDeepNeuralModel& {
          const IDeepNeuralModel* landmarks = model.GetNetwork("landmarks");
          if (landmarks == nullptr)
              throw std::runtime_error("The face detection model holds no landmark network");
          return *landmarks;
      }())
{
}

std::vector<FaceBox> FaceLandmarkNetworks::Detect(const cv::Mat& picture, Neural::ChannelOrder order) const
{
    if (picture.empty())
        return {};
    // The picture keeps its proportions, top left in a black square.
    const float scale = float(kDetectorSide) / float(std::max(picture.cols, picture.rows));
    const cv::Size fitted(std::max(1, int(std::lround(picture.cols * scale))),
                          std::max(1, int(std::lround(picture.rows * scale))));
    cv::Mat square = cv::Mat::zeros(kDetectorSide, kDetectorSide, CV_8UC3);
    // Averaging a whole photo down costs more than the network; every other
    // pixel of it, averaged by twos, keeps the faces as clear at this size.
    cv::Mat reduced = picture;
    if (picture.cols > 4 * fitted.width)
        cv::resize(picture, reduced, fitted * 2, 0, 0, cv::INTER_NEAREST);
    cv::resize(reduced, square(cv::Rect(0, 0, fitted.width, fitted.height)), fitted, 0, 0, cv::INTER_AREA);
    const std::vector<std::vector<float>> values = Run(m_detector, square, order, 4);

    // Two anchor grids: 16 x 16 cells of 2 anchors, 8 x 8 of 6; per anchor a
    // score, and the box centre and size and six key points (16 values)
    // relative to the cell's centre in input pixels.
    std::vector<FaceBox> candidates;
    const float toPicture = float(kDetectorSide) / scale;
    for (int layer = 0; layer < 2; ++layer) {
        const int cells = layer == 0 ? 16 : 8;
        const int anchors = layer == 0 ? 2 : 6;
        const std::vector<float>& scores = values[size_t(layer)];
        const std::vector<float>& boxes = values[size_t(layer) + 2];
        const size_t count = size_t(cells) * cells * anchors;
        if (scores.size() < count || boxes.size() < count * 16)
            throw std::runtime_error("The face detector gave too few values");
        for (size_t i = 0; i < count; ++i) {
            const float score = Sigmoid(scores[i]);
            if (!(score >= kScoreThreshold))
                continue;
            const size_t cell = i / size_t(anchors);
            const float column = (float(cell % size_t(cells)) + 0.5f) / float(cells);
            const float row = (float(cell / size_t(cells)) + 0.5f) / float(cells);
            const float* box = &boxes[i * 16];
            const float cx = column + box[0] / kDetectorSide;
            const float cy = row + box[1] / kDetectorSide;
            const float w = box[2] / kDetectorSide;
            const float h = box[3] / kDetectorSide;
            if (!(w > 0.0f) || !(h > 0.0f))
                continue;
            // Key points 0 and 1 are the eyes, the picture's left one first.
            const float tilt = std::atan2(box[7] - box[5], box[6] - box[4]);
            candidates.push_back(
                {cv::Rect2f((cx - w / 2) * toPicture, (cy - h / 2) * toPicture, w * toPicture, h * toPicture), score,
                 tilt});
        }
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const FaceBox& a, const FaceBox& b) { return a.score > b.score; });
    // Each strongest remaining box takes the boxes that overlap it, blended
    // by their scores: steadier than keeping the strongest alone.
    std::vector<FaceBox> faces;
    std::vector<bool> taken(candidates.size(), false);
    for (size_t i = 0; i < candidates.size(); ++i) {
        if (taken[i])
            continue;
        float weight = 0.0f;
        cv::Vec4f sum(0, 0, 0, 0);
        cv::Vec2f direction(0, 0);
        for (size_t j = i; j < candidates.size(); ++j) {
            if (taken[j] || Overlap(candidates[i].box, candidates[j].box) <= kBlendOverlap)
                continue;
            taken[j] = true;
            const cv::Rect2f& b = candidates[j].box;
            sum += cv::Vec4f(b.x, b.y, b.width, b.height) * candidates[j].score;
            direction += cv::Vec2f(std::cos(candidates[j].tilt), std::sin(candidates[j].tilt)) * candidates[j].score;
            weight += candidates[j].score;
        }
        faces.push_back({cv::Rect2f(sum[0] / weight, sum[1] / weight, sum[2] / weight, sum[3] / weight),
                         candidates[i].score, std::atan2(direction[1], direction[0])});
    }
    return faces;
}

cv::RotatedRect FaceLandmarkNetworks::LandmarkCrop(const FaceBox& face)
{
    // Measured against the boxes of the detector the landmark network was
    // published with, on the test photos; the shift up goes along the face.
    const cv::Rect2f& box = face.box;
    const float up = 0.11f * box.height;
    const cv::Point2f centre(box.x + box.width / 2 + up * std::sin(face.tilt),
                             box.y + box.height / 2 - up * std::cos(face.tilt));
    return cv::RotatedRect(centre, cv::Size2f(0.92f * box.width, 1.32f * box.height), face.tilt * float(180.0 / M_PI));
}

std::vector<cv::Point2f> FaceLandmarkNetworks::Landmarks(const cv::Mat& picture, Neural::ChannelOrder order,
                                                         const cv::RotatedRect& crop) const
{
    if (!(crop.size.width > 0.0f) || !(crop.size.height > 0.0f))
        return {};
    // The crop turned upright and stretched to 64 x 64 (parts beyond the
    // picture repeat its edge), made grey only then: the photo is large.
    const double angle = crop.angle * M_PI / 180.0;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double sx = kLandmarkSide / crop.size.width;
    const double sy = kLandmarkSide / crop.size.height;
    const double half = kLandmarkSide / 2.0;
    const cv::Matx23d toPatch(sx * c, sx * s, half - sx * (c * crop.center.x + s * crop.center.y), -sy * s, sy * c,
                              half - sy * (-s * crop.center.x + c * crop.center.y));
    cv::Mat colour;
    cv::warpAffine(picture, colour, toPatch, cv::Size(kLandmarkSide, kLandmarkSide), cv::INTER_AREA,
                   cv::BORDER_REPLICATE);
    cv::Mat patch;
    cv::cvtColor(colour, patch, order == Neural::ChannelOrder::Rgb ? cv::COLOR_RGB2GRAY : cv::COLOR_BGR2GRAY);
    const std::vector<float> values = Run(m_landmarks, patch, order, 1).front();
    if (values.size() < 2 * kPoints)
        throw std::runtime_error("The landmark network gave too few values");
    std::vector<cv::Point2f> points;
    points.reserve(kPoints);
    for (int i = 0; i < kPoints; ++i) {
        const double u = (values[2 * i] - 0.5) * crop.size.width;
        const double v = (values[2 * i + 1] - 0.5) * crop.size.height;
        points.emplace_back(float(crop.center.x + c * u - s * v), float(crop.center.y + s * u + c * v));
    }
    return points;
}

Face FaceLandmarkNetworks::MakeFace(const std::vector<cv::Point2f>& points, const cv::RotatedRect& turned)
{
    const cv::Rect2f crop = turned.boundingRect2f();
    auto part = [&](int first, int last) {
        Face::Points contour;
        for (int i = first; i <= last && i < int(points.size()); ++i)
            contour.emplace_back(int(std::lround(points[size_t(i)].x)), int(std::lround(points[size_t(i)].y)));
        return Face::FaceItemBase(contour);
    };
    // The crop is about the face's own extent; the jaw line and the chin may
    // reach a little beyond it.
    const float marginX = kFrameMargin * crop.width;
    const float marginY = kFrameMargin * crop.height;
    const Face::FramePoints frame(
        Face::Point(int(std::floor(crop.x - marginX)), int(std::floor(crop.y - marginY))),
        Face::Point(int(std::ceil(crop.x + crop.width + marginX)), int(std::ceil(crop.y + crop.height + marginY))));
    return Face(Face::Outline(part(0, 16)), Face::Eyebrows(part(17, 21), part(22, 26)),
                Face::Nose(part(27, 30), part(31, 35)), Face::Eyes(Face::Eye(part(36, 41)), Face::Eye(part(42, 47))),
                Face::Mouth(part(48, 59), part(60, 67)), frame);
}

cv::Mat FaceDescriptorNetwork::AlignedFace(const cv::Mat& picture, const Face& face)
{
    const Face::Points& left = face.GetEyes().GetLeft().GetContour().GetContour();
    const Face::Points& right = face.GetEyes().GetRight().GetContour().GetContour();
    const Face::Points& nose = face.GetNose().GetVertical().GetContour();
    const Face::Points& mouth = face.GetMouth().GetOuter().GetContour();
    if (left.empty() || right.empty() || nose.empty() || mouth.size() < 7)
        return cv::Mat();
    auto centre = [](const Face::Points& contour) {
        cv::Point2f sum(0, 0);
        for (const Face::Point& p : contour)
            sum += cv::Point2f(float(p.x), float(p.y));
        return sum / float(contour.size());
    };
    const cv::Point2f source[5] = {centre(left), centre(right), cv::Point2f(float(nose.back().x), float(nose.back().y)),
                                   cv::Point2f(float(mouth[0].x), float(mouth[0].y)),
                                   cv::Point2f(float(mouth[6].x), float(mouth[6].y))};
    // The least-squares similarity (scale, rotation, shift) from the face's
    // points onto the reference.
    cv::Point2f meanSource(0, 0);
    cv::Point2f meanTarget(0, 0);
    for (int i = 0; i < 5; ++i) {
        meanSource += source[i];
        meanTarget += kReference[i];
    }
    meanSource /= 5.0f;
    meanTarget /= 5.0f;
    double a = 0.0;
    double b = 0.0;
    double norm = 0.0;
    for (int i = 0; i < 5; ++i) {
        const cv::Point2f p = source[i] - meanSource;
        const cv::Point2f q = kReference[i] - meanTarget;
        a += double(p.x) * q.x + double(p.y) * q.y;
        b += double(p.x) * q.y - double(p.y) * q.x;
        norm += double(p.x) * p.x + double(p.y) * p.y;
    }
    if (!(norm > 0.0))
        return cv::Mat();
    a /= norm;
    b /= norm;
    const cv::Matx23d transform(a, -b, meanTarget.x - (a * meanSource.x - b * meanSource.y), b, a,
                                meanTarget.y - (b * meanSource.x + a * meanSource.y));
    cv::Mat aligned;
    cv::warpAffine(picture, aligned, transform, cv::Size(kFaceSide, kFaceSide), cv::INTER_LINEAR, cv::BORDER_CONSTANT);
    return aligned;
}

std::vector<float> FaceDescriptorNetwork::Describe(const cv::Mat& aligned, Neural::ChannelOrder order) const
{
    const std::vector<float> values = Run(m_model, aligned, order, 1).front();
    if (values.size() < 4 * DESCRIPTOR_SIZE)
        throw std::runtime_error("The recognition network gave too few values");
    std::vector<float> descriptor(DESCRIPTOR_SIZE);
    double norm = 0.0;
    for (size_t i = 0; i < DESCRIPTOR_SIZE; ++i) {
        descriptor[i] = (values[4 * i] + values[4 * i + 1] + values[4 * i + 2] + values[4 * i + 3]) / 4.0f;
        norm += double(descriptor[i]) * descriptor[i];
    }
    const double length = std::sqrt(norm);
    for (float& value : descriptor)
        value = length > 0.0 ? static_cast<float>(value / length * DESCRIPTOR_SCALE) : 0.0f;
    return descriptor;
}

} // namespace Orvane::Proc::Dlib
