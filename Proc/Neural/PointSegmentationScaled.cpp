#include "Proc/Neural/PointSegmentationScaled.h"

#include "Proc/Neural/PointSegmentation.h"
#include "Proc/Settings/Neural/SettingsEffectPointSegmentation.h"

#include "ConfBridge/ImplNames.h"
#include "ParamCore/SettingsColorspaceConverter.h"
#include "ParamCore/SettingsResizer.h"
#include "ProcBridge/ICoreFactories.h"
#include "ProcBridge/ICoreTracker.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IOneInputEffectVideo.h"

#include <stdexcept>

namespace Orvane::Proc::Neural {

namespace {

void RequireGray(const boost::intrusive_ptr<IDataVideo>& frame, const char* what)
{
    if (!frame || frame->GetPixFmt() != PIX_FMT_GRAY8)
        throw std::invalid_argument(std::string(what) + " must be a one-channel 8-bit frame");
}

// The click's column or row on the model's grid: the product wraps as a 32-bit
// integer and the division is unsigned, so that a negative coordinate lands
// far outside the grid.
int ToModel(int coordinate, uint32_t modelSide, uint32_t frameSide)
{
    const uint32_t product = modelSide * static_cast<uint32_t>(coordinate);
    return static_cast<int>(product / frameSide);
}

} // namespace

PointSegmentationScaled::PointSegmentationScaled(const ICoreFactories* coreFactories)
    : m_segmentation(std::make_unique<PointSegmentation>(coreFactories))
{
    const boost::intrusive_ptr<IEffectFactory>& effects = coreFactories->GetEffectFactory();
    if (!effects)
        throw std::invalid_argument("Point segmentation needs an effect factory");
    m_toModelResizer = effects->CreateOneInputEffect(SettingsResizer::CLASS_ID, ImplNames::DEFAULT, {});
    m_backResizer = effects->CreateOneInputEffect(SettingsResizer::CLASS_ID, ImplNames::DEFAULT, {});
    m_converter = effects->CreateOneInputEffect(SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT, {});
    m_converter->SetSettings(SettingsColorspaceConverter(PIX_FMT_RGB24, true));
    SettingsResizer toModel;
    toModel.resizeMethod = static_cast<SettingsResizer::ResizeMethods>(2);
    toModel.SetCustomMode(static_cast<SettingsResizer::CustomModes>(1), m_segmentation->GetFrameInfo());
    m_toModelResizer->SetSettings(toModel);
}

PointSegmentationScaled::~PointSegmentationScaled()
{
    m_toModelResizer.reset();
    m_backResizer.reset();
    m_converter.reset();
    m_segmentation.reset();
}

boost::intrusive_ptr<IDataVideo> PointSegmentationScaled::Process(const boost::intrusive_ptr<IDataVideo>& frame,
                                                                  SettingsEffectPointSegmentation& settings)
{
    if (!frame)
        throw std::invalid_argument("Point segmentation was given no frame");
    const Conf::FrameInfo info = frame->GetFrameInfo();
    // The points are scaled by the frame's size.
    if (info.width == 0 || info.height == 0)
        throw std::invalid_argument("Point segmentation of a frame of zero width or height");

    boost::intrusive_ptr<IDataVideo> model = frame;
    m_toModelResizer->Process(model);
    m_converter->Process(model);

    SettingsResizer back;
    back.resizeMethod = static_cast<SettingsResizer::ResizeMethods>(2);
    back.oddWidthAllowed = true;
    back.oddHeightAllowed = true;
    back.SetCustomMode(static_cast<SettingsResizer::CustomModes>(1), info);
    m_backResizer->SetSettings(back);

    const Conf::FrameInfo& grid = m_segmentation->GetFrameInfo();
    SettingsEffectPointSegmentation scaled;
    for (const Geometry::Point<int>& point : settings.positivePoints)
        scaled.positivePoints.emplace_back(ToModel(point.x, grid.width, info.width),
                                           ToModel(point.y, grid.height, info.height));
    for (const Geometry::Point<int>& point : settings.negativePoints)
        scaled.negativePoints.emplace_back(ToModel(point.x, grid.width, info.width),
                                           ToModel(point.y, grid.height, info.height));
    scaled.mask = settings.mask;

    boost::intrusive_ptr<IDataVideo> mask = m_segmentation->Process(model, scaled);
    m_backResizer->Process(mask);
    settings.mask = scaled.mask;
    return mask;
}

void PointSegmentationScaled::AdjustSelectionMask(const boost::intrusive_ptr<IDataVideo>& mask,
                                                  const boost::intrusive_ptr<IDataVideo>& reference,
                                                  unsigned char threshold, bool removing, int x, int y, int radius)
{
    RequireGray(mask, "The selection mask");
    RequireGray(reference, "The reference mask");
    const Conf::FrameInfo size = reference->GetFrameInfo();
    const Conf::FrameInfo maskSize = mask->GetFrameInfo();
    if (size.width != maskSize.width || size.height != maskSize.height)
        throw std::invalid_argument("The selection mask and its reference differ in size");

    const Details::PlaneTemplate<0> target = mask->GetPlane(0);
    const IDataVideo& constReference = *reference;
    const Details::PlaneTemplate<1> source = constReference.GetPlane(0);
    const int64_t radiusSquared = int64_t(radius) * radius;
    for (uint32_t i = 0; i < size.height; ++i) {
        uint8_t* m = target.GetOffsetPtr(0, i);
        const uint8_t* r = source.GetOffsetPtr(0, i);
        for (uint32_t j = 0; j < size.width; ++j) {
            const int64_t dx = int64_t(x) - j;
            const int64_t dy = int64_t(y) - i;
            if (dx * dx + dy * dy >= radiusSquared)
                m[j] = r[j];
            else if (!removing ? (r[j] > threshold && m[j] < threshold) : (r[j] < threshold && m[j] > threshold))
                m[j] = r[j];
        }
    }
}

void PointSegmentationScaled::ApplyThresholdForSelection(const boost::intrusive_ptr<IDataVideo>& mask,
                                                         unsigned char threshold, unsigned char low, unsigned char high)
{
    RequireGray(mask, "The selection mask");
    const Details::PlaneTemplate<0> plane = mask->GetPlane(0);
    for (uint32_t row = 0; row < plane.GetHeight(); ++row) {
        uint8_t* line = plane.GetOffsetPtr(0, row);
        for (uint32_t column = 0; column < plane.GetWidth(); ++column)
            line[column] = line[column] <= threshold ? low : high;
    }
}

} // namespace Orvane::Proc::Neural
