#pragma once

#include "GlimmoraUtilExport.h"

class QCursor;

namespace Orvane::Glimmora {

/// Shows a cursor (the busy one, say) over the application's override cursor
/// for the guard's scope. It steps in only while an override cursor is set and
/// is not blank: with no override the widgets' own cursors stay, and a blank
/// one (a tool that hides the pointer) stays blank.
/// @code
/// {
///     CusrsorGuardBlank busy(QCursor(Qt::BusyCursor));
///     CreateController();
/// }   // the previous override cursor is back
/// @endcode
/// A guard restores only the cursor it pushed itself: a copy, or a guard that
/// another is assigned to, never pops a second time.
class GLIMMORAUTIL_EXPORT CusrsorGuardBlank
{
public:
    explicit CusrsorGuardBlank(const QCursor& cursor);
    CusrsorGuardBlank(const CusrsorGuardBlank& other);
    CusrsorGuardBlank& operator=(const CusrsorGuardBlank& other);
    ~CusrsorGuardBlank();

private:
    bool m_active = false;
};

} // namespace Orvane::Glimmora
