#pragma once

#include "GlimmoraPluginsIntExport.h"

#include <memory>

namespace Orvane::Glimmora {

class IWorkspaceController;

/// An object that needs the open image's controller. The controller's owner
/// hands each new controller to its users; a user holds it weakly, so once
/// the owner drops it, the user sees none. Set and read on the GUI thread.
/// @code
/// class CropPanel : public QWidget, public virtual IWorkspaceUser {
///     void Apply() { GetWorkspaceController(true)->GetGlimmoraDrawer()->...; }
/// };
/// @endcode
class GLIMMORAPLUGINSINT_EXPORT IWorkspaceUser
{
public:
    IWorkspaceUser();
    IWorkspaceUser(const IWorkspaceUser& other);
    IWorkspaceUser& operator=(const IWorkspaceUser& other);

    /// Overrides store the pointer through this one, then react to the change.
    virtual void SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller);
    virtual ~IWorkspaceUser();

protected:
    /// The controller while it lives. Without one, empty, or with `required`
    /// std::logic_error "The WorkspaceController is not defined.".
    std::shared_ptr<IWorkspaceController> GetWorkspaceController(bool required) const;

private:
    std::weak_ptr<IWorkspaceController> m_controller;
};

} // namespace Orvane::Glimmora
