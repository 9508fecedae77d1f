#pragma once

#include "Proc/Settings/Face/Face.h"

namespace Orvane::Proc::Testing {

/// A face of the 68-point layout that the face detector reports, drawn
/// about a centre (cx, cy) between the temples with half width r: outline
/// from the left temple round the chin (1.2 r below) to the right one,
/// eyebrows, nose bridge and base, eyes (corners at points 0 and 3) and
/// lips. Pupils at the eyes' centres when asked for; the frame points are
/// the outline's box.
Face SyntheticFace(int cx, int cy, int r, bool pupils = false);

} // namespace Orvane::Proc::Testing
