#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ClickableTextImageLabel.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/QtUtils.h"
#include "OrvaneWidget/ZLabel.h"
#include "PhotoUtil/QtImageUtil/ImageUtils.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>
#include <QVBoxLayout>

#include <cmath>

namespace Orvane::Glimmora {

struct ClickableTextImageLabel::Form
{
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* imageLabel = nullptr;
    QVBoxLayout* textsLayout = nullptr;
    QLabel* textLabel = nullptr;
    ZLabel* linkLabel = nullptr;
};

ClickableTextImageLabel::ClickableTextImageLabel(const Proc::ICoreFactories* factories, QWidget* parent)
    : QWidget(parent), m_form(new Form), m_factories(factories)
{
    if (objectName().isEmpty())
        setObjectName("ClickableTextImageLabel");
    resize(377, 68);
    setWindowTitle(QString());
    m_form->horizontalLayout = new QHBoxLayout(this);
    m_form->horizontalLayout->setObjectName("horizontalLayout");
    m_form->horizontalLayout->setSpacing(16);
    m_form->horizontalLayout->setContentsMargins(0, 0, 16, 0);
    m_form->imageLabel = new QLabel(this);
    m_form->imageLabel->setObjectName("imageLabel");
    m_form->imageLabel->setFrameShape(QFrame::NoFrame);
    m_form->imageLabel->setAlignment(Qt::AlignCenter);
    m_form->horizontalLayout->addWidget(m_form->imageLabel);
    m_form->textsLayout = new QVBoxLayout();
    m_form->textsLayout->setObjectName("textsLayout");
    m_form->textsLayout->setSpacing(12);
    m_form->textsLayout->setContentsMargins(-1, 12, -1, 12);
    m_form->textLabel = new QLabel(this);
    m_form->textLabel->setObjectName("textLabel");
    m_form->textsLayout->addWidget(m_form->textLabel);
    m_form->linkLabel = new ZLabel(this);
    m_form->linkLabel->setObjectName("linkLabel");
    m_form->linkLabel->setText("TextLabel");
    m_form->textsLayout->addWidget(m_form->linkLabel);
    m_form->horizontalLayout->addLayout(m_form->textsLayout);
    m_form->imageLabel->setText(QString());
    m_form->textLabel->setText(QString());
    QMetaObject::connectSlotsByName(this);
}

ClickableTextImageLabel::~ClickableTextImageLabel()
{
    delete m_form;
}

QColor ClickableTextImageLabel::GetBackgroundColor() const
{
    return m_backgroundColor;
}

void ClickableTextImageLabel::SetBackgroundColor(const QColor& color)
{
    if (color != m_backgroundColor)
        m_backgroundColor = color;
}

void ClickableTextImageLabel::SetPreviewFromFile(const QString& path, QSize size, const QString& text,
                                                 const QString& linkText)
{
    QPixmap pixmap;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        pixmap = PhotoUtil::ImageUtils::LoadPixmap(m_factories, file.readAll());
    SetPreviewPixmap(pixmap, size, text, linkText);
}

void ClickableTextImageLabel::SetPreviewPixmap(QPixmap pixmap, QSize size, const QString& text, const QString& linkText)
{
    const double ratio = GetWidgetScreenPixelRatio(this);
    const double targetWidth = static_cast<double>(std::lround(size.width() * ratio));
    const double targetHeight = static_cast<double>(std::lround(size.height() * ratio));
    QPixmap crop;
    if (!pixmap.isNull() && targetWidth > 0 && targetHeight > 0) {
        const double h = pixmap.height() / targetHeight;
        const double w = pixmap.width() / targetWidth;
        const double s = w <= h ? w : h;
        const long scaledWidth = std::lround(pixmap.width() / s);
        const long scaledHeight = std::lround(pixmap.height() / s);
        const QPixmap scaled = pixmap.scaled(static_cast<int>(scaledWidth), static_cast<int>(scaledHeight),
                                             Qt::KeepAspectRatio, Qt::SmoothTransformation);
        crop = scaled.copy(static_cast<int>((scaledWidth - targetWidth) * 0.5),
                           static_cast<int>((scaledHeight - targetHeight) * 0.5), static_cast<int>(targetWidth),
                           static_cast<int>(targetHeight));
        crop.setDevicePixelRatio(ratio);

        QPainter painter(&crop);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setClipping(true);
        const double logicalHeight = crop.height() / ratio;
        QPainterPath corner;
        corner.addRect(0, 0, 8, logicalHeight);
        QPainterPath rounded;
        rounded.addRoundedRect(0, 0, 16, logicalHeight, 8, 8, Qt::AbsoluteSize);
        painter.fillPath(corner.subtracted(rounded), QBrush(m_backgroundColor));
    }
    m_form->imageLabel->setPixmap(crop);
    m_form->textLabel->setText(text);
    m_form->linkLabel->setOriginalText(linkText);
}

QLabel* ClickableTextImageLabel::GetImageLabel() const
{
    return m_form->imageLabel;
}

QLabel* ClickableTextImageLabel::GetTextLabel() const
{
    return m_form->textLabel;
}

ZLabel* ClickableTextImageLabel::GetLinkLabel() const
{
    return m_form->linkLabel;
}

void ClickableTextImageLabel::paintEvent(QPaintEvent* event)
{
    // A plain QWidget draws no style-sheet background by itself.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QWidget::paintEvent(event);
}

void ClickableTextImageLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    emit clicked();
}

void ClickableTextImageLabel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
}

} // namespace Orvane::Glimmora
