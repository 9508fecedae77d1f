#include "Proc/Effects/EffectsStock/EffectTexture.h"

#include "ParamCore/SettingsColorspaceConverter.h"
#include "ParamCore/SettingsEffectImageBlender.h"
#include "ParamCore/SettingsEffectPad.h"
#include "ParamCore/SettingsResizer.h"
#include "ProcBridge/EffectException.h"
#include "ProcBridge/IBlend.h"
#include "ProcBridge/ICoreFactories.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/ITwoInputEffectVideo.h"

#include <boost/throw_exception.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Orvane::Proc {

namespace Stock {

namespace {

uint32_t Even(uint32_t value)
{
    return value + (value & 1u);
}

/// trunc(difference * position) kept within [0, difference], so that a
/// position outside 0 to 1 cannot put a crop or pad window outside the
/// texture.
uint32_t WindowOffset(uint32_t difference, double position)
{
    const double offset = std::trunc(static_cast<double>(difference) * position);
    if (!(offset > 0.0))
        return 0;
    return offset >= difference ? difference : static_cast<uint32_t>(offset);
}

/// -trunc((textureSize - photoSize) * position), in signed arithmetic: a
/// texture smaller than the photo moves right or down instead of wrapping.
int32_t BlendOffset(uint32_t textureSize, uint32_t photoSize, double position)
{
    const double offset =
        -std::trunc((static_cast<double>(textureSize) - static_cast<double>(photoSize)) * position);
    const double limit = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::isnan(offset) ? 0.0 : std::clamp(offset, -limit, limit));
}

} // namespace

EffectTexture::EffectTexture(const boost::intrusive_ptr<IEffectFactory>& effectFactory)
{
    m_converter = effectFactory->CreateOneInputEffect(SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT, {});
    m_resizer = effectFactory->CreateOneInputEffect(SettingsResizer::CLASS_ID, ImplNames::DEFAULT, {});
    const boost::intrusive_ptr<ITwoInputEffectVideo> blender =
        effectFactory->CreateTwoInputEffect(SettingsEffectImageBlender::CLASS_ID, ImplNames::DEFAULT, {});
    m_blender = boost::dynamic_pointer_cast<IBlend>(blender);
    if (!m_blender)
        boost::throw_exception(EffectException() << TagDescription("The image blender cannot blend textures")
                                                 << TagCallStack(GetCallStack()));
    m_flip = effectFactory->CreateOneInputEffect(SettingsEffectFlip::CLASS_ID, ImplNames::DEFAULT, {});
    m_transpose = effectFactory->CreateOneInputEffect(SettingsEffectTranspose::CLASS_ID, ImplNames::DEFAULT, {});
    m_generator = effectFactory->CreateOneInputEffect(SettingsEffectVideoGenerator::CLASS_ID, ImplNames::DEFAULT, {});
    m_pad = effectFactory->CreateOneInputEffect(SettingsEffectPad::CLASS_ID, ImplNames::DEFAULT, {});
}

EffectTexture::~EffectTexture() = default;

void EffectTexture::Reset()
{
    m_texture.reset();
    m_converterFormat = PIX_FMT_NONE;
    m_geometry = Conf::FrameInfo();
}

void EffectTexture::TakeSettings(const SettingsEffectTexture& settings)
{
    EffectStock::TakeSettings(settings);
    m_flip->SetSettings(settings.GetFlip());
    m_transpose->SetSettings(settings.GetTranspose());
    m_generator->SetSettings(settings.GetTexture());
}

void EffectTexture::ProcessStock(boost::intrusive_ptr<IDataVideo>& frame)
{
    const int64_t time = frame->GetTime();
    const int64_t duration = frame->GetDuration();
    const Conf::FrameInfo geometry = frame->GetFrameInfo();
    if (geometry != m_geometry) {
        m_geometry = geometry;
        m_texture.reset();
    }
    const uint32_t width = geometry.width;
    const uint32_t height = geometry.height;

    if (!m_texture) {
        // The generator hands out the frame it keeps: every step below
        // replaces the pointer and never writes into that frame.
        boost::intrusive_ptr<IDataVideo> texture;
        m_generator->Process(texture);
        if (!texture)
            return;
        const Conf::FrameInfo textureInfo = texture->GetFrameInfo();
        m_turned = (height > width && textureInfo.height < textureInfo.width)
                   || (height < width && textureInfo.height > textureInfo.width);
        if (m_turned) {
            m_transpose->Process(texture);
            m_flip->Process(texture);
        }
        m_texture = texture;
    }
    if (m_texture->GetPixFmt() != frame->GetPixFmt()) {
        UpdateConverter(frame->GetPixFmt());
        m_converter->Process(m_texture);
    }
    if (m_settings.GetResizeMode() == SettingsEffectTexture::KeepSize)
        CropAndPadTexture(width, height);
    ResizeTexture(width, height);
    UpdateBlender(width, height);

    frame = frame->Copy(IDataVideo::COPY_MODE_DEEP);
    m_blender->Process(frame, boost::intrusive_ptr<const IDataVideo>(m_texture));
    frame->SetTime(time);
    frame->SetDuration(duration);
}

std::pair<double, double> EffectTexture::GetTexturePosition() const
{
    double x = m_settings.GetPosX();
    double y = m_settings.GetPosY();
    if (!m_turned)
        return {x, y};
    const double oldX = x;
    const double oldY = y;
    switch (m_settings.GetTranspose().GetRotation()) {
    case 1:
        x = 1.0 - oldY;
        y = oldX;
        break;
    case 2:
        x = 1.0 - oldX;
        y = 1.0 - oldY;
        break;
    case 3:
        x = oldY;
        y = 1.0 - oldX;
        break;
    default:
        break;
    }
    if (m_settings.GetFlip().GetHorizontalFlip())
        x = 1.0 - x;
    if (m_settings.GetFlip().GetVerticalFlip())
        y = 1.0 - y;
    return {x, y};
}

void EffectTexture::UpdateConverter(PixFmt format)
{
    if (format == m_converterFormat)
        return;
    m_converterFormat = format;
    m_converter->SetSettings(SettingsColorspaceConverter(std::vector<PixFmt>{format}, true));
}

void EffectTexture::CropAndPadTexture(uint32_t width, uint32_t height)
{
    const std::pair<double, double> position = GetTexturePosition();
    Conf::FrameInfo texture = m_texture->GetFrameInfo();
    // The crops narrow a view of our own: the texture may still be the
    // generator's frame.
    if (width < texture.width) {
        const uint32_t x = WindowOffset(texture.width - width, position.first);
        m_texture = m_texture->Copy(IDataVideo::COPY_MODE_VIEW);
        m_texture->Crop(x, 0, width, texture.height);
        texture = m_texture->GetFrameInfo();
    }
    if (height < texture.height) {
        const uint32_t y = WindowOffset(texture.height - height, position.second);
        m_texture = m_texture->Copy(IDataVideo::COPY_MODE_VIEW);
        m_texture->Crop(0, y, texture.width, height);
        texture = m_texture->GetFrameInfo();
    }
    if (texture.width == width && texture.height == height)
        return;
    const uint32_t left = width > texture.width ? WindowOffset(width - texture.width, position.first) : 0;
    const uint32_t top = height > texture.height ? WindowOffset(height - texture.height, position.second) : 0;
    const uint32_t right = width > texture.width ? width - left - texture.width : 0;
    const uint32_t bottom = height > texture.height ? height - texture.height - top : 0;
    // The photo shows through around a texture that keeps its size.
    m_pad->SetSettings(SettingsEffectPad(CropInfo(left, right, top, bottom), SettingsEffectPad::MODE_TRANSPARENT));
    m_pad->Process(m_texture);
}

void EffectTexture::ResizeTexture(uint32_t width, uint32_t height)
{
    SettingsResizer resizer;
    resizer.resizeMethod = static_cast<SettingsResizer::ResizeMethods>(2);
    const Conf::FrameInfo texture = m_texture->GetFrameInfo();
    if (width > texture.width || height > texture.height) {
        resizer.SetCustomMode(static_cast<SettingsResizer::CustomModes>(4),
                              Conf::FrameInfo(Even(width), Even(height), 1, 1));
    } else if (uint64_t(width) + 5 < texture.width && uint64_t(height) + 5 < texture.height) {
        // One side is given, the other follows with the texture's aspect.
        Conf::FrameInfo target(0xFFFFFFFFu, 0xFFFFFFFFu, 1, 1);
        if (uint64_t(texture.height) * width > uint64_t(height) * texture.width)
            target.width = Even(width);
        else
            target.height = Even(height);
        resizer.SetCustomMode(static_cast<SettingsResizer::CustomModes>(5), target);
    } else {
        return;
    }
    m_resizer->SetSettings(resizer);
    m_resizer->Process(m_texture);
}

void EffectTexture::UpdateBlender(uint32_t width, uint32_t height)
{
    const std::pair<double, double> position = GetTexturePosition();
    const Conf::FrameInfo texture = m_texture->GetFrameInfo();
    // The opacity is a percentage; beyond 0 to 100 it would leave the
    // blender's range.
    const double opacity = m_settings.GetAlpha() * 255.0 / 100.0;
    const long alpha = opacity > 0.0 ? std::lround(std::min(opacity, 255.0)) : 0L;
    const SettingsEffectImageBlender settings(static_cast<int>(alpha),
                                              BlendOffset(texture.width, width, position.first),
                                              BlendOffset(texture.height, height, position.second),
                                              static_cast<SettingsEffectImageBlender::BlendAlphaMode>(1));
    const SettingsEffectImageBlender* current =
        dynamic_cast<const SettingsEffectImageBlender*>(&m_blender->GetSettingsBase());
    if (!current || !(*current == settings))
        m_blender->SetSettings(settings);
}

} // namespace Stock

boost::intrusive_ptr<IOneInputEffectVideo> EffectTextureCreator(const ICoreFactories* coreFactories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new Stock::EffectTexture(coreFactories->GetEffectFactory()));
}

} // namespace Orvane::Proc
