#include "Applications/PhotoCore/Painters/PainterFactory.h"
#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterClone.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterColorBrush.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterEdgeRemove.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterEffectBlenderWithBrush.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterEffectBlenderWithErase.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterEffectBrush.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterEffectsPackageBlendSource.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterEffectsPackageOneInput.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterEffectsPackageTwoInput.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterFace.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterOneInputEffectBrush.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterOneInputEffectEraser.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterOneInputEffectLasso.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterOneInputEffectPolygon.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterOneInputEffectRectangle.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterOneInputEffectStub.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterOneInputEffectWand.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelBrush.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelBrushBackgroundRemoveBackground.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelBrushForegroundRemoveBackground.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelBrushRefineRemoveBackground.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelEraser.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelEraserRemoveBackground.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelLasso.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelPolygon.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelPolygonRemoveBackgroundErase.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelPolygonRemoveBackgroundSelect.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelSmoothRemoveBackgroundErase.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelSmoothRemoveBackgroundSelect.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelWand.h"
#include "Applications/PhotoCore/Interfaces/ISettingsPainter.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterClone.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterColorBrush.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterEdgeRemove.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterEffectBlenderWithBrush.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterEffectBlenderWithErase.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterEffectBrush.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterEffectsPackageBlendSource.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterEffectsPackageOneInput.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterEffectsPackageTwoInput.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterEffectsPackageWithBrush.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterFacePackage.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterSelBrush.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterSelBrushRefineRemoveBackground.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterSelBrushRemoveBackground.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterSelEraser.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterSelEraserRemoveBackground.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterSelLasso.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterSelLassoRemoveBackground.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterSelSmooth.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterSelSmoothLasso.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterSelSmoothRectangle.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterSelSmoothRemoveBackground.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterSelSmoothWand.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterSelStub.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterSelWand.h"
#include "XylException/Exception.h"

#include <boost/throw_exception.hpp>

#include <functional>
#include <string>
#include <vector>

namespace Orvane::PhotoCore::Painters {

namespace {

using PainterCreator = std::function<IPhotoCorePainter*(const IPhotoCorePainter::Initializer&)>;

// Holds the settings class's own string, not a copy, so that the row sees the
// value the class holds whenever the table is first read.
struct PainterRow
{
    const std::string* classId;
    PainterCreator create;
};

template <class Painter>
IPhotoCorePainter* NewPainterOf(const IPhotoCorePainter::Initializer& initializer)
{
    // The painter base is virtual, so the conversion adjusts the pointer; the
    // caller deletes through that base's virtual destructor.
    return new Painter(initializer);
}

// The eraser shows its mask through the black palette blender.
IPhotoCorePainter* NewSelectionEraser(const IPhotoCorePainter::Initializer& initializer)
{
    return new PhotoCorePainterSelEraser(initializer, Blender::IBlender::Initializer());
}

// Several settings classes share a painter, which reads the settings object
// itself to tell them apart. The order is the search order.
// Built on first use, so that no other library's start-up depends on it.
const std::vector<PainterRow>& PainterRows()
{
    static const std::vector<PainterRow> rows = {
        {&SettingsPainterClone::CLASS_ID, &NewPainterOf<PhotoCorePainterClone>},
        {&SettingsPainterColorBrush::CLASS_ID, &NewPainterOf<PhotoCorePainterColorBrush>},
        {&SettingsPainterEdgeRemove::CLASS_ID, &NewPainterOf<PhotoCorePainterEdgeRemove>},
        {&SettingsPainterEffectBlenderWithBrush::CLASS_ID, &NewPainterOf<PhotoCorePainterEffectBlenderWithBrush>},
        {&SettingsPainterEffectBlenderWithErase::CLASS_ID, &NewPainterOf<PhotoCorePainterEffectBlenderWithErase>},
        {&SettingsPainterEffectBrush::CLASS_ID, &NewPainterOf<PhotoCorePainterEffectBrush>},
        {&SettingsPainterEffectsPackageBlendSource::CLASS_ID, &NewPainterOf<PhotoCorePainterEffectsPackageBlendSource>},
        {&SettingsPainterFace::CLASS_ID, &NewPainterOf<PhotoCorePainterFacePackage>},
        {&SettingsPainterEffectsPackageOneInput::CLASS_ID, &NewPainterOf<PhotoCorePainterEffectsPackageOneInput>},
        {&SettingsPainterEffectsPackageTwoInput::CLASS_ID, &NewPainterOf<PhotoCorePainterEffectsPackageTwoInput>},
        // The package brushes: one template over the selection painter that
        // draws their mask.
        {&SettingsPainterOneInputEffectBrush::CLASS_ID,
         &NewPainterOf<
             PhotoCorePainterEffectsPackageWithBrush<PhotoCorePainterSelSmooth, SettingsPainterOneInputEffectBrush>>},
        {&SettingsPainterOneInputEffectEraser::CLASS_ID,
         &NewPainterOf<
             PhotoCorePainterEffectsPackageWithBrush<PhotoCorePainterSelSmooth, SettingsPainterOneInputEffectEraser>>},
        {&SettingsPainterOneInputEffectLasso::CLASS_ID,
         &NewPainterOf<PhotoCorePainterEffectsPackageWithBrush<PhotoCorePainterSelSmoothLasso,
                                                               SettingsPainterOneInputEffectLasso>>},
        {&SettingsPainterOneInputEffectPolygon::CLASS_ID,
         &NewPainterOf<PhotoCorePainterEffectsPackageWithBrush<PhotoCorePainterSelSmoothLasso,
                                                               SettingsPainterOneInputEffectPolygon>>},
        {&SettingsPainterOneInputEffectRectangle::CLASS_ID,
         &NewPainterOf<PhotoCorePainterEffectsPackageWithBrush<PhotoCorePainterSelSmoothRectangle,
                                                               SettingsPainterOneInputEffectRectangle>>},
        {&SettingsPainterOneInputEffectStub::CLASS_ID,
         &NewPainterOf<
             PhotoCorePainterEffectsPackageWithBrush<PhotoCorePainterSelStub, SettingsPainterOneInputEffectStub>>},
        {&SettingsPainterOneInputEffectWand::CLASS_ID,
         &NewPainterOf<PhotoCorePainterEffectsPackageWithBrush<PhotoCorePainterSelSmoothWand,
                                                               SettingsPainterOneInputEffectWand>>},
        {&SettingsPainterSelBrush::CLASS_ID, &NewPainterOf<PhotoCorePainterSelBrush>},
        {&SettingsPainterSelBrushBackgroundRemoveBackground::CLASS_ID,
         &NewPainterOf<PhotoCorePainterSelBrushRemoveBackground>},
        {&SettingsPainterSelBrushForegroundRemoveBackground::CLASS_ID,
         &NewPainterOf<PhotoCorePainterSelBrushRemoveBackground>},
        {&SettingsPainterSelBrushRefineRemoveBackground::CLASS_ID,
         &NewPainterOf<PhotoCorePainterSelBrushRefineRemoveBackground>},
        {&SettingsPainterSelEraser::CLASS_ID, &NewSelectionEraser},
        {&SettingsPainterSelEraserRemoveBackground::CLASS_ID, &NewPainterOf<PhotoCorePainterSelEraserRemoveBackground>},
        {&SettingsPainterSelLasso::CLASS_ID, &NewPainterOf<PhotoCorePainterSelLasso>},
        {&SettingsPainterSelPolygon::CLASS_ID, &NewPainterOf<PhotoCorePainterSelLasso>},
        {&SettingsPainterSelSmoothRemoveBackgroundErase::CLASS_ID,
         &NewPainterOf<PhotoCorePainterSelSmoothRemoveBackground>},
        {&SettingsPainterSelSmoothRemoveBackgroundSelect::CLASS_ID,
         &NewPainterOf<PhotoCorePainterSelSmoothRemoveBackground>},
        {&SettingsPainterSelPolygonRemoveBackgroundErase::CLASS_ID,
         &NewPainterOf<PhotoCorePainterSelLassoRemoveBackground>},
        {&SettingsPainterSelPolygonRemoveBackgroundSelect::CLASS_ID,
         &NewPainterOf<PhotoCorePainterSelLassoRemoveBackground>},
        {&SettingsPainterSelWand::CLASS_ID, &NewPainterOf<PhotoCorePainterSelWand>},
    };
    return rows;
}

[[noreturn]] void ThrowNoPainter(const std::string& what)
{
    boost::throw_exception(PhotoCoreException(GENERAL_ERROR) << TagDescription(what), BOOST_CURRENT_LOCATION);
}

} // namespace

std::unique_ptr<IPhotoCorePainter> CreatePainter(const IPhotoCorePainter::Initializer& initializer)
{
    if (initializer.settings == nullptr || !*initializer.settings)
        ThrowNoPainter("No painter settings");
    const std::string& classId = (*initializer.settings)->GetClassId();
    for (const PainterRow& row : PainterRows()) {
        if (*row.classId == classId)
            return std::unique_ptr<IPhotoCorePainter>(PainterCreator(row.create)(initializer));
    }
    // The core uses the painter without a check, so a miss must not look like
    // a painter.
    ThrowNoPainter("No painter for the painter settings " + classId);
}

} // namespace Orvane::PhotoCore::Painters
