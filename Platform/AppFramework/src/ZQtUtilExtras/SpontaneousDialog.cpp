#include "ZQtUtil/SpontaneousDialog.h"

#include <QPointer>
#include <QWidget>

namespace Orvane::Util {

namespace {
QPointer<QWidget>& MainWindow()
{
    static QPointer<QWidget> window;
    return window;
}
} // namespace

QWidget* SpontaneousDialog::GetMainWindow()
{
    return MainWindow().data();
}

void SpontaneousDialog::SetMainWindow(QWidget* mainWindow)
{
    MainWindow() = mainWindow;
}

} // namespace Orvane::Util
