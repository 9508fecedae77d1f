#pragma once

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/InfoTipWidgetAbstract.h"

class QLabel;
class QPushButton;

namespace Orvane::Glimmora {

class GifLabel;

/// An info tip with its content: the provider's rich text, its animation
/// when it has one that loads, and a learn-more button when it names one,
/// opened through the application's links manager. The theme draws the
/// widget "content" as the visible, rounded balloon.
class GLIMMORAUTIL_EXPORT InfoTipWidgetBase : public InfoTipWidgetAbstract
{
    Q_OBJECT

public:
    InfoTipWidgetBase(std::shared_ptr<IToolTipProvider> provider, QWidget* target);
    ~InfoTipWidgetBase() override;

    QLabel* GetTextLabel() const;
    GifLabel* GetAnimationLabel() const;
    QPushButton* GetLearnMoreButton() const;

protected:
    void PrepareUI(bool showCheckbox) override;
    void UpdateText() override;

private:
    void ApplyFormTexts();

    struct Form;
    std::unique_ptr<Form> m_form;
};

} // namespace Orvane::Glimmora
