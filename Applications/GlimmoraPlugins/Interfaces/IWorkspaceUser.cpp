#include "Applications/GlimmoraPlugins/Interfaces/IWorkspaceUser.h"

#include <boost/throw_exception.hpp>

#include <stdexcept>

namespace Orvane::Glimmora {

IWorkspaceUser::IWorkspaceUser() = default;

IWorkspaceUser::IWorkspaceUser(const IWorkspaceUser& other) = default;

IWorkspaceUser& IWorkspaceUser::operator=(const IWorkspaceUser& other) = default;

IWorkspaceUser::~IWorkspaceUser() = default;

void IWorkspaceUser::SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller)
{
    m_controller = controller;
}

std::shared_ptr<IWorkspaceController> IWorkspaceUser::GetWorkspaceController(bool required) const
{
    std::shared_ptr<IWorkspaceController> controller = m_controller.lock();
    if (!controller && required)
        BOOST_THROW_EXCEPTION(std::logic_error("The WorkspaceController is not defined."));
    return controller;
}

} // namespace Orvane::Glimmora
