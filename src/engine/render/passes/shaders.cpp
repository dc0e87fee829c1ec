/*
 * Builds a program from one text used for both stages, where only the vertex stage gets `VERTEX`
 * defined ahead of the switches.
 */
#include "engine/render/passes/shaders.h"

#include "engine/asset/assets.h"

#include <fstream>
#include <sstream>

namespace scrimo {

gl::Program LoadProgram(std::string_view name, std::string_view switches) {
    const std::string path = AssetPath("shaders/" + std::string(name) + ".glsl");
    std::ostringstream source;
    // Inserting a buffer that yields no characters sets the fail state, so an empty file throws as
    // a missing one does.
    if (!(source << switches << std::ifstream(path).rdbuf())) {
        throw AssetError(path + ": cannot be read");
    }
    return {"#define VERTEX\n" + source.str(), source.str()};
}

} // namespace scrimo
