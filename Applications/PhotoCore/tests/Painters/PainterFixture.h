#pragma once

#include "Applications/PhotoCore/CoreSettings/MaskInfo.h"
#include "Applications/PhotoCore/CoreSettings/SettingsBrush.h"
#include "Applications/PhotoCore/CoreSettings/SettingsCore.h"
#include "Applications/PhotoCore/CoreUtil/PhotoCoreBrush.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreDrawer.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCorePainter.h"
#include "Applications/PhotoCore/Interfaces/ISettingsPainter.h"
#include "Applications/PhotoCore/Painters/BlendersFactory.h"
#include "Applications/PhotoCore/tests/Core/CoreFixture.h"
#include "ProcBridge/IDataVideo.h"
#include "TestSupport/Framework/TestFrames.h"
#include "TestSupport/PhotoCore/PainterSlots.h"

#include <memory>

namespace Orvane::Testing {

/// A core over a real undo engine, and the members of the core that a
/// painter's initializer points into, as the core's paint entry fills them;
/// the core is the painters' drawer.
class PainterFixture : public CoreFixture, public PainterSlots
{
protected:
    using PainterFrame = boost::intrusive_ptr<Proc::IDataVideo>;

    /// Opens the image and makes the core the painters' drawer.
    void OpenImage(const PainterFrame& image)
    {
        Open(image);
        drawer = core.get();
        blenders = PhotoCore::Blender::BlendersFactory::Create(factories.GetEffectFactory());
    }

    /// A brush whose stamp is exactly the frame.
    void UseStamp(const PainterFrame& stamp)
    {
        brush = PhotoCore::CoreUtil::PhotoCoreBrush::CreateDefault(&factories, stamp);
    }
    /// A square stamp of one value.
    void UseSquareStamp(uint32_t size, uint8_t value)
    {
        PainterFrame stamp = TestFrames::Make(PIX_FMT_GRAY8, size, size);
        TestFrames::SetGrayBytes(stamp, std::vector<uint8_t>(size * size, value));
        UseStamp(stamp);
    }
    /// A hard round brush of the index, as the core makes it.
    void UseRoundBrush(unsigned int size, int index = PhotoCore::IPhotoCoreBrush::INDEX_DEFAULT)
    {
        PhotoCore::SettingsBrush brushSettings;
        brushSettings.SetSize(size);
        brushSettings.SetSmooth(0);
        brushSettings.SetIndex(index);
        brush = PhotoCore::CoreUtil::PhotoCoreBrush::Create(&factories, brushSettings);
    }

    PhotoCore::IPhotoCorePainter::Initializer PainterInitializer()
    {
        return PainterSlots::PainterInitializer(&factories, undo);
    }

    /// Makes the mask the current selection of the open image.
    void PushSelection(const PainterFrame& mask)
    {
        Proc::CropInfo box(mask->GetFrameInfo().width, 0, mask->GetFrameInfo().height, 0);
        const std::vector<uint8_t> bytes = TestFrames::GrayBytes(mask);
        for (uint32_t i = 0; i < bytes.size(); ++i)
            if (bytes[i] != 0)
                box.Apart(i % mask->GetFrameInfo().width, i / mask->GetFrameInfo().width);
        PhotoCore::MaskInfo info;
        info.crop = box;
        undo->PushMask(mask, info);
    }

    /// A one-channel frame of the size, all of one value.
    static PainterFrame GrayFrame(uint32_t width, uint32_t height, uint8_t value)
    {
        PainterFrame frame = TestFrames::Make(PIX_FMT_GRAY8, width, height);
        TestFrames::SetGrayBytes(frame, std::vector<uint8_t>(width * height, value));
        return frame;
    }
};

} // namespace Orvane::Testing
