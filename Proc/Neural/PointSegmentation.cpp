#include "Proc/Neural/PointSegmentation.h"

#include "Proc/Neural/DeepModelSettings.h"
#include "Proc/Neural/Interfaces/IDeepNeuralFactory.h"
#include "Proc/Neural/NeuralException.h"
#include "Proc/Settings/Neural/BaseSettingsDeepNeuralModel.h"
#include "Proc/Settings/Neural/SettingsEffectPointSegmentation.h"

#include "GlimmoraDeepNeuralModel/IDeepNeuralModel.h"
#include "ProcBridge/ICoreFactories.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IFactoryDataVideo.h"

#include <boost/throw_exception.hpp>

#include <glog/logging.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Orvane::Proc::Neural {

namespace {

constexpr uint32_t kModelSide = 512;
constexpr int kDiscRadius = 5;

const ICoreFactories& RequireFactories(const ICoreFactories* factories)
{
    if (factories == nullptr)
        throw std::invalid_argument("Point segmentation needs the core factories");
    return *factories;
}

std::shared_ptr<const IDeepNeuralModel> LoadModel(const ICoreFactories& factories)
{
    const IDeepNeuralFactory* factory = factories.GetNeuralFactory();
    if (factory == nullptr)
        BOOST_THROW_EXCEPTION(NeuralException(NeuralError::ModelLoadFailed)
                              << TagDescription("No neural model factory") << TagCallStack(GetCallStack()));
    return factory->Create(ModelFileId::PointSegmentation512_11);
}

// Sets the cells of a disc of radius 5 around every point that lie on the grid.
void DrawDiscs(const std::vector<Geometry::Point<int>>& points, std::vector<float>& map, int64_t width, int64_t height)
{
    for (const Geometry::Point<int>& point : points) {
        for (int dy = -kDiscRadius; dy <= kDiscRadius; ++dy) {
            for (int dx = -kDiscRadius; dx <= kDiscRadius; ++dx) {
                if (dx * dx + dy * dy > kDiscRadius * kDiscRadius)
                    continue;
                const int64_t cx = int64_t(point.x) + dx;
                const int64_t cy = int64_t(point.y) + dy;
                if (cx >= 0 && cx < width && cy >= 0 && cy < height)
                    map[static_cast<size_t>(cy * width + cx)] = 1.0f;
            }
        }
    }
}

// 0 to 1 as 0 to 255; values outside are clamped, not-a-number gives 0.
uint8_t MaskByte(float value)
{
    const float byte = std::trunc(value * 255.0f);
    if (!(byte > 0.0f))
        return 0;
    return byte >= 255.0f ? 255 : static_cast<uint8_t>(byte);
}

} // namespace

PointSegmentation::PointSegmentation(const ICoreFactories* coreFactories)
    : m_coreFactories(&RequireFactories(coreFactories)),
      m_model(LoadModel(*m_coreFactories)),
      m_frameInfo(kModelSide, kModelSide, 1, 1)
{
}

PointSegmentation::PointSegmentation(const PointSegmentation& other) = default;
PointSegmentation::~PointSegmentation() = default;

const Conf::FrameInfo& PointSegmentation::GetFrameInfo() const
{
    return m_frameInfo;
}

boost::intrusive_ptr<IDataVideo> PointSegmentation::Process(const boost::intrusive_ptr<IDataVideo>& frame,
                                                            SettingsEffectPointSegmentation& settings)
{
    const int64_t width = m_frameInfo.width;
    const int64_t height = m_frameInfo.height;
    if (!frame || frame->GetPixFmt() != PIX_FMT_RGB24 || frame->GetFrameInfo().width != m_frameInfo.width
        || frame->GetFrameInfo().height != m_frameInfo.height)
        throw std::invalid_argument("Point segmentation takes a 512 x 512 RGB24 frame");

    BaseSettingsDeepNeuralModel modelSettings(static_cast<int>(width), static_cast<int>(height), 3);
    modelSettings.SetDoNormalizeInput(false);
    modelSettings.SetDoNormalizeOuput(false);
    modelSettings.SetSwapRB(false);

    const boost::intrusive_ptr<const IFactoryDataVideo>& frames = m_coreFactories->GetDataVideoFFFactory();
    if (!frames)
        throw std::invalid_argument("Point segmentation needs a frame factory");
    boost::intrusive_ptr<IDataVideo> result = frames->Create(PIX_FMT_GRAY8, m_frameInfo);
    result->Fill(Color::Black(0));

    const IDataVideo& input = *frame;
    const Details::PlaneTemplate<1> plane = input.GetPlane(0);
    const std::vector<float> image =
        PrepareTensor(modelSettings, IDeepNeuralModel::Plane{plane.GetData(), static_cast<int32_t>(plane.GetPitch())});

    const size_t cells = static_cast<size_t>(width * height);
    std::vector<float> positive(cells, 0.0f);
    std::vector<float> negative(cells, 0.0f);
    DrawDiscs(settings.positivePoints, positive, width, height);
    DrawDiscs(settings.negativePoints, negative, width, height);

    // The memory of the previous click must be a mask of the model's grid; one
    // of another size (from elsewhere) cannot be refined and starts afresh.
    std::vector<float> empty;
    if (!settings.mask.empty() && settings.mask.size() != cells)
        VLOG(20) << "Point segmentation: a previous mask of " << settings.mask.size() << " values is reset";
    if (settings.mask.size() != cells)
        empty.assign(cells, 0.0f);
    const std::vector<float>& previous = settings.mask.size() == cells ? settings.mask : empty;

    std::vector<float> output;
    RunPointSegmentation(*m_model, output, modelSettings, image, previous, positive, negative);
    if (output.size() < cells)
        BOOST_THROW_EXCEPTION(NeuralException()
                              << TagDescription("Point segmentation gave " + std::to_string(output.size()) + " values, "
                                                + std::to_string(cells) + " are needed")
                              << TagCallStack(GetCallStack()));

    const Details::PlaneTemplate<0> mask = result->GetPlane(0);
    for (int64_t row = 0; row < height; ++row) {
        uint8_t* line = mask.GetOffsetPtr(0, static_cast<uint32_t>(row));
        for (int64_t column = 0; column < width; ++column)
            line[column] = MaskByte(output[static_cast<size_t>(row * width + column)]);
    }
    settings.mask = std::move(output);
    return result;
}

} // namespace Orvane::Proc::Neural
