#pragma once

#include "Applications/GlimmoraPlugins/GlimmoraUtil/DrawingTools/DrawingToolCropBase.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/tests/DrawingTools/ToolTestView.h"

#include <QGraphicsPixmapItem>
#include <QLinearGradient>
#include <QPainter>

namespace Orvane::Testing {

/// A crop tool that crops nothing.
class SampleCropTool : public Glimmora::DrawingToolCropBase
{
public:
    SampleCropTool(QGraphicsView& view, boost::intrusive_ptr<PhotoCore::IPhotoCoreDrawer> drawer)
        : DrawingToolCropBase(view, std::move(drawer))
    {
    }

    using DrawingToolFrame::SetFrameArea;

    void ApplyCrop() override {}
};

/// A 400 x 300 picture (a grey-to-orange gradient) at zoom 1 with a crop
/// frame over (100, 75)-(300, 225), the tool painting over the view.
struct CropToolSample
{
    static constexpr int WIDTH = 400;
    static constexpr int HEIGHT = 300;

    CropToolSample() : view(WIDTH, HEIGHT, 1.0, QSize(WIDTH, HEIGHT))
    {
        QImage picture(WIDTH, HEIGHT, QImage::Format_RGB32);
        QPainter painter(&picture);
        QLinearGradient gradient(0, 0, WIDTH, 0);
        gradient.setColorAt(0, QColor(150, 150, 150));
        gradient.setColorAt(1, QColor(240, 160, 60));
        painter.fillRect(picture.rect(), gradient);
        painter.end();
        view.scene.addPixmap(QPixmap::fromImage(picture));
        view.setBackgroundBrush(Qt::black);
        tool = new SampleCropTool(view, new FakeCoreDrawer(WIDTH, HEIGHT));
        tool->SetFrameArea(QRectF(100, 75, 200, 150));
        view.tool = tool;
    }

    ToolTestView view;
    boost::intrusive_ptr<SampleCropTool> tool;
};

} // namespace Orvane::Testing
