#include "Applications/PhotoCore/Painters/PhotoCorePainterClone.h"

#include "Applications/PhotoCore/Core/Const.h"
#include "Applications/PhotoCore/Core/EventPublications.h"
#include "Applications/PhotoCore/Core/RunEffectWithSettings.h"
#include "Applications/PhotoCore/CoreSettings/MaskInfo.h"
#include "Applications/PhotoCore/CoreSettings/SettingsCore.h"
#include "Applications/PhotoCore/Interfaces/IBlendersFactory.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCore.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreBrush.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndo.h"
#include "ConfBridge/PixFmtDescription.h"
#include "ParamCore/SettingsColorspaceConverter.h"
#include "ProcBridge/IDataVideo.h"

#include <cmath>
#include <stdexcept>

namespace Orvane::PhotoCore::Painters {

namespace {

boost::intrusive_ptr<Blender::IBlender> CloneBlender(const IPhotoCorePainter::Initializer& initializer)
{
    return (*initializer.blendersFactory)
        ->Create(Blender::IBlender::Initializer(Blender::IBlender::Initializer::Frame, Proc::Color::Black(0), false));
}

boost::intrusive_ptr<const SettingsPainterClone> CloneSettings(const IPhotoCorePainter::Initializer& initializer)
{
    boost::intrusive_ptr<const SettingsPainterClone> settings;
    if (initializer.settings)
        settings = boost::dynamic_pointer_cast<const SettingsPainterClone>(*initializer.settings);
    if (!settings)
        throw std::invalid_argument("The clone painter needs clone painter settings");
    return settings;
}

} // namespace

PhotoCorePainterClone::PhotoCorePainterClone(const Initializer& initializer)
    : PhotoCorePainterImpl(initializer),
      PhotoCorePainterBrush(initializer, CloneBlender(initializer), true),
      m_settings(CloneSettings(initializer)),
      m_level(static_cast<int>(std::lround(m_settings->GetOpacityPct() * 255.0 / 100.0)))
{
    if (m_undo->GetStepMask(Const::NO_VALUE)) {
        // The canvas still shows the old selection over the image; the clone
        // stroke starts from the image alone.
        IDrawerEventHandler::DrawerEventFrameTemporary event;
        event.frame = m_undo->GetStepFrame(Const::NO_VALUE);
        PublishDrawerEventFrameTemporary(*m_undo, event);
    }
    m_source = MakeCloneSource(m_currentFrame);
    m_sourceOffsetX = m_settings->GetOffsetX();
    m_sourceOffsetY = m_settings->GetOffsetY();
    if (m_brush && *m_brush) {
        m_indexedBrush = *m_brush;
        m_previousIndex = static_cast<int>(m_indexedBrush->GetIndex());
        m_indexedBrush->SetIndex(m_level);
    }
    // Only pixels whose shifted source lies inside the image may be painted.
    if (m_sourceOffsetX < 1)
        m_bounds.right = static_cast<uint32_t>(std::max<int64_t>(0, int64_t(m_bounds.right) + m_sourceOffsetX));
    else
        m_bounds.left = static_cast<uint32_t>(m_sourceOffsetX);
    if (m_sourceOffsetY < 1)
        m_bounds.bottom = static_cast<uint32_t>(std::max<int64_t>(0, int64_t(m_bounds.bottom) + m_sourceOffsetY));
    else
        m_bounds.top = static_cast<uint32_t>(m_sourceOffsetY);
}

PhotoCorePainterClone::~PhotoCorePainterClone()
{
    if (m_indexedBrush)
        m_indexedBrush->SetIndex(m_previousIndex);
}

boost::intrusive_ptr<Proc::IDataVideo>
PhotoCorePainterClone::MakeCloneSource(const boost::intrusive_ptr<Proc::IDataVideo>& frame) const
{
    boost::intrusive_ptr<Proc::IDataVideo> copy = frame->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
    const PixFmt format = frame->GetPixFmt();
    const Proc::PixFmtDescription* description = Proc::PixFmtDescription::Find(format);
    if (description && description->HasAlpha()) {
        Proc::SettingsColorspaceConverter flatten({PIX_FMT_RGB24, PIX_FMT_BGR24}, false);
        flatten.SetPadColor(255, 255, 255);
        RunEffectWithSettings(m_factories, flatten, copy, nullptr);
        RunEffectWithSettings(m_factories, Proc::SettingsColorspaceConverter(format, false), copy, nullptr);
    }
    return copy;
}

IPhotoCorePainter::PaintPatch PhotoCorePainterClone::PaintXY(int x, int y)
{
    bool changed = false;
    const Proc::CropInfo rect = StampSegment((*m_brush)->GetStamp(), x, y, changed);
    if (!changed)
        return {nullptr, Proc::CropInfo(0, 0, 0, 0)};
    m_changed = true;
    return ComposePatch(rect, false);
}

void PhotoCorePainterClone::Commit(bool force)
{
    if (!m_changed && !force)
        return;
    const boost::intrusive_ptr<Proc::IDataVideo> current = m_undo->GetStepFrame(Const::NO_VALUE);
    const boost::intrusive_ptr<Proc::IDataVideo> result = ComposeFrame(current, MakeCloneSource(current), false);
    SettingsCore settings = IPhotoCore::PrepareFrameInfo(m_undo->GetSettings(-1), SettingsCore());
    settings.SettingsEffects().PackageSettings().SetCurrentTool(IToolsId::OBJECT_ERASE);
    m_undo->AddStep(settings, result, nullptr, MaskInfo());
}

} // namespace Orvane::PhotoCore::Painters
