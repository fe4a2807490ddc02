#pragma once

#include "tools/mediagen/core/Colour.h"

namespace mediagen {

// The light grey of a dialog's face, behind the setup dialog's pictures.
inline const Rgb kDialogFace = hex(0xECE9D8);

}  // namespace mediagen
