#pragma once

#include "GlimmoraUtilExport.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>

namespace Orvane::Glimmora {

/// The settings of a manual, brush-based selection: a threshold and a radius
/// slider, a hint, and, once a selection exists, "Reset" and "Remove". It
/// holds no selection: it reports changes and presses, and its owner drives
/// the steps.
/// @code
/// panel->Configure({tr("Sensitivity"), tr("Brush size"), tr("Remove"), tr("Reset"), selectHint, finishHint});
/// panel->ActivateStep(ManualSelectionWidget::Select);
/// @endcode
class GLIMMORAUTIL_EXPORT ManualSelectionWidget : public QWidget
{
    Q_OBJECT

public:
    enum Step : int32_t
    {
        None = 0,
        Select = 1,
        FinishSelection = 2,
    };

    struct Config
    {
        QString thresholdTitle;
        QString radiusTitle;
        QString removeText;
        QString resetText;
        QString selectHint;
        QString finishHint;
    };

    explicit ManualSelectionWidget(QWidget* parent);
    ~ManualSelectionWidget() override;

    void ActivateStep(Step step);
    void Configure(Config config);
    int GetThreshold() const;
    int GetRadius() const;
    /// Emit nothing.
    void SetThreshold(int threshold);
    void SetRadius(int radius);

signals:
    void removeBtnPressed();
    void resetBtnPressed();
    void thresholdChanged(int value);
    void radiusChanged(int value);

private:
    struct Form;

    void ActivateSelectStep();
    void ActivateFinishSelectionStep();
    void UpdateToolTip();

    std::unique_ptr<Form> m_ui;
    QString m_selectHint;
    QString m_finishHint;
    Step m_step = None;
};

} // namespace Orvane::Glimmora
