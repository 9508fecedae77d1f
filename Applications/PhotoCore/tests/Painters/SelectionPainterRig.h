#pragma once

#include "TestSupport/EffectModules/ModuleCoreFactories.h"
#include "TestSupport/Framework/TestFrames.h"

#include "Applications/PhotoCore/CoreSettings/MaskInfo.h"
#include "Applications/PhotoCore/CoreSettings/SettingsBrush.h"
#include "Applications/PhotoCore/Interfaces/IBlendersFactory.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreBrush.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCorePainter.h"
#include "Applications/PhotoCore/Interfaces/ISettingsPainter.h"
#include "Applications/PhotoCore/Painters/BlendersFactory.h"
#include "Applications/PhotoCore/tests/FakeUndo.h"
#include "Applications/PhotoCore/tests/Interfaces/FakePhotoCore.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IProgressController.h"
#include "TestSupport/PhotoCore/PainterSlots.h"

#include <memory>

namespace Orvane::Testing {

/// How many mask bytes hold the value.
inline uint32_t SelectionCountOf(const TestFrames::Rows& rows, uint8_t value)
{
    uint32_t count = 0;
    for (const auto& row : rows)
        for (uint8_t byte : row)
            count += byte == value;
    return count;
}

/// The box of the mask bytes that hold the value.
inline Proc::CropInfo SelectionBoxOf(const TestFrames::Rows& rows, uint8_t value)
{
    Proc::CropInfo box(UINT32_MAX, 0, UINT32_MAX, 0);
    for (uint32_t y = 0; y < rows.size(); ++y)
        for (uint32_t x = 0; x < rows[y].size(); ++x)
            if (rows[y][x] == value)
                box.Apart(x, y);
    return box;
}

/// A brush whose stamp is a full square of its index (every byte set), so
/// that what a stroke writes can be read off the mask exactly.
class SquareStampBrush : public PhotoCore::IPhotoCoreBrush
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    explicit SquareStampBrush(uint32_t side, int index = PhotoCore::IPhotoCoreBrush::INDEX_DEFAULT) : m_side(side)
    {
        settings.SetIndex(index);
    }

    PhotoCore::SettingsBrush settings;

    const boost::intrusive_ptr<Proc::IDataVideo>& GetStamp() override
    {
        if (!m_stamp) {
            m_stamp = TestFrames::FromRows(
                PIX_FMT_GRAY8, m_side,
                TestFrames::Rows(m_side, std::vector<uint8_t>(m_side, static_cast<uint8_t>(settings.GetIndex()))));
        }
        return m_stamp;
    }
    unsigned int GetIndex() const override { return static_cast<unsigned int>(settings.GetIndex()); }
    void SetIndex(int index) override
    {
        settings.SetIndex(index);
        m_stamp = nullptr;
    }
    Proc::Color GetColor() const override { return Proc::Color::Black(0); }
    const PhotoCore::SettingsBrush& GetSettings() const override { return settings; }
    double GetScale() const override { return 1.0; }
    void SetScale(double) override {}

private:
    RefCountImpl m_refCount;
    uint32_t m_side;
    boost::intrusive_ptr<Proc::IDataVideo> m_stamp;
};

/// The undo engine of one step with its mask info, which painters read as the
/// look of the selection they continue.
class SelectionUndo : public FakeUndo
{
public:
    using FakeUndo::FakeUndo;

    PhotoCore::MaskInfo maskInfo;

    const PhotoCore::MaskInfo& GetMaskInfo(int) const override { return maskInfo; }
    void PushMask(const boost::intrusive_ptr<Proc::IDataVideo>& pushed, const PhotoCore::MaskInfo& info) override
    {
        FakeUndo::PushMask(pushed, info);
        if (!info.crop.IsEmpty() && pushed)
            maskInfo = info;
    }
};

/// The core as a painter sees it: black masks of the image's size, the
/// image's frame info, and the applies it was asked for (recorded).
class SelectionDrawer : public PhotoCore::Fakes::FakePhotoCore
{
public:
    explicit SelectionDrawer(const boost::intrusive_ptr<Proc::IDataVideo>& image) : m_size(image->GetFrameInfo()) {}

    boost::intrusive_ptr<Proc::IDataVideo> CreateBlackFrame() override
    {
        return TestFrames::Make(PIX_FMT_GRAY8, m_size.width, m_size.height);
    }
    Conf::FrameInfo GetVideoInfo(int) const override { return m_size; }

private:
    Conf::FrameInfo m_size;
};

/// Everything a painter is built from, over an image of the given format
/// filled with grey: the fakes above, the real blenders and the effect
/// modules' factories.
struct SelectionPainterRig : PainterSlots
{
    static const ModuleCoreFactories& Factories()
    {
        static const ModuleCoreFactories factories;
        return factories;
    }

    SelectionPainterRig(uint32_t width, uint32_t height,
                        const boost::intrusive_ptr<const PhotoCore::ISettingsPainter>& s, uint32_t stampSide = 5,
                        PixFmt format = PIX_FMT_BGR24)
        : image(TestFrames::Make(format, width, height, Proc::Color(128, 128, 128, 255))),
          stampBrush(new SquareStampBrush(stampSide)),
          fakeUndo(new SelectionUndo(image)),
          undo(fakeUndo)
    {
        settings = s;
        brush = stampBrush;
        drawer = new SelectionDrawer(image);
        blenders = PhotoCore::Blender::BlendersFactory::Create(Factories().GetEffectFactory());
        initializer = PainterInitializer(&Factories(), undo);
    }

    boost::intrusive_ptr<Proc::IDataVideo> image;
    boost::intrusive_ptr<SquareStampBrush> stampBrush;
    boost::intrusive_ptr<SelectionUndo> fakeUndo;
    boost::intrusive_ptr<PhotoCore::IPhotoCoreUndo> undo;
    PhotoCore::IPhotoCorePainter::Initializer initializer;
};

} // namespace Orvane::Testing
