/*
 * Parses into a temporary, so text without two leading numbers leaves the target untouched.
 */
#include "engine/Reflection.h"

#include <sstream>

namespace engine {

bool FieldCodec<Vec3>::read(std::string_view text, Vec3& v) {
    std::istringstream in{std::string(text)};
    Vec3 parsed;
    if (!(in >> parsed.x >> parsed.y)) return false;
    // "3 4" reads as (3, 4, 0).
    if (!(in >> parsed.z)) parsed.z = 0;
    v = parsed;
    return true;
}

} // namespace engine
