#pragma once

#include "GlimmoraUtilExport.h"

#include <QFrame>

#include <memory>

namespace Orvane::Glimmora {

/// The width-and-height form of the resize and crop pages: two number fields,
/// a swap button between their labels and a keep-ratio check box between the
/// fields. It keeps no size logic: every edit comes out as a signal, and the
/// owner writes values back through setters that echo nothing.
/// @code
/// connect(size, &SizeSettingsWidget::widthUpdated, page, [=](double width) {
///     if (size->GetKeepRatio())
///         size->OnSetHeight(width / ratio);
/// });
/// @endcode
class GLIMMORAUTIL_EXPORT SizeSettingsWidget : public QFrame
{
    Q_OBJECT

public:
    enum UIElement
    {
        Width = 0,
        Height = 1,
        InvertProportions = 2,
        KeepRatio = 3
    };

    explicit SizeSettingsWidget(QWidget* parent = nullptr);
    ~SizeSettingsWidget() override;

    /// Truncated toward zero.
    int GetWidth() const;
    int GetHeight() const;
    bool GetKeepRatio() const;

    void SetMaximumWidth(double maximum);
    void SetMaximumHeight(double maximum);
    void SetSpinBoxDecimals(int decimals);
    /// Shows and enables, or hides and disables, the element's controls.
    void SetUIElementVisible(UIElement element, bool visible);

signals:
    void swapWidthHeightClicked();
    void widthUpdated(double width);
    void heightUpdated(double height);
    void keepRatioChanged(bool keep);
    void applyWidth();
    void applyHeight();

public slots:
    void OnSetWidth(double width);
    void OnSetHeight(double height);
    void OnSetKeepRatio(bool keep);

protected:
    void changeEvent(QEvent* event) override;

private:
    void ApplyTexts();

    struct Form;
    std::unique_ptr<Form> m_form;
};

} // namespace Orvane::Glimmora
