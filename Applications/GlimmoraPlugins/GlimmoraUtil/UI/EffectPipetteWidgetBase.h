#pragma once

#include "GlimmoraUtilExport.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/PipetteWidget.h"
#include "Applications/PhotoCore/Interfaces/PreviewOptions.h"

#include <QPointer>

#include <memory>

namespace Orvane::PhotoCore {
class EffectsSettings;
}

namespace Orvane::Glimmora {

class IWorkspaceController;
class PipetteWidget;
class PreviewLabel;
struct PipetteWidgetInitializer;

/// The pipette panel with a live preview below the colour row: the open
/// image as it would look with an effect driven by the colour under the
/// cursor, at the panel's width and the image's proportions.
class GLIMMORAUTIL_EXPORT EffectPipetteWidgetBase : public PipetteWidget
{
    Q_OBJECT

public:
    EffectPipetteWidgetBase(const PhotoCore::PreviewOptions& policy, QWidget* parent);
    ~EffectPipetteWidgetBase() override;

    /// The preview's height for a label `labelWidth` wide and an image of
    /// `imageWidth` x `imageHeight`: the image's proportions, at least 1,
    /// at most a sixth of `screenHeight`.
    static int PreviewHeight(int labelWidth, uint32_t imageWidth, uint32_t imageHeight, int screenHeight);

signals:
    void getWorkspaceController(std::weak_ptr<IWorkspaceController>& controller);

protected:
    /// Without a workspace or an open image there is nothing to preview.
    void MakePreview(const PhotoCore::EffectsSettings& settings);

private:
    PhotoCore::PreviewOptions m_policy;
    QPointer<PreviewLabel> m_previewLabel;
};

/// The info panel a pipette button shows for its initializer: the pixel grid
/// (0), the white-balance preview (1), none for any other type.
GLIMMORAUTIL_EXPORT PipetteWidget* CreatePipettePanel(const PipetteWidgetInitializer& initializer);

} // namespace Orvane::Glimmora
