/*
 * Packs a set of layers into 32 bits, one for each layer, so that membership and set operations
 * are single bit operations.
 */
#pragma once

#include <cstdint>
#include <initializer_list>

namespace scrimo {

/// Sorts objects for collisions and queries. The game names its own, below `layerCount`.
enum class Layer : std::uint8_t { Default };

// Equals the number of bits in a mask; a layer numbered 32 or more would shift past its end.
inline constexpr int layerCount = 32;

class LayerMask {
public:
    constexpr LayerMask() = default;
    // Layer 3 gives 1 << 3 = 8. The conversion is implicit, so a single layer can be passed
    // wherever a mask is expected.
    constexpr LayerMask(Layer layer) : bits_(1u << static_cast<int>(layer)) {}
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers) {
            // A layer listed twice sets the same bit again and changes nothing.
            bits_ |= LayerMask(layer).bits_;
        }
    }

    // Includes bits of layers that have no name.
    static constexpr LayerMask All() { return ~LayerMask(); }

    constexpr bool Has(Layer layer) const { return (bits_ & LayerMask(layer).bits_) != 0; }

    constexpr LayerMask operator~() const { return FromBits(~bits_); }
    constexpr LayerMask operator|(LayerMask other) const { return FromBits(bits_ | other.bits_); }
    constexpr LayerMask operator&(LayerMask other) const { return FromBits(bits_ & other.bits_); }

private:
    static constexpr LayerMask FromBits(std::uint32_t bits) {
        LayerMask mask;
        mask.bits_ = bits;
        return mask;
    }

    std::uint32_t bits_ = 0;
};

} // namespace scrimo
