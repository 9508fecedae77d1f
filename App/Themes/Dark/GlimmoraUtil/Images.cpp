// Draws the images of the theme module GlimmoraUtil into the folder given on
// the command line: the three alert-box icons and the pipette and move
// cursors. Shapes only, no text, so that no font is needed at build time.
#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cstdio>

namespace {

constexpr int ICON = 48;

QImage Blank(int side)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

void Disc(QPainter& painter, const QColor& colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(2, 2, ICON - 4, ICON - 4));
}

QImage Question()
{
    QImage image = Blank(ICON);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    Disc(painter, QColor("#2d8cf0"));
    QPen pen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    QPainterPath hook;
    hook.arcMoveTo(QRectF(16, 10, 16, 14), 160);
    hook.arcTo(QRectF(16, 10, 16, 14), 160, -230);
    hook.lineTo(24, 29);
    painter.drawPath(hook);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(24, 36.5), 3, 3);
    return image;
}

QImage Error()
{
    QImage image = Blank(ICON);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    Disc(painter, QColor("#e5484d"));
    painter.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(16, 16), QPointF(32, 32));
    painter.drawLine(QPointF(32, 16), QPointF(16, 32));
    return image;
}

QImage Screamer()
{
    QImage image = Blank(ICON);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor("#f5a623"));
    painter.drawPolygon(QPolygonF({QPointF(24, 3), QPointF(46, 44), QPointF(2, 44)}));
    painter.setPen(QPen(QColor("#26262a"), 5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(24, 17), QPointF(24, 30));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor("#26262a"));
    painter.drawEllipse(QPointF(24, 37.5), 3, 3);
    return image;
}

QImage Pipette()
{
    // The tip sits in the bottom-left corner, where the cursor's hot spot is.
    QImage image = Blank(32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(16, 16);
    painter.rotate(45);
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(-2.5, -6, 5, 18));
    painter.drawPolygon(QPolygonF({QPointF(-2.5, 12), QPointF(2.5, 12), QPointF(0, 21)}));
    painter.setBrush(Qt::black);
    painter.drawRoundedRect(QRectF(-5, -15, 10, 9), 3, 3);
    return image;
}

QImage Move()
{
    QImage image = Blank(32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(16, 16);
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setBrush(Qt::white);
    for (int quarter = 0; quarter < 4; ++quarter) {
        painter.drawPolygon(QPolygonF({QPointF(0, -15), QPointF(5, -9), QPointF(1.5, -9), QPointF(1.5, -1.5),
                                       QPointF(-1.5, -1.5), QPointF(-1.5, -9), QPointF(-5, -9)}));
        painter.rotate(90);
    }
    return image;
}

// The selection panel's selector pictures: light line drawings on the round
// buttons, 20 pixels square.
constexpr int SELECTOR = 20;

QPainter& SelectorPen(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor("#e8e8ea"), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    return painter;
}

QImage SelectorRect()
{
    QImage image = Blank(SELECTOR);
    QPainter painter(&image);
    SelectorPen(painter).drawRect(QRectF(3.5, 5.5, 13, 9));
    return image;
}

QImage SelectorWand()
{
    QImage image = Blank(SELECTOR);
    QPainter painter(&image);
    SelectorPen(painter).drawLine(QPointF(4, 16), QPointF(13, 7));
    for (const QLineF& ray : {QLineF(15, 2, 15, 5), QLineF(18, 5, 15, 5), QLineF(12, 4, 13, 5)})
        painter.drawLine(ray);
    return image;
}

QImage SelectorBrush()
{
    QImage image = Blank(SELECTOR);
    QPainter painter(&image);
    SelectorPen(painter).drawEllipse(QRectF(3, 3, 14, 14));
    painter.setBrush(QColor("#e8e8ea"));
    painter.drawEllipse(QRectF(7, 7, 6, 6));
    return image;
}

QImage SelectorErase()
{
    QImage image = Blank(SELECTOR);
    QPainter painter(&image);
    SelectorPen(painter);
    painter.translate(10, 10);
    painter.rotate(-45);
    painter.drawRoundedRect(QRectF(-7, -4, 14, 8), 2, 2);
    painter.drawLine(QPointF(-1, -4), QPointF(-1, 4));
    return image;
}

QImage SelectorLasso()
{
    QImage image = Blank(SELECTOR);
    QPainter painter(&image);
    SelectorPen(painter).drawEllipse(QRectF(2.5, 3.5, 15, 9));
    painter.drawLine(QPointF(6, 12), QPointF(5, 17));
    return image;
}

QImage SelectorPolygon()
{
    QImage image = Blank(SELECTOR);
    QPainter painter(&image);
    SelectorPen(painter).drawPolygon(
        QPolygonF({QPointF(3, 8), QPointF(10, 3), QPointF(17, 7), QPointF(14, 16), QPointF(5, 15)}));
    return image;
}

bool Save(const QImage& image, const QString& path)
{
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "Cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("cursors")) || !folder.mkpath(QStringLiteral("selection")))
        return 1;
    const bool written =
        Save(Question(), folder.filePath("question_icon.png")) && Save(Error(), folder.filePath("error_icon.png"))
        && Save(Screamer(), folder.filePath("screamer_icon.png"))
        && Save(Pipette(), folder.filePath("cursors/pipette.png")) && Save(Move(), folder.filePath("cursors/move.png"))
        && Save(SelectorRect(), folder.filePath("selection/rect.png"))
        && Save(SelectorWand(), folder.filePath("selection/wand.png"))
        && Save(SelectorBrush(), folder.filePath("selection/brush.png"))
        && Save(SelectorErase(), folder.filePath("selection/erase.png"))
        && Save(SelectorLasso(), folder.filePath("selection/lasso.png"))
        && Save(SelectorPolygon(), folder.filePath("selection/polygon.png"));
    return written ? 0 : 1;
}
