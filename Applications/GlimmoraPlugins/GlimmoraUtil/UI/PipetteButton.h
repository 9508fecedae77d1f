#pragma once

#include "GlimmoraUtilExport.h"

#include "Applications/PhotoCore/Interfaces/PreviewOptions.h"

#include <QColor>
#include <QToolButton>

#include <memory>

namespace Orvane::Glimmora {

/// Which info panel follows the pipette button's cursor.
struct PipetteWidgetInitializer
{
    /// 0 the pixel grid, 1 the white-balance preview; any other value picks
    /// without a panel.
    int type = 0;
    /// Handed to the white-balance preview.
    PhotoCore::PreviewOptions policy{1, 0, {{0, 0, 0, 255}}, false};
};

/// A checkable button that, checked, covers every screen with a view and lets
/// the user take a colour from the screen with a live read-out beside the
/// cursor. A left release emits colorPicked; Escape, closing a view, or a
/// key press followed by a loss of focus cancels.
/// @code
/// auto* pipette = new PipetteButton(panel);
/// pipette->Initialize({1, policy});
/// connect(pipette, &PipetteButton::colorPicked, tool, &AdjustTool::SetWhiteBalanceColor);
/// @endcode
class GLIMMORAUTIL_EXPORT PipetteButton : public QToolButton
{
    Q_OBJECT

public:
    explicit PipetteButton(QWidget* parent);
    ~PipetteButton() override;

    /// Until this is called, checking the button does nothing.
    void Initialize(PipetteWidgetInitializer&& initializer);
    /// Removes the views and the panel.
    void Discard();
    int GetcursorSize() const;
    /// The cursor shown over the views.
    QCursor PipetteCursor() const;

signals:
    void colorPicked(QColor color);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void OnFinish(bool isAccepted);
    void InitView();

private:
    void OnToggled(bool checked);

    int m_cursorSize = 16;
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Orvane::Glimmora
