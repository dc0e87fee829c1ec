/*
 * Gives a `DamageFrom` value its name as text through Boost.Describe.
 */
#include "fighters/damage/hit.h"

#include <boost/describe/enum.hpp>
#include <boost/describe/enum_to_string.hpp>

namespace scrimo {

// A value missing from this list is named "?".
BOOST_DESCRIBE_ENUM(DamageFrom, SELF, LIGHT, HARD, THROW, COUNTER, POP, PROJECTILE, SLIP, EXPLODE, DEAD_FLOOR,
                    RESET_FLOOR, MESKO_FLAME, SPARK, ABSORB, FIREWALL, CROSS, FROST)

std::string_view NameOf(DamageFrom source) { return boost::describe::enum_to_string(source, "?"); }

} // namespace scrimo
