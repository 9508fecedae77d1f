#pragma once

#include "GlimmoraUtilExport.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Restorable.h"
#include "Applications/GlimmoraPlugins/Interfaces/IWorkspaceUser.h"

#include <QFrame>

#include <functional>
#include <memory>
#include <string>

class QLabel;

namespace Orvane::Glimmora {

/// A collapsible section of a tool panel: a full-width header button with
/// the title, and under it the section's controls, which the header opens
/// and closes. The open state is kept in the settings under the section's
/// object name (set it before Setup). The owner may veto a click
/// (SetBeforeChange) and closes the other sections on
/// toggleExclusiveWidgets; the workspace controller reaches every control of
/// the section, however deep.
/// @code
/// auto* healing = new WrappingWidgetsList(panel);
/// healing->setObjectName("healingSection");
/// healing->AddWidgetOnLayout(brushSize);
/// healing->Setup(tr("Healing"), true);
/// connect(healing, &WrappingWidgetsList::toggleExclusiveWidgets, panel, &Panel::CloseOtherSections);
/// @endcode
class GLIMMORAUTIL_EXPORT WrappingWidgetsList : public QFrame, public Restorable, public virtual IWorkspaceUser
{
    Q_OBJECT

public:
    explicit WrappingWidgetsList(QWidget* parent = nullptr);
    ~WrappingWidgetsList() override;

    /// Restores the stored state, or defaultOpen without one.
    void Setup(const QString& title, bool defaultOpen);
    void SetChecked(bool open);
    bool IsChecked() const;
    /// Asked before a click opens or closes the section; false keeps it as it is.
    void SetBeforeChange(std::function<bool()> check);
    void SetContentEnabled(bool enabled);
    void SetHighligthState(bool highlighted);
    void AddWidgetOnLayout(QWidget* widget);
    void AddSpacerOnLayout(int width, int height, QSizePolicy::Policy horizontalPolicy);
    void AddDelimiterOnLayout(const std::string& name, QFrame::Shape shape);

    void SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller) override;

signals:
    void userClicked();
    void toggleExclusiveWidgets();
    void widgetActivated();
    void widgetDeactivated();

protected:
    void LoadSettings() override;
    void SaveSettings() const override;
    /// For subclasses that follow the state; nothing here.
    virtual void UpdateCheckedState(bool open);
    QLabel* GetIconLabel() const;
    void OnSectionClick();
    void changeEvent(QEvent* event) override;

private:
    std::string SettingsKey() const;

    struct Form;
    std::function<bool()> m_beforeChange;
    std::unique_ptr<Form> m_form;
    std::string m_className;
    bool m_defaultOpen = false;
    bool m_open = false;
};

} // namespace Orvane::Glimmora
