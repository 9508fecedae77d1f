#pragma once

#include "GlimmoraUtilExport.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ProgressBar/IProgressBar.h"

#include <QDialog>

#include <memory>

class QLabel;
class QProgressBar;
class QToolButton;
class QFrame;

namespace Orvane::Glimmora {

class ProgressController;
class StatusMessageRotator;

/// The modal window of a long editor operation: a changing tip, the bar, the
/// percentage and a cancel button. The window opens itself, centred on its
/// parent, when its controller reports the start, and closes on the end.
/// Cancelling (the button or Escape) only asks the operation to stop; the
/// window stays until the operation reports its end.
/// @code
/// auto* bar = new ProgressBar(view);
/// workspace->SetProgressController(bar->GetProgressController());
/// @endcode
class GLIMMORAUTIL_EXPORT ProgressBar : public QDialog, public IProgressBar
{
    Q_OBJECT

public:
    /// The parent is required: the window centres itself on it.
    explicit ProgressBar(QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~ProgressBar() override;

    void OnStarted() override;
    void OnFinished(Core::IProgressController::NotifyEvent event) override;
    void SetValue(int percent) override;
    boost::intrusive_ptr<Core::IProgressController> GetProgressController() const override;
    /// An operation of unknown size: a busy bar, and neither percentage nor
    /// cancel.
    void SetInfiniteProgress(bool infinite) override;

    void reject() override;

signals:
    void progressFinished(Core::IProgressController::NotifyEvent event);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void OnCancelProgress();
    void OnDescriptionChanged(const QString& text);

private:
    struct Form
    {
        QLabel* processLabel = nullptr;
        QProgressBar* progressBar = nullptr;
        QLabel* percentLabel = nullptr;
        QFrame* cancelButtonFrame = nullptr;
        QToolButton* cancelButton = nullptr;
    };

    void BuildForm();

    Form m_form;
    boost::intrusive_ptr<ProgressController> m_controller;
    std::unique_ptr<StatusMessageRotator> m_rotator;
    bool m_cancelled = false;
};

} // namespace Orvane::Glimmora
