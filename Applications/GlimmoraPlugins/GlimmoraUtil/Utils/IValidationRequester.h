#pragma once

#include "GlimmoraUtilExport.h"

#include <QString>

namespace Orvane::Glimmora {

/// What asks the resource validator to check a downloaded resource. Each
/// requester has an identity that its copies share, so that the validator
/// finds a registration again by comparing requesters.
class GLIMMORAUTIL_EXPORT IValidationRequester
{
public:
    /// A new identity.
    IValidationRequester();
    /// The same requester.
    IValidationRequester(const IValidationRequester& other);
    IValidationRequester& operator=(const IValidationRequester& other) = default;

    bool operator==(const IValidationRequester& other) const;

    /// The validator's verdict: true when the resource passed the check.
    virtual void Response(bool valid) = 0;

protected:
    ~IValidationRequester();

private:
    QString id;
};

} // namespace Orvane::Glimmora
