#pragma once

#include "Proc/Effects/EffectsPhoto/EffectBase.h"
#include "Proc/Settings/Mask/SettingsEffectStitcher.h"
#include "ProcBridge/ITwoInputEffectVideo.h"

#include <array>
#include <cstdint>
#include <utility>

namespace Orvane::Proc {

class IOneInputEffectVideo;

/// Assembles a grid of equally sized, overlapping tiles (the cutter's list,
/// row by row) into one frame of the settings' frame size. Every tile gives
/// only its inner area (the crop margins are dropped); the first tile, and
/// every tile when nothing overlaps, is copied, every other one is blended
/// over what is placed already through a smooth mask that depends on where
/// the tile sits in the grid. The tiles are only read.
class Stitcher : public EffectBaseVarInput<SettingsEffectStitcher>
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    /// The blend masks of one run: one for each combination of column class
    /// (0 first, 1 middle, 2 last column) and row class, drawn on first use.
    class BlendMaskCache
    {
    public:
        /// The mask (GRAY8, the inner tile size) and, for formats without
        /// alpha, the extra alpha that the extractor derives from it.
        typedef std::pair<boost::intrusive_ptr<IDataVideo>, boost::intrusive_ptr<IDataVideo>> MaskPair;

        /// extraAlphaFormat: the tiles' pixel format, or PIX_FMT_NONE when it
        /// carries alpha (then no extra alpha is made).
        BlendMaskCache(const boost::intrusive_ptr<const IFactoryDataVideo>& frameFactory,
                       const boost::intrusive_ptr<IEffectFactory>& effectFactory, PixFmt extraAlphaFormat,
                       const Conf::FrameInfo& innerTileInfo, uint32_t overlapX, uint32_t overlapY);
        ~BlendMaskCache();
        BlendMaskCache(const BlendMaskCache&) = delete;
        BlendMaskCache& operator=(const BlendMaskCache&) = delete;

        const MaskPair& GetMask(uint32_t columnClass, uint32_t rowClass);

        /// Draws the ramps and corners of a mask of that class into a plane of
        /// the inner tile size that is white (255) on entry.
        void DrawMask(const Details::PlaneTemplate<0>& plane, uint32_t columnClass, uint32_t rowClass) const;

    private:
        boost::intrusive_ptr<const IFactoryDataVideo> m_frameFactory;
        PixFmt m_extraAlphaFormat;
        Conf::FrameInfo m_innerTileInfo;
        uint32_t m_overlapX;
        uint32_t m_overlapY;
        boost::intrusive_ptr<IOneInputEffectVideo> m_extraAlphaExtractor;
        std::array<MaskPair, 9> m_masks;
    };

    explicit Stitcher(const ICoreFactories* factories);

protected:
    ~Stitcher() override;

    boost::intrusive_ptr<IDataVideo>
    ProcessInternalImpl(std::vector<boost::intrusive_ptr<IDataVideo>>& frames) override;

private:
    RefCountImpl m_refCount;
    boost::intrusive_ptr<ITwoInputEffectVideo> m_imageBlender;
    boost::intrusive_ptr<ITwoInputEffectVideo> m_alphaInserter;
};

/// A new stitcher for SettingsEffectStitcher.
boost::intrusive_ptr<IVarInputEffectVideo> StitcherCreator(const ICoreFactories* factories);

} // namespace Orvane::Proc
