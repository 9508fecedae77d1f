#pragma once

#include "GlimmoraUtilExport.h"

#include <QString>

class QWidget;

namespace Orvane::Glimmora {

/// The caption of a captioned widget (a slider widget, a labelled colour
/// picker), for code that builds settings panels without knowing the widget's
/// class.
class GLIMMORAUTIL_EXPORT IWidgetNameAccessible
{
public:
    virtual ~IWidgetNameAccessible();
    virtual const QWidget* GetWidget() const = 0;
    virtual QWidget* GetWidget() = 0;
    virtual void SetText(const QString& text) = 0;
    virtual QString GetText() const = 0;
};

} // namespace Orvane::Glimmora
