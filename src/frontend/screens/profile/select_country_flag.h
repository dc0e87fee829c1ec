#pragma once

#include "core/tables/flag_lookup.h"
#include "engine/ui/image.h"
#include "engine/ui/text_field.h"

namespace scrimo {

using EventString = Event<const FlagModel&>;

/// One country of the list.
class SelectFlagItem final : public Component {
public:
    Handle<Image> flagImage;
    Handle<Label> textName;
    Handle<Button> button;
    FlagModel flagModel;

    void SetFlagModel(const FlagModel& model);
};

/// The list of all countries, with a search.
class SelectCountryFlag final : public Component {
public:
    Handle<SelectFlagItem> masterSelectItem; ///< Made from a recipe; gone after `Init`.
    Handle<SceneObject> scrollviewContent;
    Handle<TextField> searchbox;
    EventString eventSelectFlag;

    void Init();
    void ClickFlag(const FlagModel& model) { eventSelectFlag.Raise(model); }
    /// Shows the countries whose names contain the text in any letter case, the earliest occurrences on top.
    void OnSearchBoxChange(const std::string& name);

    void OnEnable() override;

private:
    std::vector<Handle<SelectFlagItem>> listFlagItem;
};

} // namespace scrimo
