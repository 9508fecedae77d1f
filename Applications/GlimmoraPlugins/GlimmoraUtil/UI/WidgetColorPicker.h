#pragma once

#include "GlimmoraUtilExport.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/AbstractColorPicker.h"

#include <QCursor>
#include <QSet>

#include <memory>

class QWidget;

namespace Orvane::Glimmora {

/// Supplies the cursor that shows while a widget colour picker picks.
class GLIMMORAUTIL_EXPORT WidgetColorPickerStylingObject
{
public:
    WidgetColorPickerStylingObject() = default;
    WidgetColorPickerStylingObject(const WidgetColorPickerStylingObject&) = default;
    WidgetColorPickerStylingObject& operator=(const WidgetColorPickerStylingObject&) = default;
    virtual ~WidgetColorPickerStylingObject();

    virtual QCursor cursor() const = 0;
};

/// Picks the screen colour under a click into one target widget (an image
/// view), with the target outlined while it picks. The first mouse or key
/// press anywhere ends the picking; a press on the target or on one of the
/// given widgets is swallowed.
/// @code
/// WidgetColorPicker picker({toolPanel});
/// picker.setTarget(imageView);
/// const QColor color = picker.pick(); // invalid: the click was elsewhere
/// @endcode
class GLIMMORAUTIL_EXPORT WidgetColorPicker : public AbstractColorPicker
{
public:
    explicit WidgetColorPicker(const QSet<QWidget*>& widgets);
    ~WidgetColorPicker() override;

    void setTarget(QWidget* target);
    QWidget* target() const;
    /// Not owned; a change during a picking shows at once.
    void setStylingObject(WidgetColorPickerStylingObject* object);
    bool inProgress() const;

    /// Invalid without a target, while another picking runs, or when the
    /// pointer is not over the target at the end.
    QColor pick() override;
    void stop() override;
    /// The colour comes from the screen; the one given is not needed.
    void setColor(const QColor& color) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setPickingCursor();
    void restoreCursor();

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Orvane::Glimmora
