#pragma once

#include "engine/scene/template.h"

namespace scrimo {

class PlayerControl;

/// A battle logic that lets skills bring extra fighters into the battle. Skills find it among the scene's components.
class ExtraFighters {
public:
    /// A computer fighter of that hero with one life, steered by a copy of `customCpuTemplate`.
    virtual PlayerControl& AddExtraCharacter(const std::string& charName, int team, Vec3 pos, Vec3 faceDir,
                                             const Template& customCpuTemplate) = 0;

protected:
    ~ExtraFighters() = default;
};

} // namespace scrimo
