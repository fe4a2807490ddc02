#include "tools/mediagen/scenes/Photographs.h"

namespace mediagen {

const std::vector<PhotographRenderer>& photographs() {
    static const std::vector<PhotographRenderer> all{
        mountainsAtDawn, mountainsAtDawn, mountainsAtDawn, mountainsAtDawn, mountainsAtDawn,
        mountainsAtDawn, mountainsAtDawn, mountainsAtDawn, mountainsAtDawn, mountainsAtDawn,
        mountainsAtDawn, mountainsAtDawn, mountainsAtDawn, mountainsAtDawn, mountainsAtDawn,
        mountainsAtDawn, mountainsAtDawn, mountainsAtDawn, mountainsAtDawn, mountainsAtDawn,
    };
    return all;
}

}  // namespace mediagen
