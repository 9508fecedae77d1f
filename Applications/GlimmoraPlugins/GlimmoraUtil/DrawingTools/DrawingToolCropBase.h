#pragma once

#include "Applications/GlimmoraPlugins/GlimmoraUtil/DrawingTools/DrawingToolFrame.h"

namespace Orvane::Glimmora {

/// The frame as a crop frame: it starts over the whole image, dims the outside,
/// shows a rule-of-thirds grid, tells the crop panel every change of the frame
/// and takes the sizes typed there (both on CROP_AREA_CHANGED), and applies the
/// crop on Return, Enter or CROP_APPLY through ApplyCrop.
class GLIMMORAUTIL_EXPORT DrawingToolCropBase : public DrawingToolFrame
{
    Q_OBJECT

signals:
    void areaChanged(const QRect& rect);

protected:
    DrawingToolCropBase(QGraphicsView& view, boost::intrusive_ptr<PhotoCore::IPhotoCoreDrawer> drawer);
    ~DrawingToolCropBase() override;

    bool HandleKeyPressEvent(QKeyEvent* event) override;
    void HandlePaintEvent(QPaintEvent* event, QPaintDevice* device) override;
    void OnAreaChangedInternal(const QRect& area) override;

    virtual void ApplyCrop() = 0;

private slots:
    void OnCropAreaChanged(const QRect& rect);
    void DoCrop();
};

} // namespace Orvane::Glimmora
