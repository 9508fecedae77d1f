// The text form of a face is read from files the user can hand us: any bytes
// must end in a failed or a successful read, never in a crash or a huge
// allocation, and whatever was read must survive GetFullFramePoints,
// GetAllPoints and a write/read round trip unchanged.
#include "Proc/Settings/Face/Face.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using Orvane::Proc::Face;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    Face face;
    in >> face;
    face.GetFullFramePoints();
    face.GetAllPoints();
    if (!in.fail()) {
        std::ostringstream out;
        out << face;
        std::istringstream again(out.str());
        Face copy;
        again >> copy;
        if (again.fail() || copy != face || copy.GetFramePoints() != face.GetFramePoints())
            std::abort();
    }
    return 0;
}
