#pragma once

#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/CropInfo.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace Orvane::Proc {
class ICoreFactories;
class IDataVideo;
class IOneInputEffectVideo;
class ITwoInputEffectVideo;
} // namespace Orvane::Proc

namespace Orvane::PhotoCore {
class CacheEffectsPackageWithBrush;
class IEffectSettings;
class IPhotoCoreDrawer;
class IPhotoCoreUndo;
class SettingsEffectMaskBlender;
} // namespace Orvane::PhotoCore

namespace Orvane::PhotoCore::Painters::Details {

/// What the blend needs of the selection brush, taken in one piece on the
/// stroke's thread so that the worker never sees a mask half-way through a
/// step.
struct PackageBrushSnapshot
{
    boost::intrusive_ptr<Proc::IDataVideo> mask;
    Proc::CropInfo area;
    bool hasSelection = false;
};

/// The compositing of the package brushes: the foreground and background
/// effect lists of a mask blender, each run on the whole image only when it
/// changed since the cached run (optionally on a copy scaled to fit 1024 by
/// 768), and the blend of the two results through the selection or the
/// blender's own shape. The cache belongs to the core and outlives the
/// painter; the compositor is used from one thread at a time.
class GLIMMORAPHOTOCORE_EXPORT PackageBrushCompositor
{
public:
    using Frame = boost::intrusive_ptr<Proc::IDataVideo>;

    /// The outcome of one run: whether the effect lists were brought up to
    /// date (not for a bare copy of a selection without effects), and the
    /// frame the brush shows where nothing is selected.
    struct Result
    {
        bool blended = false;
        Frame background;
    };

    /// Creates the seven effects; a failure of the effect factory propagates.
    PackageBrushCompositor(const Proc::ICoreFactories* factories, IPhotoCoreDrawer* drawer, IPhotoCoreUndo* undo,
                           CacheEffectsPackageWithBrush* cache);
    ~PackageBrushCompositor();
    PackageBrushCompositor(const PackageBrushCompositor&) = delete;
    PackageBrushCompositor& operator=(const PackageBrushCompositor&) = delete;

    /// Replaces `video` by the blended result of the mask-blender effect.
    /// Throws std::bad_cast for another effect.
    Result Run(Frame& video, const IEffectSettings& effect, const PackageBrushSnapshot& brush);

    /// The scale-down step used for the marked lists: 0 for a frame narrower
    /// than 5 pixels.
    static int32_t DownscaleMode(int32_t optimizationMode, uint32_t width);

private:
    /// The cached result of one effect list, recomputed when it is missing.
    const Frame& ListResult(Frame& slot, const Frame& video, bool background, bool downscale);
    void UpdateAlpha(const Frame& frame, const PackageBrushSnapshot& brush);
    void UpdateExtractedAlpha(const Frame& frame);

    IPhotoCoreDrawer* m_drawer;
    IPhotoCoreUndo* m_undo;
    CacheEffectsPackageWithBrush* m_cache;
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> m_converter;
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> m_shapeMask;
    boost::intrusive_ptr<Proc::ITwoInputEffectVideo> m_imageBlender;
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> m_extraAlphaExtractor;
    boost::intrusive_ptr<Proc::ITwoInputEffectVideo> m_alphaInserter;
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> m_downscaler;
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> m_upscaler;
    int32_t m_lastPixelFormat = -1;
    int32_t m_extractorFormat = -1;
    uint32_t m_width = 0;
    uint32_t m_height = 0;
};

} // namespace Orvane::PhotoCore::Painters::Details
