#include "Applications/PhotoCore/Painters/PhotoCorePainterFacePackage.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/FacePackageSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/SettingsEffectFacePackage.h"
#include "Applications/PhotoCore/CoreSettings/MaskInfo.h"
#include "Applications/PhotoCore/CoreSettings/SettingsCore.h"
#include "Applications/PhotoCore/Helpers/AlphaHelper.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndo.h"
#include "ProcBridge/IDataVideo.h"

#include <algorithm>
#include <stdexcept>

namespace Orvane::PhotoCore::Painters {

namespace {

boost::intrusive_ptr<const SettingsPainterFace> FaceSettingsOf(const IPhotoCorePainter::Initializer& initializer)
{
    // A clone: later changes of the tool's settings object stay out.
    boost::intrusive_ptr<const SettingsPainterFace> settings;
    if (initializer.settings && *initializer.settings)
        settings = boost::dynamic_pointer_cast<const SettingsPainterFace>((*initializer.settings)->Clone());
    if (!settings)
        throw std::invalid_argument("The face package painter needs face painter settings");
    return settings;
}

/// The face's box clamped to the frame; empty when nothing of it is inside.
Proc::CropInfo FaceBoxInFrame(const Proc::Face& face, const Conf::FrameInfo& frame)
{
    const Proc::Face::FramePoints& box = face.GetFullFramePoints();
    const auto left = static_cast<uint32_t>(std::clamp<int64_t>(box.first.x, 0, frame.width));
    const auto top = static_cast<uint32_t>(std::clamp<int64_t>(box.first.y, 0, frame.height));
    const auto right = static_cast<uint32_t>(std::clamp<int64_t>(box.second.x, 0, frame.width));
    const auto bottom = static_cast<uint32_t>(std::clamp<int64_t>(box.second.y, 0, frame.height));
    return Proc::CropInfo(left, right, top, bottom);
}

} // namespace

PhotoCorePainterFacePackage::PhotoCorePainterFacePackage(const Initializer& initializer)
    : PhotoCorePainterImpl(initializer),
      PhotoCorePainterEffectsPackageOneInput(initializer),
      m_faceSettings(FaceSettingsOf(initializer))
{
}

PhotoCorePainterFacePackage::~PhotoCorePainterFacePackage()
{
    JoinWorker();
}

void PhotoCorePainterFacePackage::Start(int x, int y)
{
    PhotoCorePainterEffectsPackageOneInput::Start(x, y);
    {
        std::lock_guard<std::mutex> lock(m_effectsMutex);
        m_effects.clear();
    }
    if (m_undo->GetCurrentStep() == m_basicFrameIndex)
        return;
    // A face package edited again: the image with every face edit so far,
    // with the current face as it was before any of them.
    const Frame before = m_undo->GetStepFrame(m_basicFrameIndex);
    Frame source = m_currentFrame->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
    const std::vector<Proc::Face>& faces = m_faceSettings->GetFaces();
    const uint64_t current = m_faceSettings->GetCurrentFace();
    if (before && current < faces.size()) {
        const Proc::CropInfo box = FaceBoxInFrame(faces[current], source->GetFrameInfo());
        if (!box.IsEmpty()) {
            Frame part = before->Copy(Proc::IDataVideo::COPY_MODE_VIEW);
            part->Crop(box.left, box.top, box.right - box.left, box.bottom - box.top);
            Proc::CopyDataVideo(part, source, int32_t(box.left), int32_t(box.top));
        }
    }
    m_sourceFrame = source;
    if (m_settings && m_settings->GetIsNeedRestoreAlpha())
        m_alphaHelper->KeepAlpha(m_sourceFrame);
}

void PhotoCorePainterFacePackage::Commit(bool force)
{
    if (m_cleared && m_undo->GetCurrentStep() != m_basicFrameIndex) {
        const Frame before = m_undo->GetStepFrame(m_basicFrameIndex);
        m_sourceFrame = before ? before->Copy(Proc::IDataVideo::COPY_MODE_DEEP) : nullptr;
    }
    PhotoCorePainterEffectsPackageOneInput::Commit(force);
}

void PhotoCorePainterFacePackage::ApplyOnSave(Frame& video, const SettingsCore& state) const
{
    const EffectSet effects = CopyEffects();
    // No effect was given to the current face: the stroke changed nothing.
    if (effects.empty())
        return;
    const uint64_t current = m_faceSettings->GetCurrentFace();
    const Effect faceEffect = *effects.begin();

    const SettingsCore& currentState = m_undo->GetSettings(-1);
    const boost::intrusive_ptr<const IEffectSettings> recorded =
        IEffectSettings::Find(currentState.SettingsEffects().EffectsConst(), SettingsEffectFacePackage::CLASS_ID);
    SettingsEffectFacePackage::FaceItems items;
    if (m_undo->GetCurrentStep() != m_basicFrameIndex && recorded) {
        items = dynamic_cast<const SettingsEffectFacePackage&>(recorded->GetEffectSettings()).GetFaces();
        if (current >= items.size())
            throw std::out_of_range("The current face is not in the face package");
        items[current].effect = faceEffect->Clone();
    } else {
        const std::vector<Proc::Face>& faces = m_faceSettings->GetFaces();
        if (current >= faces.size())
            throw std::out_of_range("The current face is not one of the faces");
        for (size_t i = 0; i < faces.size(); ++i)
            items.emplace_back(faces[i], i == current ? faceEffect->Clone() : m_faceSettings->GetDefaultEffect());
    }

    for (const Effect& effect : effects)
        ApplyImpl(video, effect);
    m_alphaHelper->RestoreAlpha(video);

    SettingsCore next(state);
    next.SettingsEffects().Effects() = {FacePackageSettings::Create(SettingsEffectFacePackage(current, items))};
    const MaskInfo maskInfo(Proc::CropInfo(),
                            MaskInfo::MaskInfoEx(Blender::IBlender::Initializer(Blender::IBlender::Initializer::Palette,
                                                                                Proc::Color::Black(0), false)));
    m_undo->AddStep(next, video, nullptr, maskInfo);
}

} // namespace Orvane::PhotoCore::Painters
