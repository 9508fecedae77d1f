#pragma once

#include "GlimmoraUtilExport.h"

#include <QTabWidget>

namespace Orvane::Glimmora {

/// A tab widget as large as its current page: a panel whose tabs differ in
/// height shrinks and grows with the page shown.
class GLIMMORAUTIL_EXPORT AdjustableTabWidget : public QTabWidget
{
public:
    explicit AdjustableTabWidget(QWidget* parent = nullptr);
    ~AdjustableTabWidget() override;

    /// Fits the widget to the current page again (after the page changed size).
    void AdjustSize();

protected:
    void showEvent(QShowEvent* event) override;
    /// Translated captions change the tab bar's size.
    void changeEvent(QEvent* event) override;

private:
    void OnAdjustTabWidgetSize(int index);
};

} // namespace Orvane::Glimmora
