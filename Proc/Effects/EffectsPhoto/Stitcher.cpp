#include "Proc/Effects/EffectsPhoto/Stitcher.h"

#include "ConfBridge/PixFmtDescription.h"
#include "ParamCore/SettingsEffectAlphaInserter.h"
#include "ParamCore/SettingsEffectExtraAlphaExtractor.h"
#include "ParamCore/SettingsEffectImageBlender.h"
#include "Proc/Effects/EffectsPhoto/AlignToTileGrid.h"
#include "Proc/Effects/EffectsPhoto/Curves/HermiteBasis.h"
#include "ProcBridge/EffectException.h"
#include "ProcBridge/IOneInputEffectVideo.h"

#include <boost/throw_exception.hpp>

#include <algorithm>
#include <cmath>

namespace Orvane::Proc {

namespace {

[[noreturn]] void ThrowStitcherError(const std::string& text)
{
    boost::throw_exception(EffectException() << TagDescription(text) << TagCallStack(GetCallStack()));
}

// The cubic Hermite segments with zero end slopes shape every mask.
using HermiteBasis::H00;
using HermiteBasis::H01;

/// Truncated toward zero, then the low byte, as the masks have always been
/// drawn.
uint8_t LowByte(double value)
{
    return static_cast<uint8_t>(static_cast<int64_t>(value));
}

/// Rises from 255 / overlap at the tile's edge to just below 255 at the inner
/// end of the band.
uint8_t Ramp(uint32_t i, uint32_t overlap)
{
    const double t = static_cast<double>(i) / static_cast<double>(overlap);
    const double p = static_cast<uint8_t>(255 / static_cast<int32_t>(overlap));
    return LowByte(H00(t) * p + H01(t) * 255.0);
}

uint8_t Fade(uint8_t value, double s)
{
    return LowByte(value * H00(s));
}

/// 0 for the first cell of a row or column, 2 for the last one (unless it is
/// also the first), 1 between.
uint32_t PositionClass(uint32_t position, uint32_t last)
{
    if (position == 0)
        return 0;
    return position == last ? 2 : 1;
}

} // namespace

Stitcher::BlendMaskCache::BlendMaskCache(const boost::intrusive_ptr<const IFactoryDataVideo>& frameFactory,
                                         const boost::intrusive_ptr<IEffectFactory>& effectFactory,
                                         PixFmt extraAlphaFormat, const Conf::FrameInfo& innerTileInfo,
                                         uint32_t overlapX, uint32_t overlapY)
    : m_frameFactory(frameFactory),
      m_extraAlphaFormat(extraAlphaFormat),
      m_innerTileInfo(innerTileInfo),
      m_overlapX(overlapX),
      m_overlapY(overlapY)
{
    if (m_extraAlphaFormat != PIX_FMT_NONE) {
        m_extraAlphaExtractor =
            effectFactory->CreateOneInputEffect(SettingsEffectExtraAlphaExtractor::CLASS_ID, ImplNames::DEFAULT);
        m_extraAlphaExtractor->SetSettings(SettingsEffectExtraAlphaExtractor(m_extraAlphaFormat));
    }
}

Stitcher::BlendMaskCache::~BlendMaskCache() = default;

const Stitcher::BlendMaskCache::MaskPair& Stitcher::BlendMaskCache::GetMask(uint32_t columnClass, uint32_t rowClass)
{
    MaskPair& pair = m_masks.at(columnClass + 3 * rowClass);
    if (pair.first)
        return pair;
    boost::intrusive_ptr<IDataVideo> mask = m_frameFactory->Create(PIX_FMT_GRAY8, m_innerTileInfo);
    mask->Fill(Color::White(0));
    DrawMask(mask->GetWritablePlane(0), columnClass, rowClass);
    boost::intrusive_ptr<IDataVideo> extracted;
    if (m_extraAlphaExtractor) {
        extracted = mask;
        m_extraAlphaExtractor->Process(extracted);
    }
    pair = MaskPair(mask, extracted);
    return pair;
}

void Stitcher::BlendMaskCache::DrawMask(const Details::PlaneTemplate<0>& plane, uint32_t columnClass,
                                        uint32_t rowClass) const
{
    const uint32_t w = m_innerTileInfo.width;
    const uint32_t h = m_innerTileInfo.height;
    const uint32_t ox = m_overlapX;
    const uint32_t oy = m_overlapY;
    auto pixel = [&plane](uint32_t x, uint32_t y) -> uint8_t& { return *plane.GetOffsetPtr(x, y); };

    // Top band: the tile fades in over the tile above it.
    if (rowClass != 0) {
        const uint32_t xs = columnClass != 0 ? ox : 0;
        const uint32_t cut = columnClass != 2 ? oy : 0;
        if (xs + cut < w && oy > 0) {
            for (uint32_t i = 0; i < oy; ++i) {
                const uint8_t value = Ramp(i, oy);
                const uint32_t end = cut != 0 ? w - cut + i : w;
                for (uint32_t x = xs; x < end; ++x)
                    pixel(x, i) = value;
            }
        }
    }
    // Top-right: the band fades out toward the tile's right neighbour, which
    // blends over this corner later.
    if (rowClass != 0 && columnClass != 2 && oy > 0) {
        for (uint32_t i = 0; i < oy; ++i) {
            const uint8_t value = Ramp(i, oy);
            for (uint32_t k = i; k < oy; ++k) {
                const double s = static_cast<double>(k - i + 1) / static_cast<double>(oy - i + 1);
                pixel(w - oy + k, i) = Fade(value, s);
            }
        }
    }
    // Left band: the tile fades in over its left neighbour.
    if (columnClass != 0) {
        const uint32_t ys = rowClass != 0 ? oy : 0;
        const uint32_t cut = rowClass != 2 ? ox : 0;
        if (ys + cut < h && ox > 0) {
            for (uint32_t j = 0; j < ox; ++j) {
                const uint8_t value = Ramp(j, ox);
                const uint32_t end = cut != 0 ? h - cut + j : h;
                for (uint32_t y = ys; y < end; ++y)
                    pixel(j, y) = value;
            }
        }
    }
    // Bottom-left: the band fades out toward the tile below.
    if (columnClass != 0 && rowClass != 2 && ox > 0) {
        for (uint32_t j = 0; j < ox; ++j) {
            const uint8_t value = Ramp(j, ox);
            for (uint32_t k = j; k < ox; ++k) {
                const double s = static_cast<double>(k - j + 1) / static_cast<double>(ox - j + 1);
                pixel(j, h - ox + k) = Fade(value, s);
            }
        }
    }
    // Top-left corner, where three placed tiles meet: a quarter circle.
    if (columnClass != 0 && rowClass != 0 && ox > 0 && oy > 0) {
        const double q = static_cast<uint8_t>((255 / static_cast<int32_t>(oy) + 255 / static_cast<int32_t>(ox)) / 2);
        for (uint32_t i = 0; i < oy; ++i) {
            for (uint32_t j = 0; j < ox; ++j) {
                const double a = 1.0 - static_cast<double>(i) / static_cast<double>(oy);
                const double b = 1.0 - static_cast<double>(j) / static_cast<double>(ox);
                const double d2 = b * b + a * a;
                if (d2 > 1.0) {
                    pixel(j, i) = 0;
                    continue;
                }
                const double d = std::sqrt(d2);
                pixel(j, i) = LowByte(H00(d) * 255.0 + H01(d) * q);
            }
        }
    }
}

Stitcher::Stitcher(const ICoreFactories* factories) : EffectBaseVarInput<SettingsEffectStitcher>(factories)
{
    m_imageBlender = m_effectFactory->CreateTwoInputEffect(SettingsEffectImageBlender::CLASS_ID, ImplNames::DEFAULT);
    SettingsEffectImageBlender blenderSettings;
    blenderSettings.SetBlendAlphaMode(static_cast<SettingsEffectImageBlender::BlendAlphaMode>(0));
    m_imageBlender->SetSettings(blenderSettings);
    m_alphaInserter = m_effectFactory->CreateTwoInputEffect(SettingsEffectAlphaInserter::CLASS_ID, ImplNames::DEFAULT);
    m_alphaInserter->SetSettings(SettingsEffectAlphaInserter());
}

Stitcher::~Stitcher() = default;

boost::intrusive_ptr<IDataVideo> Stitcher::ProcessInternalImpl(std::vector<boost::intrusive_ptr<IDataVideo>>& frames)
{
    if (frames.empty() || !frames.front())
        ThrowStitcherError("Stitcher: no tiles");
    const boost::intrusive_ptr<IDataVideo>& first = frames.front();
    const Conf::FrameInfo tileInfo = first->GetFrameInfo();
    const PixFmt format = first->GetPixFmt();
    const CropInfo& crop = m_settings.GetCropInfo();
    const uint32_t left = crop.left;
    const uint32_t right = crop.right;
    const uint32_t top = crop.top;
    const uint32_t bottom = crop.bottom;
    const uint32_t overlapX = static_cast<uint32_t>(m_settings.GetOverlapX());
    const uint32_t overlapY = static_cast<uint32_t>(m_settings.GetOverlapY());
    const uint64_t gapX64 = uint64_t(left) + right + overlapX;
    const uint64_t gapY64 = uint64_t(top) + bottom + overlapY;
    // The tiles step by their size less the gap; a gap of the whole tile would
    // never move on, or wrap around.
    if (m_settings.GetOverlapX() < 0 || m_settings.GetOverlapY() < 0 || gapX64 >= tileInfo.width
        || gapY64 >= tileInfo.height)
        ThrowStitcherError("Stitcher: the margins and overlaps must be smaller than the tile");
    const uint32_t gapX = static_cast<uint32_t>(gapX64);
    const uint32_t gapY = static_cast<uint32_t>(gapY64);
    const uint32_t frameWidth = static_cast<uint32_t>(m_settings.GetFrameWidth());
    const uint32_t frameHeight = static_cast<uint32_t>(m_settings.GetFrameHeight());
    const uint32_t canvasWidth = AlignToTileGrid(frameWidth, tileInfo.width, gapX);
    const uint32_t canvasHeight = AlignToTileGrid(frameHeight, tileInfo.height, gapY);
    const uint32_t stepX = tileInfo.width - gapX;
    const uint32_t stepY = tileInfo.height - gapY;
    const uint32_t lastX = canvasWidth - tileInfo.width;
    const uint32_t lastY = canvasHeight - tileInfo.height;
    const uint64_t tileCount = (uint64_t(lastX / stepX) + 1) * (uint64_t(lastY / stepY) + 1);
    const Conf::FrameInfo innerInfo(tileInfo.width - left - right, tileInfo.height - top - bottom, tileInfo.aspectX,
                                    tileInfo.aspectY);

    if (frames.size() < tileCount)
        ThrowStitcherError("Stitcher: fewer tiles than the frame size needs");
    for (uint64_t i = 0; i < tileCount; ++i) {
        const boost::intrusive_ptr<IDataVideo>& tile = frames[i];
        if (!tile || tile->GetPixFmt() != format || tile->GetFrameInfo().width != tileInfo.width
            || tile->GetFrameInfo().height != tileInfo.height)
            ThrowStitcherError("Stitcher: the tiles differ in size or pixel format");
    }
    // The masks' fades address the last overlap columns and rows of the inner
    // area.
    const uint32_t largestOverlap = std::max(overlapX, overlapY);
    if (m_settings.IsOverlapped() && (innerInfo.width < largestOverlap || innerInfo.height < largestOverlap))
        ThrowStitcherError("Stitcher: the tiles are smaller than the overlap");

    boost::intrusive_ptr<IDataVideo> canvas =
        m_frameFactory->Create(format, Conf::FrameInfo(canvasWidth, canvasHeight, tileInfo.aspectX, tileInfo.aspectY));
    canvas->SetTime(first->GetTime());
    canvas->SetDuration(first->GetDuration());
    canvas->Fill(Color::Black(0));

    const PixFmtDescription* description = PixFmtDescription::Find(format);
    const bool hasAlpha = description && (description->GetFlags() & 8) != 0;
    const uint32_t formatPlanes = description ? description->GetPlanesCount() : 1;
    BlendMaskCache masks(m_frameFactory, m_effectFactory, hasAlpha ? PIX_FMT_NONE : format, innerInfo, overlapX,
                         overlapY);

    size_t index = 0;
    for (uint32_t y = 0; y <= lastY; y += stepY) {
        for (uint32_t x = 0; x <= lastX; x += stepX, ++index) {
            boost::intrusive_ptr<IDataVideo> tile = frames[index]->Copy(IDataVideo::COPY_MODE_VIEW);
            tile->Crop(left, top, innerInfo.width, innerInfo.height);
            const int32_t targetX = static_cast<int32_t>(x + left);
            const int32_t targetY = static_cast<int32_t>(y + top);
            if ((x == 0 && y == 0) || !m_settings.IsOverlapped()) {
                CopyDataVideo(tile, canvas, targetX, targetY);
                continue;
            }
            boost::intrusive_ptr<IDataVideo> area = canvas->Copy(IDataVideo::COPY_MODE_VIEW);
            area->Crop(x + left, y + top, innerInfo.width, innerInfo.height);
            const BlendMaskCache::MaskPair& mask = masks.GetMask(PositionClass(x, lastX), PositionClass(y, lastY));
            if (hasAlpha) {
                m_alphaInserter->Process(tile, mask.first);
            } else {
                tile->SetPlane(formatPlanes, mask.first->GetReadOnlyPlane(0));
                if (mask.second)
                    tile->SetPlane(formatPlanes + 1, mask.second->GetReadOnlyPlane(0));
            }
            const IDataVideo* areaBefore = area.get();
            m_imageBlender->Process(area, tile);
            // A blender that hands back a new frame leaves the canvas as it
            // was; the blended area is then put in place here.
            if (area.get() != areaBefore)
                CopyDataVideo(area, canvas, targetX, targetY);
        }
    }
    canvas->Crop(0, 0, frameWidth, frameHeight);
    return canvas;
}

boost::intrusive_ptr<IVarInputEffectVideo> StitcherCreator(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IVarInputEffectVideo>(new Stitcher(factories));
}

} // namespace Orvane::Proc
