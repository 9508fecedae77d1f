#pragma once

#include "GlimmoraUtilExport.h"

#include <memory>

namespace Orvane::Glimmora {

class IToolTip;
class ToolTipManagerUserImpl;

/// The base of classes in any library that show info tips through the
/// workspace view's manager without linking to the view: the manager is
/// asked for once over the objects connector (GET_INFOTIP_MANAGER) and kept.
/// @code
/// class AdjustPanel : public QWidget, protected ToolTipManagerUser {
///     void ShowHint() { if (IToolTip* tips = GetToolTipManager()) tips->showToolTip(init); }
/// };
/// @endcode
/// The manager must outlive the user. GUI thread only: the view fills the
/// answer inside the emission.
class GLIMMORAUTIL_EXPORT ToolTipManagerUser
{
public:
    ToolTipManagerUser();
    ToolTipManagerUser(const ToolTipManagerUser&) = delete;
    ToolTipManagerUser& operator=(const ToolTipManagerUser&) = delete;
    ~ToolTipManagerUser();

protected:
    /// Null while no workspace view answers; callers check.
    IToolTip* GetToolTipManager() const;

private:
    std::unique_ptr<ToolTipManagerUserImpl> m_impl;
};

} // namespace Orvane::Glimmora
