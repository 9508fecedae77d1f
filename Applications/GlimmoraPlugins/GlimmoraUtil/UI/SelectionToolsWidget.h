#pragma once

#include "Applications/GlimmoraPlugins/GlimmoraUtil/DrawingTools/DrawerEventHandlerUI.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Restorable.h"
#include "Applications/GlimmoraPlugins/Interfaces/IWorkspaceUser.h"
#include "GlimmoraUtilExport.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <string>
#include <utility>
#include <vector>

class QAbstractButton;

namespace Orvane::Glimmora {

class AbstractSliderWidget;
class IWidgetNameAccessible;

/// The panel with which the user builds a selection in the tools that work
/// on part of the image: a row of selector buttons (rectangle, wand, brush,
/// ...), under it the sliders of the checked selector, and a block with
/// "Invert Selection" and "Clear Selection". The owning tool describes the
/// selectors, then binds the made buttons to its paint modes:
/// @code
/// panel->Setup(std::move(selectors), "AdjustLocal", true);
/// paintTool->AddControlToGroup(panel->GetSelectorButton(SelectionToolsWidget::Brush, true), PaintTools::BRUSH);
/// controller->RegisterDrawerEventHandler(panel);
/// @endcode
/// The slider values are kept under "<name>/<class>/<slider>Value". The reset
/// buttons and the eraser are enabled only while there is a selection to act
/// on, re-checked on every drawer frame event, new controller and show.
/// Clearing and inverting go out on the objects connector
/// ("SELECTION_CLEAR", "SELECTION_INVERT"), where the brush tools act on them.
class GLIMMORAUTIL_EXPORT SelectionToolsWidget : public QWidget,
                                                 public DrawerEventHandlerUI,
                                                 public virtual IWorkspaceUser,
                                                 public Restorable
{
    Q_OBJECT

public:
    /// The selector's role. Only Eraser is treated apart: it needs a selection.
    enum SelectorType
    {
        Rectangle = 1,
        MagicWand = 2,
        Brush = 3,
        Eraser = 4,
        Lasso = 5,
        PolygonLasso = 6,
    };

    /// What Setup makes of a selector description.
    enum SelectorKind
    {
        Button = 0,
        Stretch = 2,
    };

    /// One slider of a selector, described by the owning tool.
    class GLIMMORAUTIL_EXPORT ISliderSetup
    {
    public:
        virtual ~ISliderSetup();
        /// Also the settings key of the slider's value.
        virtual const QString& GetObjectName() const = 0;
        /// Minimum, maximum.
        virtual std::pair<int, int> GetRange() const = 0;
        virtual int GetDefaultValue() const = 0;
        /// Puts the translated caption on the slider.
        virtual void SetupText(IWidgetNameAccessible& slider) const = 0;
        /// A connector id that steps the slider; empty for none.
        virtual const QString& GetIncreaseEventName() const = 0;
    };

    /// One selector button, or a stretch in the button row.
    class GLIMMORAUTIL_EXPORT ISelectorSetup
    {
    public:
        virtual ~ISelectorSetup();
        /// A SelectorKind.
        virtual int GetKind() const = 0;
        virtual SelectorType GetType() const = 0;
        /// The theme picks the button's pictures by it ("brushButton", ...).
        virtual const QString& GetObjectName() const = 0;
        virtual const std::vector<std::unique_ptr<ISliderSetup>>& GetSliders() const = 0;
        virtual void SetupToolTip(QWidget* widget) const = 0;
        virtual QString GetToolTip() const = 0;
    };

    explicit SelectionToolsWidget(QWidget* parent = nullptr);
    /// Saves the slider values.
    ~SelectionToolsWidget() override;

    /// Builds the buttons and sliders once, in the descriptions' order, and
    /// loads the stored slider values. An empty name neither loads nor saves.
    /// Descriptions of other kinds than Button and Stretch are dropped.
    void Setup(std::vector<std::unique_ptr<ISelectorSetup>>&& selectors, const std::string& settingsName,
               bool showReset);

    /// The first selector of that type; null when there is none. The flag
    /// changes nothing.
    QAbstractButton* GetSelectorButton(SelectorType type, bool checkable) const;
    QAbstractButton* GetClearSelectionButton() const;
    /// Null when the selector or the slider does not exist.
    AbstractSliderWidget* GetSlider(SelectorType type, const QString& objectName) const;
    /// Empty when no selector has that type.
    std::vector<AbstractSliderWidget*> GetSliders(SelectorType type) const;

    void SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller) override;

signals:
    void clearSelection();
    void invertSelection();
    void setWorkspaceFocus(bool focus);

protected:
    void HandleFrameInternal(const DrawerEventFrame& event) override;
    void LoadSettings() override;
    void SaveSettings() const override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Impl;

    void ClearSelection();
    void CheckSelection() const;
    void TrackResetClick(const std::string& eventName) const;
    void ApplyTexts();
    std::string SliderKey(const AbstractSliderWidget& slider) const;

    std::unique_ptr<Impl> m_impl;
};

} // namespace Orvane::Glimmora
