#pragma once

#include "GlimmoraUtilExport.h"

#include <QWidget>

#include <memory>

class QToolButton;

namespace Orvane {
class ZLabel;
}

namespace Orvane::Glimmora {

/// The heading strip of tool panels and organiser pages: an optional back
/// button, the title (wrapping, never elided), an optional help button and a
/// line under them. Both buttons start hidden; the style sheet gives the
/// parts their look by object name.
/// @code
/// auto* title = new TitleWidget(panel);
/// title->setText(tr("Crop"));
/// title->SetHelpButtonVisible(true);
/// connect(title, &TitleWidget::helpButtonPressed, panel, &CropPanel::ShowHelp);
/// @endcode
class GLIMMORAUTIL_EXPORT TitleWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TitleWidget(QWidget* parent = nullptr);
    ~TitleWidget() override;

    void setText(const QString& text);
    void SetBackButtonVisible(bool visible);
    void SetHelpButtonVisible(bool visible);
    void SetBackButtonEnabled(bool enabled);
    void SetHelpButtonEnabled(bool enabled);

signals:
    void helpButtonPressed();
    void backButtonPressed();

private:
    struct Form;
    std::unique_ptr<Form> m_form;
};

} // namespace Orvane::Glimmora
