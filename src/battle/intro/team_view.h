#pragma once

#include "core/records/team_model.h"
#include "engine/scene/handle.h"

namespace scrimo {

class HeroArtMap;
class Image;
class Label;

/// Shows the name and the flag of a team's owner. The name is somebody's own words, and is never read as markup.
void ShowOwner(const TeamModel& team, Label& name, Image& flag);

/// Gives each image the picture of one fighter, and hides those that are left over.
void SetTeamImage(const std::vector<Handle<Image>>& images, const std::vector<PlayerInGame>& team,
                  const HeroArtMap& pictures);

} // namespace scrimo
