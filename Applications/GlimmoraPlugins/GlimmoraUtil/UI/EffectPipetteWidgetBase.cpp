#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/EffectPipetteWidgetBase.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/PipetteButton.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/PixelGridPipetteWidget.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/PreviewLabel.h"
#include "Applications/GlimmoraPlugins/Interfaces/IObjectsConnectorID.h"
#include "Applications/GlimmoraPlugins/Interfaces/IWorkspaceController.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/WhiteBalanceSettings.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreDrawer.h"
#include "ProcBridge/IDataVideo.h"
#include "ZQtUtil/ObjectsConnector.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace Orvane::Glimmora {

namespace {

/// The white-balance pipette: the preview shows the image balanced to the
/// colour under the cursor.
class WhiteBalancePipetteWidget : public EffectPipetteWidgetBase
{
public:
    WhiteBalancePipetteWidget(const PhotoCore::PreviewOptions& policy, QWidget* parent)
        : EffectPipetteWidgetBase(policy, parent)
    {
        setObjectName("WhiteBalancePipetteWidget");
    }

    void SetColor(const QColor& color) override
    {
        PipetteWidget::SetColor(color);
        const Proc::SettingsEffectWhiteBalance parameters(Proc::Color(static_cast<uint8_t>(color.red()),
                                                                      static_cast<uint8_t>(color.green()),
                                                                      static_cast<uint8_t>(color.blue()), 255));
        const PhotoCore::EffectsSettings effects(
            PhotoCore::EffectSettingsImpl<Proc::SettingsEffectWhiteBalance, PhotoCore::WhiteBalanceSettings>::Create(
                parameters));
        MakePreview(effects);
    }
};

} // namespace

EffectPipetteWidgetBase::EffectPipetteWidgetBase(const PhotoCore::PreviewOptions& policy, QWidget* parent)
    : PipetteWidget(parent), m_policy(policy)
{
    m_previewLabel = new PreviewLabel(this);
    m_previewLabel->setObjectName("EffectPipetteWidgetBasePreviewLabel");
    setObjectName("EffectPipetteWidgetBase");
    GetLayout()->addWidget(m_previewLabel);
    Util::ObjectsConnector::registerEmitter(GlimmoraInt::IObjectsConnectorID::GET_WORKSPACE_CONTROLLER, this,
                                            "2getWorkspaceController(std::weak_ptr<IWorkspaceController>&)", false);
}

EffectPipetteWidgetBase::~EffectPipetteWidgetBase() = default;

int EffectPipetteWidgetBase::PreviewHeight(int labelWidth, uint32_t imageWidth, uint32_t imageHeight, int screenHeight)
{
    uint32_t height = 1;
    if (imageWidth > 0 && labelWidth > 0)
        height = static_cast<uint32_t>(static_cast<uint64_t>(labelWidth) * imageHeight / imageWidth);
    height = std::max<uint32_t>(height, 1);
    return static_cast<int>(std::min<uint32_t>(height, static_cast<uint32_t>(std::max(screenHeight / 6, 1))));
}

void EffectPipetteWidgetBase::MakePreview(const PhotoCore::EffectsSettings& settings)
{
    std::weak_ptr<IWorkspaceController> weak;
    emit getWorkspaceController(weak);
    const std::shared_ptr<IWorkspaceController> controller = weak.lock();
    if (!controller)
        return;
    const boost::intrusive_ptr<PhotoCore::IPhotoCoreDrawer> drawer = controller->GetGlimmoraDrawer();
    if (!drawer)
        return;
    const Conf::FrameInfo image = drawer->GetVideoInfo(-1);
    if (image.width == 0 || image.height == 0)
        return;

    const int labelWidth = m_previewLabel ? m_previewLabel->width() : 0;
    QScreen* primary = QGuiApplication::primaryScreen();
    const int height = PreviewHeight(labelWidth, image.width, image.height, primary ? primary->geometry().height() : 0);
    const Conf::FrameInfo target(static_cast<uint32_t>(std::max(labelWidth, 0)), static_cast<uint32_t>(height), 1, 1);
    if (m_previewLabel) {
        m_previewLabel->SetResizeMode(Proc::SettingsResizer::CUSTOM_MODE_FIT);
        m_previewLabel->SetPreviewFrameInfo(target);
    }
    const boost::intrusive_ptr<Proc::IDataVideo> frame = drawer->GetEffectsPreview(settings, target, m_policy, -1);
    if (!m_previewLabel || !frame)
        return;
    m_previewLabel->UpdatePreview(frame, false);
    m_previewLabel->setMinimumHeight(height);
    m_previewLabel->setMaximumHeight(height);
    update();
}

PipetteWidget* CreatePipettePanel(const PipetteWidgetInitializer& initializer)
{
    switch (initializer.type) {
    case 0:
        return new PixelGridPipetteWidget(nullptr);
    case 1:
        return new WhiteBalancePipetteWidget(initializer.policy, nullptr);
    default:
        return nullptr;
    }
}

} // namespace Orvane::Glimmora
