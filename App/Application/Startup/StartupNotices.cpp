#include "App/Application/Startup/StartupNotices.h"

#include <QCoreApplication>
#include <QVariant>

namespace Orvane::App {

namespace {

// The product named in the notice that asks to choose the NVIDIA processor.
const char* const kProductName = "Orvane Glimmora";

QString LinkStyle()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return application ? application->property("linkStyle").toString() : QString();
}

} // namespace

QString GetGPUUnsupportedDriverMessage(const QString& linkTarget)
{
    return QCoreApplication::translate(
               "SharedMessages",
               "Unfortunately, the currently installed graphics card driver does not support NVIDIA<sup>&reg;</sup> "
               "CUDA&#8482; acceleration.<br><br>You can install an earlier version of the NVIDIA<sup>&reg;</sup> "
               "graphics card driver to enable CUDA&#8482; acceleration. To do that, simply download the installation "
               "package and follow the manufacturer's instructions to install the driver.<br><br><a href=\"%1\" "
               "style=\"%2\">Download Driver</a>")
        .arg(linkTarget, LinkStyle());
}

QString GetGPUNeedSetupDriverMessage(const QString& linkTarget)
{
    const QString text =
        QCoreApplication::translate("SharedMessages",
                                    "NVIDIA<sup>&reg;</sup> CUDA&#8482; acceleration has been disabled in "
                                    "NVIDIA<sup>&reg;</sup> Control Panel. To enable CUDA&#8482; acceleration for ")
        + QString::fromLatin1(kProductName)
        + QCoreApplication::translate("SharedMessages",
                                      ", select <b>High-performance NVIDIA<sup>&reg;</sup> processor</b> as your "
                                      "preferred graphics processor in NVIDIA<sup>&reg;</sup> Control "
                                      "Panel.<br><br><a href=\"%1\" style=\"%2\">Detailed Instructions</a>");
    return text.arg(linkTarget, LinkStyle());
}

} // namespace Orvane::App
