#include "Applications/PhotoCore/Undo/MaskUndo.h"

#include "Applications/PhotoCore/CoreSettings/ResetSettings.h"
#include "Applications/PhotoCore/CoreUtil/FrameUtils.h"
#include "Applications/PhotoCore/Undo/FrameStorage.h"
#include "ProcBridge/IDataVideo.h"

#include <glog/logging.h>

#include <algorithm>

namespace Orvane::PhotoCore {

namespace {

constexpr Proc::CropInfo RESET_RECTANGLE(0xFFFFFFFFu, 0, 0xFFFFFFFFu, 0);

Proc::CropInfo Clipped(Proc::CropInfo box, const Conf::FrameInfo& size)
{
    box.right = std::min(box.right, size.width);
    box.bottom = std::min(box.bottom, size.height);
    return box;
}

/// An independent copy of the frame's pixels in the box.
MaskUndo::Frame Region(const MaskUndo::Frame& frame, Proc::CropInfo box)
{
    box = Clipped(box, frame->GetFrameInfo());
    if (box.IsEmpty())
        return nullptr;
    MaskUndo::Frame view = frame->Copy(Proc::IDataVideo::COPY_MODE_VIEW);
    view->Crop(box.left, box.top, box.right - box.left, box.bottom - box.top);
    return view->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
}

} // namespace

MaskUndo::MaskUndo(const Proc::ICoreFactories* factories, FrameStorage* storage)
    : TUndoImplBottom(storage), m_factories(factories)
{
}

MaskUndo::MaskUndo(const Proc::ICoreFactories* factories, FrameStorage* storage, uint32_t width, uint32_t height,
                   const Frame& mask, const MaskInfo& info)
    : TUndoImplBottom(storage), m_factories(factories), m_maskInfo(Proc::CropInfo(width, 0, height, 0), info.ex)
{
    TUndoImpl::Push(MaskInfo(Proc::CropInfo(0, width, 0, height), info.ex));
    GetItem(0).SetFrameIndex(GetStorage()->AddFrame(mask));
    if (mask)
        Recount(MaskSize(), info.ex);
}

MaskUndo::~MaskUndo() = default;

bool MaskUndo::AddMask(const MaskInfo& info, const Frame& mask)
{
    if (GetCount() == 0)
        return false;
    // A box reaching past the mask changes only the part inside it.
    MaskInfo change(Clipped(info.crop, {MaskSize().right, MaskSize().bottom}), info.ex);
    const Frame live = Live();
    if (change.crop.IsEmpty() || (!mask && !live))
        return false;

    Frame patch;
    if (mask) {
        if (live)
            patch = Region(live, change.crop);
    } else {
        patch = Region(live, m_maskInfo.crop);
        m_counter.Reset();
        m_maskInfo = MaskInfo(RESET_RECTANGLE, change.ex);
    }
    SetLive(mask);
    if (mask)
        Recount(Proc::CropInfo(m_maskInfo.crop).Align(change.crop), change.ex);
    DiscardRedo();
    TUndoImpl::Push(change);
    GetItem(-1).SetFrameIndex(GetStorage()->AddFrame(patch));
    return true;
}

const MaskInfo& MaskUndo::GetMaskInfo() const
{
    return m_maskInfo;
}

MaskUndo::Frame MaskUndo::GetMaskFrame() const
{
    return Live();
}

uint64_t MaskUndo::GetPixelCount(const std::vector<uint8_t>& values) const
{
    return m_counter.Sum(values);
}

uint64_t MaskUndo::CopyFrom(const MaskUndo& other)
{
    Clear();
    for (int i = 0; i <= other.GetCurrentIndex(); ++i) {
        const UndoItem& item = other.GetItem(i);
        // The other stack may keep its frames in another engine's storage.
        const Frame frame =
            item.GetFrameIndex() == NO_FRAME ? nullptr : other.GetStorage()->GetFrame(item.GetFrameIndex());
        TUndoImpl::Push(item.GetInfo());
        GetItem(-1).SetFrameIndex(
            GetStorage()->AddFrame(frame ? frame->Copy(Proc::IDataVideo::COPY_MODE_DEEP) : nullptr));
    }
    m_saved = other.m_saved;
    m_maskInfo = other.m_maskInfo;
    m_counter = other.m_counter;
    return GetCount();
}

void MaskUndo::Undo()
{
    if (!CanUndo())
        return;
    Swap(GetCurrentIndex());
    TUndoImpl::Undo();
    m_maskInfo.ex = GetItem(-1).GetInfo().ex;
}

void MaskUndo::Redo()
{
    if (!CanRedo())
        return;
    TUndoImpl::Redo();
    Swap(GetCurrentIndex());
}

bool MaskUndo::Reset(const ResetSettings& request)
{
    const int target = static_cast<int>(request.GetIndex());
    if (target == GetCurrentIndex() || target < 0 || static_cast<uint64_t>(target) >= GetCount())
        return false;
    const Frame live = Live();
    if (target == 0)
        return live ? AddMask(ClearingInfo(), nullptr) : false;

    Frame state = live ? live->Copy(Proc::IDataVideo::COPY_MODE_DEEP) : nullptr;
    const auto apply = [&](int j) {
        const UndoItem& item = GetItem(j);
        if (!state)
            state = BlackMask();
        const Frame patch = GetStorage()->GetFrame(item.GetFrameIndex());
        if (patch)
            Proc::CopyDataVideo(patch, state, static_cast<int32_t>(item.GetInfo().crop.left),
                                static_cast<int32_t>(item.GetInfo().crop.top));
        else
            state = nullptr;
    };
    if (target < GetCurrentIndex())
        for (int j = GetCurrentIndex(); j > target; --j)
            apply(j);
    else
        for (int j = GetCurrentIndex() + 1; j <= target; ++j)
            apply(j);
    if (!state)
        return AddMask(ClearingInfo(), nullptr);

    Proc::CropInfo changed = RESET_RECTANGLE;
    const Conf::FrameInfo size = state->GetFrameInfo();
    const auto statePlane = static_cast<const Proc::IDataVideo&>(*state).GetPlane(0);
    const Frame liveView = live;
    for (uint32_t y = 0; y < size.height; ++y) {
        const uint8_t* row = statePlane.GetOffsetPtr(0, y);
        const uint8_t* old =
            liveView ? static_cast<const Proc::IDataVideo&>(*liveView).GetPlane(0).GetOffsetPtr(0, y) : nullptr;
        for (uint32_t x = 0; x < size.width; ++x)
            if (old ? row[x] != old[x] : row[x] != 0)
                changed.Apart(x, y);
    }
    if (changed.IsEmpty())
        changed = m_maskInfo.crop;
    return AddMask(MaskInfo(changed, GetItem(target).GetInfo().ex), state);
}

bool MaskUndo::IsCurrent(int index) const
{
    return index == 0;
}

bool MaskUndo::IsSaved() const
{
    return m_saved;
}

void MaskUndo::SetSaved(bool saved)
{
    m_saved = saved;
}

void MaskUndo::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    TUndoImpl::Serialize(serializer);
    serializer->Set("IsSaved", m_saved);
    serializer->Set("MaskCounter", m_counter);
    serializer->Set("MaskInfo", m_maskInfo);
}

void MaskUndo::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    if (!serializer)
        return;
    serializer->Get("MaskInfo", m_maskInfo);
    serializer->Get("MaskCounter", m_counter);
    m_saved = serializer->Get("IsSaved", m_saved);
    TUndoImpl::Deserialize(serializer);
}

Proc::CropInfo MaskUndo::MaskSize() const
{
    return GetItem(0).GetInfo().crop;
}

MaskUndo::Frame MaskUndo::Live() const
{
    if (GetCount() == 0 || GetItem(0).GetFrameIndex() == NO_FRAME)
        return nullptr;
    return GetStorage()->GetFrame(GetItem(0).GetFrameIndex());
}

void MaskUndo::SetLive(const Frame& mask)
{
    GetStorage()->ReplaceFrame(GetItem(0).GetFrameIndex(), mask);
}

MaskUndo::Frame MaskUndo::BlackMask() const
{
    return CoreUtil::CreateColorFrame(m_factories, Proc::Color::Black(0), PIX_FMT_GRAY8,
                                      Conf::FrameInfo{MaskSize().right, MaskSize().bottom});
}

void MaskUndo::Recount(Proc::CropInfo region, const MaskInfo::MaskInfoEx& ex)
{
    m_counter.Reset();
    m_maskInfo = MaskInfo(RESET_RECTANGLE, ex);
    const Frame live = Live();
    if (live) {
        region = Clipped(region, live->GetFrameInfo());
        const auto plane = static_cast<const Proc::IDataVideo&>(*live).GetPlane(0);
        for (uint32_t y = region.top; y < region.bottom; ++y) {
            const uint8_t* row = plane.GetOffsetPtr(0, y);
            for (uint32_t x = region.left; x < region.right; ++x)
                if (row[x] != 0) {
                    m_maskInfo.crop.Apart(x, y);
                    m_counter.Count(row[x]);
                }
        }
    }
    if (m_counter.Sum({}) == 0)
        SetLive(nullptr);
    const Proc::CropInfo& box = m_maskInfo.crop;
    LOG(INFO) << "Applications/PhotoCore/Undo/MaskUndo: Mask size: {" << box.left << ", " << box.right << ", "
              << box.top << ", " << box.bottom << "} Mask pixel count: " << m_counter.Sum({});
}

void MaskUndo::Swap(int index)
{
    UndoItem& item = GetItem(index);
    const MaskInfo info = item.GetInfo();
    const Frame patch = GetStorage()->GetFrame(item.GetFrameIndex());
    Frame live = Live();
    if (live) {
        GetStorage()->ReplaceFrame(item.GetFrameIndex(), Region(live, info.crop));
    } else {
        GetStorage()->ReplaceFrame(item.GetFrameIndex(), nullptr);
        live = BlackMask();
        m_maskInfo = info;
    }
    if (patch) {
        Proc::CopyDataVideo(patch, live, static_cast<int32_t>(info.crop.left), static_cast<int32_t>(info.crop.top));
        // Stored again: a mask read back from its file is a fresh frame.
        SetLive(live);
        Recount(Proc::CropInfo(m_maskInfo.crop).Align(info.crop), info.ex);
    } else {
        SetLive(nullptr);
        m_counter.Reset();
        m_maskInfo = MaskInfo(RESET_RECTANGLE, info.ex);
    }
}

MaskInfo MaskUndo::ClearingInfo() const
{
    const auto& painter = m_maskInfo.ex.painterSettings;
    return MaskInfo(m_maskInfo.crop,
                    MaskInfo::MaskInfoEx(painter ? boost::intrusive_ptr<const ISettingsPainter>(painter->Clone())
                                                 : boost::intrusive_ptr<const ISettingsPainter>(),
                                         m_maskInfo.ex.blenderInitializer));
}

} // namespace Orvane::PhotoCore
