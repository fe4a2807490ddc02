#pragma once

#include <cstddef>

namespace bench {

// The GDI objects this process holds now.
std::size_t gdiObjectsInUse();

}  // namespace bench
