/*
 * Fills images and labels from a team record, with the pictures taken from the flag and hero
 * lookups.
 */
#include "battle/intro/team_view.h"

#include "core/tables/flag_lookup.h"
#include "core/tables/hero_art.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace scrimo {

void ShowOwner(const TeamModel& team, Label& name, Image& flag) {
    name.readsMarkup = false;
    name.SetText(team.playerName);
    flag.sprite = FlagLookup::Instance().SpriteOf(team.countryId);
}

void SetTeamImage(const std::vector<Handle<Image>>& images, const std::vector<PlayerInGame>& team,
                  const HeroArtMap& pictures) {
    // The loop runs over the images, so fighters beyond the last image are not shown. With 3
    // images and 2 fighters the third gets an empty sprite and is hidden.
    for (std::size_t index = 0; index < images.size(); ++index) {
        Image& image = *images[index];
        image.sprite = index < team.size() ? pictures.SpriteOf(team[index].characterName) : Sprite{};
        image.Object().SetActive(static_cast<bool>(image.sprite));
    }
}

} // namespace scrimo
