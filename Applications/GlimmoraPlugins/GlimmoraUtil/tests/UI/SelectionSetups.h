#pragma once

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/IWidgetNameAccessible.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/SelectionToolsWidget.h"

#include <QAbstractButton>
#include <QWidget>

#include <memory>
#include <utility>
#include <vector>

namespace Orvane::Testing {

/// A slider description of an owning tool, with a fixed caption.
class SelectionSliderSetup : public Glimmora::SelectionToolsWidget::ISliderSetup
{
public:
    SelectionSliderSetup(QString name, QString caption, int minimum, int maximum, int value, QString increase = {})
        : m_name(std::move(name)),
          m_caption(std::move(caption)),
          m_range(minimum, maximum),
          m_value(value),
          m_increase(std::move(increase))
    {
    }
    const QString& GetObjectName() const override { return m_name; }
    std::pair<int, int> GetRange() const override { return m_range; }
    int GetDefaultValue() const override { return m_value; }
    void SetupText(Glimmora::IWidgetNameAccessible& slider) const override { slider.SetText(m_caption); }
    const QString& GetIncreaseEventName() const override { return m_increase; }

private:
    QString m_name;
    QString m_caption;
    std::pair<int, int> m_range;
    int m_value;
    QString m_increase;
};

/// A selector description that counts how often it set a tool tip.
class SelectionSelectorSetup : public Glimmora::SelectionToolsWidget::ISelectorSetup
{
public:
    SelectionSelectorSetup(int kind, Glimmora::SelectionToolsWidget::SelectorType type, QString name,
                           int* toolTips = nullptr)
        : m_kind(kind), m_type(type), m_name(std::move(name)), m_toolTips(toolTips)
    {
    }
    void AddSlider(std::unique_ptr<Glimmora::SelectionToolsWidget::ISliderSetup> slider)
    {
        m_sliders.push_back(std::move(slider));
    }
    int GetKind() const override { return m_kind; }
    Glimmora::SelectionToolsWidget::SelectorType GetType() const override { return m_type; }
    const QString& GetObjectName() const override { return m_name; }
    const std::vector<std::unique_ptr<Glimmora::SelectionToolsWidget::ISliderSetup>>& GetSliders() const override
    {
        return m_sliders;
    }
    void SetupToolTip(QWidget* widget) const override
    {
        widget->setToolTip(GetToolTip());
        if (m_toolTips)
            ++*m_toolTips;
    }
    QString GetToolTip() const override { return m_name + " tip"; }

private:
    int m_kind;
    Glimmora::SelectionToolsWidget::SelectorType m_type;
    QString m_name;
    int* m_toolTips;
    std::vector<std::unique_ptr<Glimmora::SelectionToolsWidget::ISliderSetup>> m_sliders;
};

/// The brush with size (stepped under "SELECTION_BRUSH_SIZE") and smoothing,
/// a stretch, and the eraser with a size: the descriptions of a tool that
/// paints a selection. `toolTips` counts the selectors' tool tips.
inline std::vector<std::unique_ptr<Glimmora::SelectionToolsWidget::ISelectorSetup>>
BrushAndEraserSelectors(int* toolTips = nullptr)
{
    using Glimmora::SelectionToolsWidget;
    std::vector<std::unique_ptr<SelectionToolsWidget::ISelectorSetup>> selectors;
    auto brush = std::make_unique<SelectionSelectorSetup>(SelectionToolsWidget::Button, SelectionToolsWidget::Brush,
                                                          "brushButton", toolTips);
    brush->AddSlider(
        std::make_unique<SelectionSliderSetup>("BrushSize", "Brush size", 1, 500, 40, "SELECTION_BRUSH_SIZE"));
    brush->AddSlider(std::make_unique<SelectionSliderSetup>("BrushSmooth", "Smoothing", 0, 100, 50));
    selectors.push_back(std::move(brush));
    selectors.push_back(std::make_unique<SelectionSelectorSetup>(SelectionToolsWidget::Stretch,
                                                                 SelectionToolsWidget::Rectangle, "stretch"));
    auto eraser = std::make_unique<SelectionSelectorSetup>(SelectionToolsWidget::Button, SelectionToolsWidget::Eraser,
                                                           "eraseButton", toolTips);
    eraser->AddSlider(std::make_unique<SelectionSliderSetup>("EraserSize", "Eraser size", 1, 500, 20));
    selectors.push_back(std::move(eraser));
    return selectors;
}

/// A panel of the brush and the eraser as the owning tool binds them:
/// checkable, the brush chosen.
inline void SetUpBrushChosenPanel(Glimmora::SelectionToolsWidget& panel)
{
    using Glimmora::SelectionToolsWidget;
    panel.Setup(BrushAndEraserSelectors(), std::string(), true);
    panel.GetSelectorButton(SelectionToolsWidget::Eraser, true)->setCheckable(true);
    QAbstractButton* brush = panel.GetSelectorButton(SelectionToolsWidget::Brush, true);
    brush->setCheckable(true);
    brush->setChecked(true);
}

} // namespace Orvane::Testing
