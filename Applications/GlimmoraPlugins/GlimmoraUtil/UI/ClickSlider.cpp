#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ClickSlider.h"

#include "Applications/GlimmoraPlugins/Interfaces/IObjectsConnectorID.h"
#include "ZQtUtil/ObjectsConnector.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>

namespace Orvane::Glimmora {

const char* ClickSlider::SLIDER_FILL_TYPE_TAG = "fillTypeTag";
const char* ClickSlider::SLIDER_FILL_START_TO_END = "startToEnd";
const char* ClickSlider::SLIDER_FILL_CENTER = "center";
const char* ClickSlider::SLIDER_FILL_CUSTOM = "custom";

namespace {

QString Number(double value)
{
    return QString("%1").arg(value, 0, 'g', -1, QLatin1Char(' '));
}

// One rule of the groove sheet for one state of the slider. The band's edges
// sit a hair beside the centre and the handle so that they come out sharp.
QString GrooveRule(double value, double maximum, const QString& name, const QString& background, const QString& fill,
                   const QString& state)
{
    const double q = value / (2 * maximum);
    if (value >= 1) {
        return QString("#%1::groove:horizontal:%6{ background:qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 %2, "
                       "stop:0.5 %2, stop:0.50001 %3 stop:%4 %3, stop:%5 %2, stop:1 %2); }")
            .arg(name)
            .arg(background)
            .arg(fill)
            .arg(Number(std::min(q + 0.4999, 1.0)))
            .arg(Number(std::min(q + 0.49999, 1.0)))
            .arg(state);
    }
    if (value < 0) {
        return QString("#%1::groove:horizontal:%6{ background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 %2, "
                       "stop:%4 %2, stop:%5 %3 stop:0.5 %3, stop:0.50001 %2, stop:1 %2); }")
            .arg(name)
            .arg(background)
            .arg(fill)
            .arg(Number(std::max(q + 0.50001, 0.0)))
            .arg(Number(std::max(q + 0.5001, 0.0)))
            .arg(state);
    }
    return QString("#%1::groove:horizontal:%6{ background: %2; }").arg(name).arg(background).arg(state);
}

void CenterFillGrooveStyle(QAbstractSlider* slider, QString fill, QString fillDisabled, QString fillHover,
                           QString background, QString backgroundDisabled, QString backgroundHover)
{
    const double value = slider->value();
    const double maximum = slider->maximum();
    const QString name = slider->objectName();
    QString sheet = GrooveRule(value, maximum, name, background, fill, "enabled")
                    + GrooveRule(value, maximum, name, backgroundDisabled, fillDisabled, "!enabled");
    if (!backgroundHover.isEmpty() && !fillHover.isEmpty())
        sheet += GrooveRule(value, maximum, name, backgroundHover, fillHover, "hover");
    slider->setStyleSheet(sheet);
}

} // namespace

ClickSlider::ClickSlider(QWidget* parent)
    : QSlider(parent),
      m_fillColor("#00C4FF"),
      m_fillColorDisabled("#2D4C74"),
      m_bgColor("#2D4C74"),
      m_bgColorDisabled("#2D4C74")
{
    setProperty(SLIDER_FILL_TYPE_TAG, QString(SLIDER_FILL_START_TO_END));
    connect(this, &QSlider::valueChanged, this, &ClickSlider::updateStyle);
    connect(this, &ClickSlider::needUpdateStyle, this, &ClickSlider::updateStyle);
    Util::ObjectsConnector::registerEmitter(GlimmoraInt::IObjectsConnectorID::SET_WORKSPACE_FOCUS, this,
                                            "2setWorkspaceFocus(bool)", false);
}

ClickSlider::~ClickSlider() = default;

void ClickSlider::setMinimum(int minimum)
{
    QSlider::setMinimum(minimum);
    if (minimum < 0 && property(SLIDER_FILL_TYPE_TAG).toString() != SLIDER_FILL_CUSTOM) {
        m_styleFunction = CenterFillGrooveStyle;
        setProperty(SLIDER_FILL_TYPE_TAG, QString(SLIDER_FILL_CENTER));
    }
}

void ClickSlider::SetFillColor(const QString& color)
{
    SetColor(m_fillColor, color);
}

void ClickSlider::SetFillColorDisabled(const QString& color)
{
    SetColor(m_fillColorDisabled, color);
}

void ClickSlider::SetFillColorHover(const QString& color)
{
    SetColor(m_fillColorHover, color);
}

void ClickSlider::SetBgColor(const QString& color)
{
    SetColor(m_bgColor, color);
}

void ClickSlider::SetBgColorDisabled(const QString& color)
{
    SetColor(m_bgColorDisabled, color);
}

void ClickSlider::SetBgColorHover(const QString& color)
{
    SetColor(m_bgColorHover, color);
}

void ClickSlider::SetColor(QString& member, const QString& color)
{
    if (member == color)
        return;
    member = color;
    emit needUpdateStyle();
}

void ClickSlider::setValue(int value)
{
    QSlider::setValue(value);
    updateStyle();
}

void ClickSlider::updateStyle()
{
    if (!m_styleFunction)
        return;
    m_styleFunction(this, m_fillColor, m_fillColorDisabled, m_fillColorHover, m_bgColor, m_bgColorDisabled,
                    m_bgColorHover);
}

bool ClickSlider::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove:
        updateStyle();
        break;
    default:
        break;
    }
    return QSlider::event(event);
}

void ClickSlider::mousePressEvent(QMouseEvent* event)
{
    emit setWorkspaceFocus(true);
    emit sliderPressedBeforeChanged();
    QSlider::mousePressEvent(event);
}

void ClickSlider::keyPressEvent(QKeyEvent*)
{
    // Accepted and dropped: neither the slider nor its parent acts on keys.
}

void ClickSlider::wheelEvent(QWheelEvent* event)
{
    // Left to the parent, so that a panel full of sliders still scrolls.
    event->ignore();
}

} // namespace Orvane::Glimmora
