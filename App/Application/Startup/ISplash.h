#pragma once

#include "ApplicationExport.h"

class QColor;
class QFont;
class QString;

namespace Orvane::App {

/// The start-up splash window; the main program provides it.
/// Hide may be called more than once.
class APPLICATION_EXPORT ISplash
{
public:
    virtual ~ISplash();
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void SetText(const QString& text) = 0;
    virtual void SetTextColor(const QColor& color) = 0;
    virtual void SetFont(const QFont& font) = 0;
};

} // namespace Orvane::App
