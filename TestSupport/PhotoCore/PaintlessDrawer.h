#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings.h"
#include "Applications/PhotoCore/CoreSettings/MaskInfo.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreBrush.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreDrawerPainter.h"
#include "ProcBridge/IDataVideo.h"

#include <boost/intrusive_ptr.hpp>

#include <vector>

namespace Orvane::Testing {

/// The paint entry of a fake core that never paints: no brush, no stroke,
/// empty patches and no selection. A fake drawer takes it as a second base
/// and keeps the brush and painter settings of its own.
/// @code
/// class FakeDrawer : public PhotoCore::IPhotoCoreDrawer, public Testing::PaintlessDrawer { ... };
/// @endcode
class PaintlessDrawer : public virtual PhotoCore::IPhotoCoreDrawerPainter
{
public:
    void SetDefaultBrush(const boost::intrusive_ptr<Proc::IDataVideo>&) override {}
    const boost::intrusive_ptr<PhotoCore::IPhotoCoreBrush>& GetBrush() const override { return m_noBrush; }
    PaintPatch PaintStart(int, int) override { return {}; }
    PaintPatch Paint(int, int) override { return {}; }
    bool PaintEnd(int, int, bool) override { return false; }
    void PaintCancel(bool) override {}
    void PaintApplyEffects(const PhotoCore::EffectsSettings&, bool) override {}
    void InvertSelection() override {}
    void ClearSelection() override {}
    bool UsesBlendSource(int, int, int) const override { return false; }
    void PushMask(const boost::intrusive_ptr<Proc::IDataVideo>&, const PhotoCore::MaskInfo&) override {}
    void ResetMask(int) override {}
    bool HasMaskPixels(const std::vector<uint8_t>&) const override { return false; }
    bool HasUnselectedVisiblePixels(const std::vector<uint8_t>&) override { return false; }
    bool LassoCoversPixels(bool) override { return false; }
    AlphaRange GetAlphaRange(const boost::intrusive_ptr<Proc::IDataVideo>&) override { return {}; }
    void ResizePaintedArea(int) override {}
    Proc::Color GetPixelColor(int, int) override { return Proc::Color::Black(); }

private:
    boost::intrusive_ptr<PhotoCore::IPhotoCoreBrush> m_noBrush;
};

} // namespace Orvane::Testing
