#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/PipetteWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace Orvane::Glimmora {

struct PipetteWidget::Form
{
    QVBoxLayout* verticalLayout = nullptr;
    QFrame* mainFrame = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QFrame* topFrame = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QWidget* palette = nullptr;
    QFrame* rgbFrame = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QLabel* red = nullptr;
    QLabel* green = nullptr;
    QLabel* blue = nullptr;
    QFrame* hexFrame = nullptr;
    QHBoxLayout* labelsLayout = nullptr;
    QLabel* hex = nullptr;

    static QFrame* plainFrame(QWidget* parent, const char* name)
    {
        auto* frame = new QFrame(parent);
        frame->setObjectName(name);
        frame->setFrameShape(QFrame::NoFrame);
        frame->setFrameShadow(QFrame::Plain);
        return frame;
    }

    static QLabel* label(QWidget* parent, const char* name, const char* text)
    {
        auto* created = new QLabel(parent);
        created->setObjectName(name);
        created->setText(text);
        return created;
    }

    void setupUi(QFrame* widget)
    {
        if (widget->objectName().isEmpty())
            widget->setObjectName("PipetteWidget");
        widget->resize(218, 38);
        widget->setMinimumSize(0, 0);
        widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        widget->setWindowTitle(QString());

        verticalLayout = new QVBoxLayout(widget);
        verticalLayout->setObjectName("verticalLayout");
        verticalLayout->setSpacing(0);
        verticalLayout->setContentsMargins(0, 0, 0, 0);
        mainFrame = plainFrame(widget, "mainFrame");
        verticalLayout->addWidget(mainFrame);

        verticalLayout_2 = new QVBoxLayout(mainFrame);
        verticalLayout_2->setObjectName("verticalLayout_2");
        verticalLayout_2->setSpacing(0);
        verticalLayout_2->setContentsMargins(2, 0, 2, 2);
        topFrame = plainFrame(mainFrame, "topFrame");
        topFrame->setMinimumSize(0, 0);
        verticalLayout_2->addWidget(topFrame);

        horizontalLayout = new QHBoxLayout(topFrame);
        horizontalLayout->setObjectName("horizontalLayout");
        horizontalLayout->setSpacing(8);
        horizontalLayout->setContentsMargins(6, 4, 6, 4);
        palette = new QWidget(topFrame);
        palette->setObjectName("palette");
        palette->setMinimumSize(0, 0);
        palette->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        horizontalLayout->addWidget(palette);

        rgbFrame = plainFrame(topFrame, "rgbFrame");
        rgbFrame->setMinimumSize(20, 0);
        horizontalLayout_2 = new QHBoxLayout(rgbFrame);
        horizontalLayout_2->setObjectName("horizontalLayout_2");
        horizontalLayout_2->setSpacing(2);
        horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
        red = label(rgbFrame, "red", "R:%1");
        green = label(rgbFrame, "green", "G:%1");
        blue = label(rgbFrame, "blue", "B:%1");
        horizontalLayout_2->addWidget(red);
        horizontalLayout_2->addWidget(green);
        horizontalLayout_2->addWidget(blue);
        horizontalLayout->addWidget(rgbFrame);

        hexFrame = new QFrame(topFrame);
        hexFrame->setObjectName("hexFrame");
        labelsLayout = new QHBoxLayout(hexFrame);
        labelsLayout->setObjectName("labelsLayout");
        labelsLayout->setSpacing(0);
        labelsLayout->setContentsMargins(0, 0, 0, 0);
        hex = label(hexFrame, "hex", "#BBBBBB");
        hex->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        labelsLayout->addWidget(hex);
        horizontalLayout->addWidget(hexFrame);

        QMetaObject::connectSlotsByName(widget);
    }
};

PipetteWidget::PipetteWidget(QWidget* parent) : QFrame(parent), m_form(std::make_unique<Form>())
{
    m_form->setupUi(this);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
}

PipetteWidget::~PipetteWidget() = default;

QVBoxLayout* PipetteWidget::GetLayout()
{
    return m_form->verticalLayout_2;
}

void PipetteWidget::SetColor(const QColor& color)
{
    m_form->palette->setStyleSheet(
        QString("#%1{background-color: %2;}").arg(m_form->palette->objectName(), color.name()));
    m_form->red->setText(QString("R:%1").arg(color.red()));
    m_form->green->setText(QString("G:%1").arg(color.green()));
    m_form->blue->setText(QString("B:%1").arg(color.blue()));
    m_form->hex->setText(color.name().toUpper());
}

void PipetteWidget::SetScreenArea(const QPixmap&)
{
}

} // namespace Orvane::Glimmora
