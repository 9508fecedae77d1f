#pragma once

#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/RestorableGeometry.h"
#include "GlimmoraUtilExport.h"
#include "XylFilesystem/ioPath.h"

#include <QDialog>

#include <memory>

namespace Orvane::Core {
class Property;
}

namespace Orvane::Proc {
class ICoreFactories;
}

namespace Orvane::Glimmora {

class IWorkspaceController;

/// The modal dialog of facts about one image file: path, size, dimensions,
/// format, file times and a chosen set of EXIF values in words. It reads
/// everything while it is built and keeps its size and place between runs.
/// @code
/// FileInfo info(factories, path, window, Qt::Dialog);
/// info.exec();
/// @endcode
/// Failures to read the file reach the caller of the constructor.
class GLIMMORAUTIL_EXPORT FileInfo : public QDialog, public RestorableGeometry
{
    Q_OBJECT

public:
    /// A file on disk.
    FileInfo(const Proc::ICoreFactories* factories, const ioPath& path, QWidget* parent, Qt::WindowFlags flags);
    /// The image open in the editor; the controller is not kept.
    FileInfo(std::shared_ptr<IWorkspaceController> controller, QWidget* parent, Qt::WindowFlags flags);
    ~FileInfo() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    struct Form;

    void Setup(const Core::Property& metadata);

    std::unique_ptr<Form> m_ui;
};

} // namespace Orvane::Glimmora
