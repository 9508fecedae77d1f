#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ColorPickerButton.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/AbstractColorPicker.h"
#include "Applications/GlimmoraPlugins/Interfaces/IObjectsConnectorID.h"
#include "Applications/PhotoCore/Interfaces/IStatisticsEventHandler.h"
#include "ZQtUtil/ObjectsConnector.h"

#include <QHBoxLayout>
#include <QLoggingCategory>
#include <QPointer>

namespace Orvane::Glimmora {

namespace {
Q_LOGGING_CATEGORY(lcColorButton, "orvane.glimmora.colorbutton")
}

struct ColorPickerButton::Swatch
{
    QWidget* color = nullptr;
};

ColorPickerButton::ColorPickerButton(QWidget* parent) : QToolButton(parent), m_swatch(std::make_unique<Swatch>())
{
    m_swatch->color = new QWidget(this);
    m_swatch->color->setObjectName("color");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_swatch->color);
    layout->addStretch();

    Util::ObjectsConnector::registerEmitter(
        GlimmoraInt::IObjectsConnectorID::TRACK_ONCE_EVENT_STRING, this,
        "2trackOnceEventString(const std::string&, const PhotoCore::ParamListString&)", false);

    // The click counts once the picking has ended, whatever it chose.
    connect(this, &QToolButton::clicked, this, [this] {
        const QPointer<ColorPickerButton> alive(this);
        startPicking();
        if (alive)
            emit trackOnceEventString(PhotoCore::IStatisticsEventHandler::NAME_COLORPICKER_BUTTON_CLICK, {});
    });
}

ColorPickerButton::~ColorPickerButton() = default;

QColor ColorPickerButton::color() const
{
    return m_color;
}

void ColorPickerButton::setColor(QColor color)
{
    if (!color.isValid() || color == m_color)
        return;
    if (m_picker != nullptr)
        m_picker->setColor(color);
    m_color = color;
    // rgb() always carries alpha 255, so the swatch shows the colour opaque.
    m_swatch->color->setStyleSheet(QString("background-color: #%1").arg(color.rgb(), 0, 16));
    emit colorChanged(color);
}

void ColorPickerButton::setPicker(AbstractColorPicker* picker)
{
    if (picker == nullptr) {
        qCWarning(lcColorButton) << "A colour button was given no picker; it keeps its own";
        return;
    }
    if (picker == m_picker)
        return;
    delete m_picker;
    m_picker = picker;
    m_picker->setParent(this);
    m_picker->setColor(m_color);
    connect(m_picker, &AbstractColorPicker::colorChanged, this, &ColorPickerButton::setColor);
}

void ColorPickerButton::startPicking()
{
    if (m_picker == nullptr)
        return;
    emit pickingStarted();
    setDown(true);
    // The picking runs an event loop, in which the button may be destroyed
    // (its window closing).
    const QPointer<ColorPickerButton> alive(this);
    const QColor picked = m_picker->pick();
    if (alive.isNull())
        return;
    emit pickingStopped();
    setColor(picked);
    setDown(false);
}

void ColorPickerButton::stopPicking()
{
    if (m_picker != nullptr)
        m_picker->stop();
}

void ColorPickerButton::hideEvent(QHideEvent* event)
{
    stopPicking();
    QToolButton::hideEvent(event);
}

} // namespace Orvane::Glimmora
