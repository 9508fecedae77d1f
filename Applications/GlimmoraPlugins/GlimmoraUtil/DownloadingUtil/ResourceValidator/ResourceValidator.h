#pragma once

#include "GlimmoraUtilExport.h"

#include <QString>

namespace Orvane::Glimmora {

class IValidationRequester;

/// The life of the process-wide resource validator: one worker thread,
/// "Resource validator", that checks whether a file on disk exists and
/// matches the CRC-32 its folder's resource list gives for it. The program
/// makes one manager when it starts its services.
class GLIMMORAUTIL_EXPORT ResourceValidatorManager
{
public:
    ResourceValidatorManager();
    /// Checks still queued are dropped unanswered.
    ~ResourceValidatorManager();
    ResourceValidatorManager(const ResourceValidatorManager&) = delete;
    ResourceValidatorManager& operator=(const ResourceValidatorManager&) = delete;
};

/// GUI thread. Registers `requester` for `path`; the first registration of a
/// path queues one check, whose answer reaches every requester registered by
/// then through Response, in the order of their requests. The validator keeps
/// the plain pointer: withdraw it with UnRegisterValidateResource before the
/// requester goes away. Without a manager the request is ignored.
GLIMMORAUTIL_EXPORT void ValidateResource(IValidationRequester* requester, const QString& path);

/// GUI thread. Withdraws one registration of an equal requester for `path`.
GLIMMORAUTIL_EXPORT void UnRegisterValidateResource(IValidationRequester* requester, const QString& path);

} // namespace Orvane::Glimmora
