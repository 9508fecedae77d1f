#pragma once

#include "GlimmoraUtilExport.h"

#include <QWidget>

#include <memory>

namespace Orvane::Glimmora {

/// The saturation (left to right) and value (top to bottom) plane of one hue,
/// with a ring at the chosen point. It reports the colour under the point
/// when the user presses or releases there, or when the hue changes under it.
class GLIMMORAUTIL_EXPORT ColorPlaneWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int markerRadius READ markerRadius WRITE setMarkerRadius DESIGNABLE true STORED true)
    Q_PROPERTY(int markerBorderWidth READ markerBorderWidth WRITE setMarkerBorderWidth DESIGNABLE true STORED true)

public:
    explicit ColorPlaneWidget(QWidget* parent);
    ~ColorPlaneWidget() override;

    int markerRadius() const;
    void setMarkerRadius(int radius);
    int markerBorderWidth() const;
    void setMarkerBorderWidth(int width);

    /// Hue in degrees, clamped to 0..360.
    void setHue(int hue);
    /// Shows the colour's hue and puts the point on its saturation and value;
    /// emits nothing.
    void setColor(const QColor& color);

    QPoint point() const;

signals:
    void hsvColorChanged(QColor hsvColor);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Orvane::Glimmora
