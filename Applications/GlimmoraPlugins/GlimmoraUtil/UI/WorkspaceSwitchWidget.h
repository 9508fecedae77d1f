#pragma once

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/WorkspaceType.h"
#include "Applications/PhotoCore/Interfaces/ParamListString.h"
#include "GlimmoraUtilExport.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string>

class QHBoxLayout;
class QToolButton;

namespace Orvane::Glimmora {

/// The pair of buttons naming the organiser and the editor in each
/// workspace's top bar: the current one is drawn selected, a click on the
/// other asks to switch.
/// @code
/// switchWidget->Init(WorkspaceEditor, [stack] { return stack->ShowOrganiser(); });
/// @endcode
class GLIMMORAUTIL_EXPORT WorkspaceSwitchWidget : public QWidget
{
    Q_OBJECT

public:
    explicit WorkspaceSwitchWidget(QWidget* parent);
    ~WorkspaceSwitchWidget() override;

    /// `switchWorkspace` performs the switch; its answer is not used here.
    void Init(const WorkspaceType& type, const std::function<bool()>& switchWorkspace);

signals:
    void trackEventString(const std::string& name, const PhotoCore::ParamListString& parameters);

protected:
    void changeEvent(QEvent* event) override;

private:
    struct Form
    {
        QHBoxLayout* horizontalLayout = nullptr;
        QToolButton* assistantButton = nullptr;
        QToolButton* glimmoraButton = nullptr;
    };

    void ApplyTexts();

    std::unique_ptr<Form> m_ui;
};

} // namespace Orvane::Glimmora
