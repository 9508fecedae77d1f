#pragma once

namespace Orvane::Glimmora {

/// A request to change the active tool, passed by reference to every
/// receiver; one that cannot let the active tool go clears `accepted`.
struct RequestResponse
{
    /// The tool that would become current; -1 for none.
    int toolId = -1;
    /// Why the change is asked; receivers word their question after it.
    int requestType = 0;
    bool accepted = true;
};

} // namespace Orvane::Glimmora
