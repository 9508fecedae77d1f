#pragma once

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/AbstractSliderFrame.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/IWidgetNameAccessible.h"

#include <QVariant>

#include <memory>

class QSpinBox;

namespace Orvane::Glimmora {

class ElidedLabel;

/// A captioned slider with a number field for one numeric setting. The
/// setting's range (the constraint) may differ from what the controls show
/// (the visible constraint): values map linearly between the two, rounded
/// half away from zero. Callers see one change as valueChangeStarted, then
/// valueChanging for each new value, then valueChangeFinished; SetValue and
/// SetConstraint report nothing, so a programmatic change never comes back as
/// a user's.
/// @code
/// auto* opacity = new AbstractSliderWidget(panel);
/// opacity->setObjectName("Opacity");        // controls: spinBoxOpacity, sliderOpacity
/// opacity->SetConstraint(0, 100).SetValue(80);
/// opacity->SetText(tr("Opacity"));
/// connect(opacity, &AbstractSliderWidget::valueChanging, panel, &Panel::OnOpacity);
/// @endcode
/// A constraint whose two ends are equal maps every value onto its lower end.
class GLIMMORAUTIL_EXPORT AbstractSliderWidget : public AbstractSliderFrame, public virtual IWidgetNameAccessible
{
    Q_OBJECT

public:
    explicit AbstractSliderWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~AbstractSliderWidget() override;

    /// Sets both ranges to [minimum, maximum], with the widget's "fillTypeTag"
    /// and "fillColor" handed to the slider first.
    AbstractSliderWidget& SetConstraint(int minimum, int maximum);
    /// Only the range the controls show; set after SetConstraint, which resets it.
    void SetVisibleConstraint(int minimum, int maximum);
    AbstractSliderWidget& SetValue(int value);
    int GetValue() const;
    /// The slider's position, unconverted.
    int GetVisibleValue() const;

    /// With `enable`, an event published on the objects connector under `id`
    /// steps the slider (ChangeValue); without, it no longer does.
    void SetIncreaseEventName(const QString& id, bool enable);
    AbstractSliderWidget& SetPageStep(int step);
    int PageStep() const;
    /// True gives the field the suffix "%".
    void SetPercentMode(bool percent);
    void SetLabelVisible(bool visible);
    /// Puts the field to the right of the slider instead of on the caption row.
    void MoveSpinboxToSlider();

    /// Tab chain of a panel of sliders: Enter and Tab move on to `next`.
    AbstractSliderWidget* SetTabOrderNext(AbstractSliderWidget* next);
    /// Shift+Tab lands in the previous field with its text selected.
    AbstractSliderWidget* SetTabOrderPrev(AbstractSliderWidget* previous);
    /// Tab from this last field wraps to the first, its text selected.
    void SetTabOrderLast(AbstractSliderWidget* first);

    const QWidget* GetWidget() const override;
    QWidget* GetWidget() override;
    void SetText(const QString& text) override;
    QString GetText() const override;

    /// A designer form's what's-this text becomes the caption.
    void setWhatsThis(const QString& text);
    /// "interaction" goes to the slider, everything else to the widget.
    bool setProperty(const char* name, const QVariant& value);

signals:
    void valueChanging(int value);
    void valueChangeStarted();
    void valueChangeFinished();

protected:
    /// As if the user had set `value`: focus dropped, then started, changing
    /// (when the position moves) and finished.
    void ApplySliderValue(int value);
    void SetEditable(bool editable);
    void changeEvent(QEvent* event) override;

    ClickSlider* GetSlider() const;
    QSpinBox* GetSpinBox() const;
    ElidedLabel* GetLabel() const;

private slots:
    void ChangeValue(bool increase);

private:
    struct Form;
    struct Conversion;

    void SetConstraintImpl();
    int ToPosition(int value) const;
    int ToValue(int position) const;

    std::unique_ptr<Form> m_form;
    std::unique_ptr<Conversion> m_conversion;
};

} // namespace Orvane::Glimmora
