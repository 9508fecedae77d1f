#pragma once

#include "Proc/Effects/EffectsStock/EffectStock.h"
#include "Proc/Settings/Mask/SettingsEffectVideoGenerator.h"
#include "ProcBridge/IOneInputEffectVideo.h"

namespace Orvane::Proc {

class ICoreFactories;

namespace Stock {

/// Produces a frame from a stock image: a texture (prefix 1) or a bokeh shape
/// (prefix 2) of the module's resources, or an image of that name (with
/// ".png") in the parameters' folder when one is there. The image is loaded
/// once and then handed out in place of whatever frame the caller gives: the
/// same frame object on every call until the parameters change. Callers only
/// read it.
class EffectVideoGenerator : public EffectStockOneInput<IOneInputEffectVideo, SettingsEffectVideoGenerator>
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    /// coreFactories: not owned; makes the frames.
    explicit EffectVideoGenerator(const ICoreFactories* coreFactories);

    /// Drops the loaded frame.
    void Reset() override;

protected:
    ~EffectVideoGenerator() override;

    void ProcessStock(boost::intrusive_ptr<IDataVideo>& frame) override;

private:
    RefCountImpl m_refCount;
    const ICoreFactories* m_coreFactories;
    boost::intrusive_ptr<IDataVideo> m_frame;
};

} // namespace Stock

/// A new stock-image generator for SettingsEffectVideoGenerator.
boost::intrusive_ptr<IOneInputEffectVideo> EffectVideoGeneratorCreator(const ICoreFactories* coreFactories);

} // namespace Orvane::Proc
