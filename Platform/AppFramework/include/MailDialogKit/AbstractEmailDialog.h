#pragma once

#include "AppFrameworkExport.h"

namespace Orvane::App {

/// A dialog that asks the user for an e-mail address and records the answer
/// in the mail settings ("UserEmail", and "isConfirmed" = "1" when the user
/// confirmed an address).
class APPFRAMEWORK_EXPORT AbstractEmailDialog
{
public:
    virtual ~AbstractEmailDialog();
    /// Shows the dialog and returns when the user has finished with it.
    virtual void Run() = 0;
};

} // namespace Orvane::App
