#pragma once

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/AdjustableTabWidget.h"

namespace Orvane::Glimmora {

/// A tab widget that asks before the user's click changes the page: a
/// receiver of currentTabChanging may refuse (for example while unsaved work
/// would be lost), and the tab that was current comes back. Changes that
/// arrive are announced by currentTabChanged; changes made by code through
/// setCurrentIndex are not.
/// @code
/// connect(tabs, &RejectableTabWidget::currentTabChanging, [](int, RejectableTabWidget::ChangeEvent& change) {
///     change.accepted = AskToDiscard();
/// });
/// @endcode
class GLIMMORAUTIL_EXPORT RejectableTabWidget : public AdjustableTabWidget
{
    Q_OBJECT

public:
    struct ChangeEvent
    {
        bool accepted = true;
    };

    explicit RejectableTabWidget(QWidget* parent = nullptr);
    ~RejectableTabWidget() override;

    /// Makes one of this widget's own pages current (announced); a foreign
    /// page is ignored.
    void SetCurrentWidget(QWidget* page);

signals:
    void currentTabChanging(int index, RejectableTabWidget::ChangeEvent& event);
    void currentTabChanged(int index);

private:
    void OnBeforeTabIndexChanged(int index);
    void OnCurrentChanged(int index);

    bool m_rejected = false;
    int m_targetIndex = 0;
};

} // namespace Orvane::Glimmora
