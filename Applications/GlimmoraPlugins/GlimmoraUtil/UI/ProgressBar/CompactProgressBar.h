#pragma once

#include "GlimmoraUtilExport.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ProgressBar/IProgressBar.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QToolButton;

namespace Orvane::Glimmora {

class ProgressController;

/// A slim modal progress bar at the bottom centre of its parent, for tools
/// that keep the picture in view while they work. Cancelling asks the
/// operation to stop; the bar stays until the operation reports its end.
class GLIMMORAUTIL_EXPORT CompactProgressBar : public QDialog, public IProgressBar
{
    Q_OBJECT

public:
    /// Without a parent the bar opens where it stands.
    explicit CompactProgressBar(QWidget* parent = nullptr);
    ~CompactProgressBar() override;

    void OnStarted() override;
    void OnFinished(Core::IProgressController::NotifyEvent event) override;
    void SetValue(int percent) override;
    boost::intrusive_ptr<Core::IProgressController> GetProgressController() const override;
    /// Shrinks the bar to a point; it stays shown.
    void Close() override;

    void reject() override;

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void OnCancelProgress();

private:
    struct Form
    {
        QProgressBar* progressBar = nullptr;
        QLabel* progressLabel = nullptr;
        QToolButton* cancelButton = nullptr;
    };

    void BuildForm();

    Form m_form;
    boost::intrusive_ptr<ProgressController> m_controller;
    bool m_cancelled = false;
};

} // namespace Orvane::Glimmora
