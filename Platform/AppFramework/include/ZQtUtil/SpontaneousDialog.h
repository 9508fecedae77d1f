#pragma once

#include "AppFrameworkExport.h"

class QWidget;

namespace Orvane::Util {

/// Where dialogs that are not opened from a window (start hooks, messages of
/// background work) find their parent: the application's main window, once
/// the program has named it. GUI thread only.
class APPFRAMEWORK_EXPORT SpontaneousDialog
{
public:
    /// The main window, or null while none is named (or it was destroyed).
    static QWidget* GetMainWindow();
    static void SetMainWindow(QWidget* mainWindow);
};

} // namespace Orvane::Util
