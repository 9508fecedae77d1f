#pragma once

#include "GlimmoraUtilExport.h"

#include "ConfBridge/FrameInfo.h"
#include "ParamCore/SettingsResizer.h"

#include <QLabel>

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {
class IDataVideo;
}

namespace Orvane::Glimmora {

/// Shows a frame of the processing framework scaled to the label in device
/// pixels, so that it is sharp on dense screens; flattened onto white, or
/// kept transparent over the pattern picture that the style sheet names.
/// The last frame is shown again when the label moves to another screen.
/// @code
/// auto* preview = new PreviewLabel(dialog);
/// preview->setFixedSize(220, 165);
/// preview->UpdatePreview(frame, false);
/// @endcode
class GLIMMORAUTIL_EXPORT PreviewLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString backgroundTransparency READ GetbackgroundTransparency WRITE SetbackgroundTransparency
                   DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(int roundRadius READ GetroundRadius WRITE SetroundRadius DESIGNABLE true SCRIPTABLE true STORED true)

public:
    explicit PreviewLabel(QWidget* parent = nullptr);
    ~PreviewLabel() override;

    /// Framework failures pass out; the label then keeps its previous
    /// picture.
    void UpdatePreview(const boost::intrusive_ptr<const Proc::IDataVideo>& frame, bool keepTransparency);
    void SetResizeMode(Proc::SettingsResizer::CustomModes mode);
    /// Replaced by the label's own pixel size at the next preview.
    void SetPreviewFrameInfo(Conf::FrameInfo info);
    const Conf::FrameInfo& GetPreviewFrameInfo() const;

    QString GetbackgroundTransparency() const;
    void SetbackgroundTransparency(const QString& path);
    int GetroundRadius() const;
    void SetroundRadius(int radius);

    /// The scaled copy of the frame as the label shows it; exposed for the
    /// benchmark and the tests.
    boost::intrusive_ptr<Proc::IDataVideo> GeneratePreview(const boost::intrusive_ptr<const Proc::IDataVideo>& frame,
                                                           bool keepTransparency);

    /// Whether a frame is first enlarged by the screen's ratio: on a dense
    /// screen, when it is smaller than the target in either dimension.
    static bool NeedsPreScale(double ratio, const Conf::FrameInfo& frame, const Conf::FrameInfo& target);

protected:
    bool event(QEvent* event) override;

private:
    void SetPreview(const boost::intrusive_ptr<Proc::IDataVideo>& frame, bool keepTransparency);
    void DrawBackgroundTransparency();

    QString m_backgroundTransparency;
    int m_roundRadius = 0;
    Proc::SettingsResizer::CustomModes m_resizeMode = Proc::SettingsResizer::CUSTOM_MODE_SIDES;
    Conf::FrameInfo m_previewFrameInfo;
    boost::intrusive_ptr<const Proc::IDataVideo> m_lastFrame;
    bool m_lastTransparency = false;
};

} // namespace Orvane::Glimmora
