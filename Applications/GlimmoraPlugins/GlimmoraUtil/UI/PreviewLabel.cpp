#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/PreviewLabel.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/QtUtils.h"

#include "ConfBridge/ImplNames.h"
#include "CoreRegistry/CoreRegistry.h"
#include "ParamCore/SettingsColorspaceConverter.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "ZQtMediaUtil/ImageUtils.h"

#include <QEvent>
#include <QPainter>
#include <QPixmap>

namespace Orvane::Glimmora {

namespace {

// Every step changes the copy in place, so the caller's frame stays as it
// was.
template <class Settings>
void applyInPlace(const Settings& settings, boost::intrusive_ptr<Proc::IDataVideo>& frame)
{
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect =
        Core::CoreRegistry::Instance().GetEffectFactory()->CreateOneInputEffect(settings.GetClassId(),
                                                                                Proc::ImplNames::DEFAULT);
    effect->SetSettings(settings);
    effect->Process(frame);
}

} // namespace

PreviewLabel::PreviewLabel(QWidget* parent) : QLabel(parent)
{
}

PreviewLabel::~PreviewLabel() = default;

void PreviewLabel::UpdatePreview(const boost::intrusive_ptr<const Proc::IDataVideo>& frame, bool keepTransparency)
{
    m_lastFrame = frame;
    m_lastTransparency = keepTransparency;
    if (!frame)
        return;
    SetPreview(GeneratePreview(frame, keepTransparency), keepTransparency);
}

void PreviewLabel::SetResizeMode(Proc::SettingsResizer::CustomModes mode)
{
    m_resizeMode = mode;
}

void PreviewLabel::SetPreviewFrameInfo(Conf::FrameInfo info)
{
    m_previewFrameInfo = info;
}

const Conf::FrameInfo& PreviewLabel::GetPreviewFrameInfo() const
{
    return m_previewFrameInfo;
}

QString PreviewLabel::GetbackgroundTransparency() const
{
    return m_backgroundTransparency;
}

void PreviewLabel::SetbackgroundTransparency(const QString& path)
{
    m_backgroundTransparency = path;
}

int PreviewLabel::GetroundRadius() const
{
    return m_roundRadius;
}

void PreviewLabel::SetroundRadius(int radius)
{
    m_roundRadius = radius;
}

boost::intrusive_ptr<Proc::IDataVideo>
PreviewLabel::GeneratePreview(const boost::intrusive_ptr<const Proc::IDataVideo>& frame, bool keepTransparency)
{
    boost::intrusive_ptr<Proc::IDataVideo> result = frame->Copy(0);
    const double ratio = GetWidgetScreenPixelRatio(this);
    const auto targetWidth = static_cast<uint32_t>(width() * ratio);
    const auto targetHeight = static_cast<uint32_t>(height() * ratio);
    m_previewFrameInfo = Conf::FrameInfo(targetWidth, targetHeight, 1, 1);

    // A small frame on a dense screen is first enlarged by the ratio, so that
    // the final scaling does not stretch it from too few pixels.
    if (NeedsPreScale(ratio, result->GetFrameInfo(), m_previewFrameInfo)) {
        Proc::SettingsResizer preScale;
        preScale.SetCustomScale(ratio);
        preScale.oddWidthAllowed = true;
        preScale.oddHeightAllowed = true;
        preScale.resizeMethod = Proc::SettingsResizer::RESIZE_METHOD_BILINEAR;
        applyInPlace(preScale, result);
    }

    Proc::SettingsResizer fit;
    fit.SetCustomMode(m_resizeMode, m_previewFrameInfo);
    fit.oddWidthAllowed = true;
    fit.oddHeightAllowed = true;
    fit.resizeMethod = Proc::SettingsResizer::RESIZE_METHOD_BILINEAR;
    applyInPlace(fit, result);

    if (!keepTransparency) {
        Proc::SettingsColorspaceConverter flatten({PIX_FMT_RGB24, PIX_FMT_BGR24}, true);
        flatten.SetPadColor(255, 255, 255);
        applyInPlace(flatten, result);
    }
    return result;
}

bool PreviewLabel::NeedsPreScale(double ratio, const Conf::FrameInfo& frame, const Conf::FrameInfo& target)
{
    return ratio > 1.0 && (frame.height < target.height || frame.width < target.width);
}

void PreviewLabel::SetPreview(const boost::intrusive_ptr<Proc::IDataVideo>& frame, bool keepTransparency)
{
    QPixmap pixmap = Util::ImageUtils().FrameToPixmap(frame->Copy(0));
    pixmap.setDevicePixelRatio(GetWidgetScreenPixelRatio(this));
    setPixmap(pixmap);
    if (keepTransparency)
        DrawBackgroundTransparency();
}

void PreviewLabel::DrawBackgroundTransparency()
{
    const QPixmap pattern(m_backgroundTransparency);
    const QPixmap shown = pixmap(Qt::ReturnByValue);
    if (pattern.isNull() || shown.isNull())
        return;
    QPixmap copy = shown;
    {
        QPainter painter(&copy);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
        painter.fillRect(QRect(QPoint(0, 0), copy.size() / copy.devicePixelRatio()), QBrush(pattern));
    }
    setPixmap(copy);
}

bool PreviewLabel::event(QEvent* event)
{
    if (event->type() == QEvent::ScreenChangeInternal && m_lastFrame)
        UpdatePreview(m_lastFrame, m_lastTransparency);
    return QLabel::event(event);
}

} // namespace Orvane::Glimmora
