#include "MailDialogKit/AbstractEmailDialog.h"

namespace Orvane::App {

AbstractEmailDialog::~AbstractEmailDialog() = default;

} // namespace Orvane::App
