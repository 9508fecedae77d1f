#pragma once

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/DragAndDrop/DropFrame.h"
#include "GlimmoraUtilExport.h"

#include <functional>
#include <memory>

class QFrame;
class QLabel;
class QToolButton;

namespace Orvane::Proc {
class ICoreFactories;
}

namespace Orvane::Glimmora {

class ClickableTextImageLabel;

/// The page of a workspace with nothing open: it invites the user to drop
/// photos or press a button, and may show one preview card (the demo photo
/// or the last edited file). It opens nothing itself; its host answers the
/// signals, and the drop handler the host installs opens what is dropped.
/// @code
/// auto* page = new StartPageWidget(factories, host);
/// page->SetDragAndDrop(handler);
/// connect(page, &StartPageWidget::browseFile, host, &Host::ShowOpenDialog);
/// page->ConfigureCustomPreview(lastFile, name, tr("Continue editing"), [host] { host->RestoreSession(); });
/// @endcode
class GLIMMORAUTIL_EXPORT StartPageWidget : public DropFrame
{
    Q_OBJECT

public:
    StartPageWidget(const Proc::ICoreFactories* factories, QWidget* parent);
    ~StartPageWidget() override;

    /// A click on the card then runs `onClick` only.
    void ConfigureCustomPreview(const QString& imagePath, const QString& caption, const QString& linkText,
                                const std::function<void()>& onClick);
    /// The demo photo's card: a click then emits openDemoImage().
    void ConfigureDefaultPreview(const QPixmap& pixmap);
    /// The files-or-folders wording of the organiser, or the single-photo one.
    void SetEnableFolderSelection(bool enabled);

signals:
    void browseFile();
    void openDemoImage();
    /// For the host; the page never emits it.
    void restoreLastSession();

protected:
    void SetDropHover(bool hover) override;
    void changeEvent(QEvent* event) override;

private:
    enum PreviewKind
    {
        DefaultPreview = 0,
        CustomPreview = 1,
    };

    struct Form;

    void BuildForm(const Proc::ICoreFactories* factories);
    void ApplyTexts();
    void OnPreviewLabelClicked();

    std::unique_ptr<Form> m_ui;
    int m_previewKind = DefaultPreview;
    std::function<void()> m_customPreviewClicked;
    bool m_folderSelectionEnabled = false;
};

} // namespace Orvane::Glimmora
