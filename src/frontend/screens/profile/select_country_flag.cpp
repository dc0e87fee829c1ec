/*
 * Builds a list of countries and filters and orders it as the player types. `Init` must run once,
 * before the first search, as it makes the items and then destroys their master. Each search
 * switches items on or off and moves the matches within the scroll view.
 */
#include "frontend/screens/profile/select_country_flag.h"

#include "engine/ui/text/utf8.h"

namespace scrimo {
namespace {

/// The countries' names need no letters beyond those of western Europe.
std::u32string LowerCased(std::string_view text) {
    std::u32string letters = DecodeUtf8(text);
    for (char32_t& letter : letters) {
        // Both ranges lie 32 below their small letters, so one offset serves: A (65) becomes a
        // (97), and É (U+00C9) becomes é (U+00E9).
        if ((letter >= U'A' && letter <= U'Z') || (letter >= U'\u00C0' && letter <= U'\u00DE')) {
            letter += U'a' - U'A';
        }
    }
    return letters;
}

} // namespace

void SelectFlagItem::SetFlagModel(const FlagModel& model) {
    flagModel = model;
    flagImage->sprite = model.flagSprite;
    textName->SetText(model.countryName);
}

void SelectCountryFlag::Init() {
    for (const FlagModel& flag : FlagLookup::Instance().listFlagModel) {
        auto& item = Copy(masterSelectItem->Object(), scrollviewContent).Require<SelectFlagItem>();
        item.SetFlagModel(flag);
        // The flag is captured by copy, so the click does not depend on the loop's reference.
        item.button->onClick.Bind(*this, [this, flag] { ClickFlag(flag); });
        listFlagItem.emplace_back(item);
    }
    masterSelectItem->Object().Destroy();
}

void SelectCountryFlag::OnSearchBoxChange(const std::string& name) {
    if (name.empty()) {
        // Sorts from Z to A, because the moves to the front below turn the order round. The order
        // stays in the list for later searches.
        std::ranges::stable_sort(listFlagItem, std::greater(),
                                 [](const SelectFlagItem* item) { return item->flagModel.countryName; });
    }
    const std::u32string wanted = LowerCased(name);
    std::vector<std::pair<std::size_t, SceneObject*>> matches;
    for (const SelectFlagItem* item : listFlagItem) {
        // An empty text is found at position 0 in every name, so all countries are shown.
        const std::size_t position = LowerCased(item->flagModel.countryName).find(wanted);
        item->Object().SetActive(position != wanted.npos);
        if (position != wanted.npos) {
            matches.emplace_back(position, &item->Object());
        }
    }
    // The latest occurrence comes first and is pushed down by those after it. For "an", France
    // (2), Canada (1) and Andorra (0) are moved in that order, which leaves Andorra on top. The
    // stable sort keeps equal positions from Z to A, so they end up alphabetical.
    std::ranges::stable_sort(matches, std::greater(), [](const auto& match) { return match.first; });
    for (const auto& [position, cell] : matches) {
        cell->SetSiblingIndex(0);
    }
}

void SelectCountryFlag::OnEnable() {
    searchbox->SetText("");
    // Called directly so that the list is sorted and complete each time it opens, whether or not
    // setting the text reports a change.
    OnSearchBoxChange("");
}

} // namespace scrimo
