#include "Applications/PhotoCore/Core/Details/TileGrid.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/TileSettings.h"
#include "Applications/PhotoCore/Helpers/ResizeFrame.h"
#include "ConfBridge/ImplNames.h"
#include "ParamCore/SettingsColorspaceConverter.h"
#include "ProcBridge/ICoreFactories.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IFactoryDataVideo.h"
#include "ProcBridge/IOneInputEffectVideo.h"

namespace Orvane::PhotoCore::Details {

namespace {

bool ApplyList(const TileGrid::EffectList& effects, TileGrid::Frames& frames, const TileGrid::ApplyOne& apply)
{
    for (auto effect = effects.begin(); effect != effects.end(); ++effect)
        if (!apply(effect, frames))
            return false;
    return true;
}

} // namespace

std::optional<TileGrid::Layout> TileGrid::MakeLayout(uint32_t width, uint32_t height, uint64_t columns, uint64_t rows)
{
    // More columns or rows than the longest mosaic side leave tiles of no
    // pixels; below that, every product fits 64 bits.
    if (columns == 0 || rows == 0 || columns > MAX_MOSAIC_SIDE || rows > MAX_MOSAIC_SIDE)
        return std::nullopt;
    uint64_t mosaicWidth = uint64_t(width) * columns;
    uint64_t mosaicHeight = uint64_t(height) * rows;
    if (mosaicWidth < mosaicHeight) {
        if (mosaicHeight > MAX_MOSAIC_SIDE) {
            mosaicWidth = mosaicWidth * MAX_MOSAIC_SIDE / mosaicHeight;
            mosaicHeight = MAX_MOSAIC_SIDE;
        }
    } else if (mosaicWidth > MAX_MOSAIC_SIDE) {
        mosaicHeight = mosaicHeight * MAX_MOSAIC_SIDE / mosaicWidth;
        mosaicWidth = MAX_MOSAIC_SIDE;
    }
    Layout layout;
    layout.mosaicWidth = static_cast<uint32_t>(mosaicWidth);
    layout.mosaicHeight = static_cast<uint32_t>(mosaicHeight);
    layout.tileWidth = static_cast<uint32_t>(mosaicWidth / columns);
    layout.tileHeight = static_cast<uint32_t>(mosaicHeight / rows);
    if (layout.tileWidth == 0 || layout.tileHeight == 0)
        return std::nullopt;
    layout.shrinkFirst = mosaicWidth * mosaicHeight < uint64_t(width) * height;
    return layout;
}

bool TileGrid::Apply(const Proc::ICoreFactories* factories, const TileSettings& tile, Frames& frames,
                     const ApplyOne& apply)
{
    const Conf::FrameInfo source = frames[0]->GetFrameInfo();
    const PixFmt sourceFormat = frames[0]->GetPixFmt();
    const uint64_t columns = tile.GetWidth();
    const uint64_t rows = tile.GetHeight();
    const std::optional<Layout> layout = MakeLayout(source.width, source.height, columns, rows);
    if (!layout)
        return false;
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> converter =
        factories->GetEffectFactory()->CreateOneInputEffect(Proc::SettingsColorspaceConverter::CLASS_ID,
                                                            Proc::ImplNames::DEFAULT);
    converter->SetSettings(Proc::SettingsColorspaceConverter(sourceFormat, true));

    // The pre effects see the mosaic's proportions on no more data than the
    // mosaic holds.
    if (layout->shrinkFirst) {
        Helpers::ResizeFrame(factories, frames[0],
                             Conf::FrameInfo(layout->mosaicWidth, layout->mosaicHeight, source.aspectX, source.aspectY),
                             nullptr);
    }
    if (!ApplyList(tile.Pre(), frames, apply))
        return false;
    // Compared with what the pre effects left, so that every tile has the
    // tile's size even after a pre effect that resized the image.
    const Conf::FrameInfo tileInfo(layout->tileWidth, layout->tileHeight, source.aspectX, source.aspectY);
    const Conf::FrameInfo current = frames[0]->GetFrameInfo();
    if (current.width != tileInfo.width || current.height != tileInfo.height || current.aspectX != tileInfo.aspectX
        || current.aspectY != tileInfo.aspectY)
        Helpers::ResizeFrame(factories, frames[0], tileInfo, nullptr);

    // Made in the image's own format, to which every tile is brought back: a
    // pre effect that changed the format leaves the image's format as it was.
    boost::intrusive_ptr<Proc::IDataVideo> mosaic = factories->GetDataVideoFFFactory()->Create(
        sourceFormat,
        Conf::FrameInfo(static_cast<uint32_t>(columns * layout->tileWidth),
                        static_cast<uint32_t>(rows * layout->tileHeight), source.aspectX, source.aspectY));
    for (uint64_t row = 0; row < rows; ++row) {
        for (uint64_t column = 0; column < columns; ++column) {
            Frames cell{frames[0]->Copy(Proc::IDataVideo::COPY_MODE_DEEP)};
            if (!ApplyList(tile.Effect(column, row), cell, apply))
                return false;
            converter->Process(cell[0]);
            Proc::CopyDataVideo(cell[0], mosaic, static_cast<int32_t>(column * layout->tileWidth),
                                static_cast<int32_t>(row * layout->tileHeight));
        }
    }

    Helpers::ResizeFrame(factories, mosaic, source, nullptr);
    for (auto effect = tile.Post().begin(); effect != tile.Post().end(); ++effect) {
        Frames whole{mosaic};
        if (!apply(effect, whole))
            return false;
        mosaic = whole[0];
    }
    frames[0] = mosaic;
    return true;
}

} // namespace Orvane::PhotoCore::Details
