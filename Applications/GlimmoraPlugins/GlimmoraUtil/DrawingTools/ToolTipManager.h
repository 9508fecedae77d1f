#pragma once

#include "Applications/GlimmoraPlugins/Interfaces/IToolTip.h"
#include "GlimmoraUtilExport.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace Orvane::Glimmora {

class InfoTipWidget;

/// The editor's one info tip over the canvas: each request replaces the tip
/// on show, a null provider only closes it, and a switched-off manager
/// ignores requests. The wheel still zooms the canvas while the pointer is
/// over a tip, since the tip would otherwise swallow it.
/// @code
/// ToolTipManager tips(workspaceView);  // the view is the host
/// IToolTip::Init init(std::make_shared<CropTipProvider>());
/// tips.showToolTip(init);              // on the host's bottom-right corner
/// @endcode
/// The tip belongs to its parent widget; the manager only guards it.
/// GUI thread only.
class GLIMMORAUTIL_EXPORT ToolTipManager : public QObject, public virtual IToolTip
{
public:
    explicit ToolTipManager(QWidget* host);
    ~ToolTipManager() override;

    void showToolTip(const Init& init) override;
    /// Switching off hides a visible tip; the next request deletes it.
    void setEnabled(bool enabled) override;
    bool isEnabled() const override;

    /// The tip showing now, null when none.
    InfoTipWidget* GetCurrentTip() const;

protected:
    /// Hands wheel events over a tip to the host view; never consumes one.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_host;
    QPointer<InfoTipWidget> m_tip;
    bool m_enabled = true;
};

} // namespace Orvane::Glimmora
