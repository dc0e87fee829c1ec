/*
 * Builds the profile dialog and the country dialog that it opens, each on a route of its own. The
 * code here makes the widgets, hands them to SelectPotraitPanel and SelectCountryFlag, and binds
 * those components' methods to the widgets' events. A picked country travels through the chooser's
 * eventSelectFlag to the editor's SetFlag, and the same event takes the player back.
 */
#include "content/kit/kit.h"
#include "content/menu/menu_screens.h"
#include "content/menu/price_tag.h"
#include "frontend/screens/profile/select_potrait_panel.h"

namespace scrimo {
namespace {

using namespace kit;

constexpr Vec2 dialogSize{1040, 580};

// The editor keeps this function itself as its portraitCell, whereas CountryCell is run here to
// make one master item.
void PortraitCell(SceneObject& cell) {
    PlaceAt(cell, place::Sized(104, 104));
    cell.Add<Image>().panel = FrameLook(Tone::Sky);
    MakePressable(cell);
    // The padlock is a child of this dark shade, so switching the shade's object on or off takes
    // both along.
    SceneObject& lock = Shape(cell, "lock", place::Fill(3), {.top = ink.WithAlpha(0.35f), .radius = 17}).Object();
    Icon(lock, "lock", place::At(anchor::bottomRight, {8, -8}, {44, 44}));
    cell.Add<PortraitSelectItem>().lockIcon = lock;
}

void CountryCell(SceneObject& cell) {
    PlaceAt(cell, {});
    cell.Add<Image>().panel = {.top = colors::white, .bottom = cream, .radius = 16, .edge = 3, .edgeColor = ink};
    auto& item = cell.Add<SelectFlagItem>();
    item.flagImage = Picture(cell, "Flag", place::At(anchor::left, {6, 0}, {68, 51}));
    // The flag covers 6 to 74 from the left edge, so the name starts at 78, 4 clear of it.
    item.textName = Text(cell, "", place::Fill({78, 4, 10, 4}), text::onLight.Sized(23).Left());
    item.button = MakePressable(cell);
}

SelectCountryFlag& AddCountryChooser(const MenuFrame& menu) {
    const DialogParts dialog =
        Dialog(menu.AddDialogRoute("/profile/country").Object(), "Dialog", "Country", dialogSize);
    auto& chooser = dialog.object.Add<SelectCountryFlag>();
    // The icon spans -298 to -242 from the middle and the field -230 to 290, so the pair looks
    // centred with a gap of 12.
    Icon(dialog.body, "search", place::At(anchor::top, {-270, -4}, {56, 56}));
    chooser.searchbox = Field(dialog.body, "Search", place::At(anchor::top, {30, 0}, {520, 64}), "Search");
    chooser.searchbox->onValueChanged.Bind(chooser, &SelectCountryFlag::OnSearchBoxChange);

    const ListParts list = CellList(Well(dialog.body, "Well", place::Fill({.top = 76})).Object(), "Countries",
                                    place::Fill(), {308, 64}, 10);
    chooser.scrollviewContent = list.content;
    chooser.masterSelectItem = list.content.AddChild("Country", CountryCell).Require<SelectFlagItem>();
    // A second listener beside the search itself: after each change the list returns to its top,
    // where the first matches are. The capture takes the view and not the local list, which is
    // gone by the time anyone types.
    chooser.searchbox->onValueChanged.Bind(list.view, [&view = list.view] { view.ScrollTo(0); });
    Chain(dialog.object).Back().On(dialog.close.onClick).On(chooser.eventSelectFlag);
    return chooser;
}

// The three offers and the Done button all stand in the same bottom strip of the side. They
// overlap unless the editor shows one at a time, which is what the panel handles given to it here
// allow.
void AddOffers(SceneObject& parent, SelectPotraitPanel& editor) {
    // Every offer calls the same UnlockPortrait without saying which button was pressed.
    auto addOffer = [&](std::string name, std::string_view icon) {
        const ButtonParts offer = PushButton(parent, std::move(name), place::Bottom(80), {"Unlock", icon, Tone::Mint});
        offer.button.onClick.Bind(editor, &SelectPotraitPanel::UnlockPortrait);
        return offer;
    };
    // No icon here, because AddPriceTag puts the currency's own icon in the row after the caption.
    const ButtonParts byGold = addOffer("UnlockByGold", "");
    editor.panelUnlockByGold = byGold.object;
    editor.buttonUnlockGold = byGold.button;
    editor.textUnlockGold = AddPriceTag(byGold.row, KVCurrency::GOLD, 40).price;
    const ButtonParts byGems = addOffer("UnlockByGems", "");
    editor.panelUnlockByDiamond = byGems.object;
    editor.buttonUnlockDiamond = byGems.button;
    editor.textUnlockDiamond = AddPriceTag(byGems.row, KVCurrency::DIAMOND, 40).price;
    const ButtonParts byVideo = addOffer("UnlockByVideo", "video");
    editor.panelUnlockByAds = byVideo.object;
    editor.buttonUnlockAds = byVideo.button;
}

} // namespace

void AddProfileEditor(const MenuFrame& menu) {
    const DialogParts dialog = Dialog(menu.AddDialogRoute("/profile").Object(), "Dialog", "Profile", dialogSize);
    auto& editor = dialog.object.Add<SelectPotraitPanel>();

    SceneObject& side = AddElement(dialog.body, "Side", place::Left(330));
    editor.currentPortraitImage = Framed(side, "Portrait", place::At(anchor::top, {}, {230, 230}));
    editor.inputUserName = Field(side, "Name", place::Top(66, {.top = 244}), "Your name");
    // The filter holds a name to its length, and no name has more characters than bytes.
    editor.inputUserName->characterLimit = longestNameBytes;
    editor.inputUserName->onEndEdit.Bind(editor, &SelectPotraitPanel::SubmitNewUserName);
    // The pencil reaches 52 in from the right edge (12 + 40), so the text stops at 56 to stay
    // clear of it.
    editor.inputUserName->label->Rect().SetPlace(place::Fill({.left = 18, .right = 56}));
    Icon(editor.inputUserName->Object(), "pencil", place::At(anchor::right, {-12, 0}, {40, 40}));

    const ButtonParts country = PushButton(side, "Country", place::Top(70, {.top = 324}), {"Country"});
    editor.imageFlag = Picture(country.row, "Flag", place::Sized(68, 51));
    // The route is named by its path, so it can be wired before AddCountryChooser has made it.
    Chain(dialog.object).Open("/profile/country").On(country.button.onClick);
    editor.selectFlagPanel = AddCountryChooser(menu);
    editor.selectFlagPanel->eventSelectFlag.Bind(editor, &SelectPotraitPanel::SetFlag);

    AddOffers(side, editor);
    Button& done = PushButton(side, "Done", place::Bottom(80), {"Done", "", Tone::Gold}).button;
    editor.buttonDone = done.Object();
    done.onClick.Bind(editor, &SelectPotraitPanel::EditUserInfoDone);
    Chain(dialog.object).Back().On(dialog.close.onClick).On(done.onClick);

    // The side takes 330, which leaves a gap of 24 before the portraits.
    SceneObject& well = Well(dialog.body, "Well", place::Fill({.left = 354})).Object();
    editor.scrollviewContent = CellList(well, "Portraits", place::Fill(), {106, 106}, 12).content;
    editor.portraitCell = PortraitCell;
}

} // namespace scrimo
