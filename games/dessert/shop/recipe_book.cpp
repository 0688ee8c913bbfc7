/*
 * Shows the saved recipes as pages of a book and, one at a time, enlarged in a popup.
 * RecipeContentsCtrl reads the list from RecipeSaveManager, copies the dessert template that the
 * recipe's type selects, and lets the copy's item component dress itself from the recipe's names.
 * Pages and popup use the same templates, so the popup corrects size and position after the item
 * has placed itself for a page. `m_curIndex` ties the popup to its next and previous buttons, and
 * its holder is meant to contain one item at most.
 */
#include "games/dessert/shop/recipe_book.h"

#include "games/dessert/shared/dessert_utilities.h"
#include "games/dessert/shop/recipe_save_manager.h"

namespace Quorbel::Dessert {
namespace {

using Sprites = List<Ref<Sprite>>;

/// Where an item of each dessert type lies, and how large it is.
struct Placement {
    float scale;
    Vec2 at;
};

// clang-format off
constexpr Placement PAGE_PLACES[] = {
    {0.44f, {-3, -37}},  // juice
    {0.54f, {-4, -149}}, // cupcake
    {0.56f, {1, -19}},   // ice cream
};
// In the popup's own coordinates, applied over the page placement that SetItem has just set.
constexpr Placement POPUP_JUICE = {0.72f, {388, 340}}, POPUP_CUPCAKE = {0.9f, {369, 190}},
                    POPUP_ICECREAM = {0.85f, {294, 429}};
// clang-format on

void Place(const Ref<SceneObject>& object, const Placement& placement) {
    object->SetLocalScale(placement.scale);
    UiRect::Of(object)->SetAnchoredPosition(placement.at);
}

// An item without such a layer may leave the image unset, which is skipped. An empty name still
// picks a sprite, the first of the list, so whether the layer is seen depends on the image being
// enabled.
void ShowSprite(const Ref<Image>& image, const Sprites& sprites, const std::string& name) {
    if (image)
        image->sprite = GameUtilities::FindSpriteByName(sprites, name);
}

void Switch(const Ref<Image>& image, bool on) {
    if (image)
        image->SetEnabled(on);
}

void PlayClip(const char* path) {
    QBSoundManager::Instance()->PlaySound(std::string(path), 1);
}

}

// The items.

void RecipeBookItemCtrl::OnCreate() {
    m_rect = Get<UiRect>();
}

void RecipeBookItemCtrl::SetItem(int gameType, const std::string& item1, const std::string& item2,
                                 const std::string& deco, const std::string& syrup) {
    // Without both main names the item keeps its template's place and layers. This ends only the
    // shared part: the derived SetItem that called it carries on.
    if (item1.empty() || item2.empty())
        return;
    // Layers are only ever switched on here; for an empty name the image stays as the template has
    // it.
    if (!deco.empty())
        Switch(m_deco, true);
    if (!syrup.empty())
        Switch(m_syrup, true);
    if (!m_rect)
        return;
    // The type is the index into PAGE_PLACES: 0 juice, 1 cupcake, 2 ice cream. Any other type
    // keeps the template's place and has only its rotation reset.
    if (gameType >= 0 && gameType <= 2)
        Place(Owner(), PAGE_PLACES[gameType]);
    Owner()->SetLocalRotation(Quat::IDENTITY);
}

void ItemJuice::SetItem(int gameType, const std::string& item1, const std::string& item2, const std::string& deco,
                        const std::string& syrup) {
    RecipeBookItemCtrl::SetItem(gameType, item1, item2, deco, syrup);
    // Needs six entries, for the results 0 to 5. It switches one mixture on and none off, so it
    // counts on a fresh copy.
    m_lst_mixedFruits[GameUtilities::GetMixedJuiceIndex(item1, item2)]->SetActive(true);
    ShowSprite(m_deco, m_data->list_deco, deco);
}

void ItemCupcake::SetItem(int gameType, const std::string& item1, const std::string& item2, const std::string& deco,
                          const std::string& syrup) {
    RecipeBookItemCtrl::SetItem(gameType, item1, item2, deco, syrup);
    ShowSprite(m_cup, m_data->list_fruit, item1);
    // Each cream layer has sprites of its own, so one cream name is looked up three times, in the
    // list that belongs to the layer.
    const Sprites* creams[] = {&m_data->list_cream_1, &m_data->list_cream_2, &m_data->list_cream_3};
    for (int layer = 0; layer < 3; ++layer)
        ShowSprite(m_lst_cream[layer], *creams[layer], item2);
    ShowSprite(m_deco, m_data->list_deco, deco);
}

void ItemIcecream::SetItem(int gameType, const std::string& item1, const std::string& item2, const std::string& deco,
                           const std::string& syrup) {
    RecipeBookItemCtrl::SetItem(gameType, item1, item2, deco, syrup);
    // Anything but "cone" is treated as a cup.
    const bool cone = item2 == "cone";
    m_typeObj = m_lst_type[cone ? 0 : 1];
    if (cone) {
        ShowSprite(m_coneImg, m_lst_coneSprite, item1);
    } else {
        for (const Ref<Image>& cup : m_lst_cupImg)
            ShowSprite(cup, m_lst_cupSprite, item1);
    }
    const Sprites& decos = cone ? m_data->list_deco : m_data->list_deco_cup;
    const Sprites& syrups = cone ? m_data->list_syrup : m_data->list_syrup_cup;
    // The shared part ran before the cone or cup was chosen. The layer is therefore taken anew
    // from the chosen object and switched on or off outright, since an empty name would otherwise
    // show the first decoration of the list.
    if (const auto child = m_typeObj->Find("deco"); child && child->Get<Image>()) {
        m_deco = child->Get<Image>();
        ShowSprite(m_deco, decos, deco);
        Switch(m_deco, !deco.empty());
    }
    if (const auto child = m_typeObj->Find("syrup"); child && child->Get<Image>()) {
        m_syrup = child->Get<Image>();
        ShowSprite(m_syrup, syrups, syrup);
        Switch(m_syrup, !syrup.empty());
    }
    m_typeObj->SetActive(true);
}

// The book.

void RecipeContentsCtrl::OnStart() {
    m_rect = Get<UiRect>();
    SetItems(true);
}

void RecipeContentsCtrl::SetItems(bool reposition) {
    if (m_lst_items.Empty()) {
        Log::Info("Recipe book item list is null or zero");
        return;
    }
    // Comes before the test for an empty list, so that pages filled earlier also vanish when no
    // recipe is left.
    ResetItem();
    const List<RecipeSaveManager::RecipeData> recipes = RecipeSaveManager::Instance()->GetRecipeList();
    if (recipes.Empty()) {
        if (m_emptyBalloon)
            m_emptyBalloon->SetActive(true);
        if (m_deleteBtn)
            m_deleteBtn->SetActive(false);
        return;
    }
    // Recipes beyond the number of pages get no page.
    for (int i = 0; i < recipes.Count() && i < m_lst_items.Count(); ++i) {
        const RecipeSaveManager::RecipeData& recipe = recipes[i];
        const Ref<SceneObject> page = m_lst_items[i];
        // The stars lose their fraction, so 2.5 shows child 2. They have to lie within 0 to 3, the
        // children that ResetItem clears.
        page->Child(2)->Child(static_cast<int>(recipe.stars))->SetActive(true);
        const Ref<SceneObject> item = m_lst_dessertItem[recipe.gameType]->Copy(page->Child(1));
        item->Get<RecipeBookItemCtrl>()->SetItem(recipe.gameType, recipe.item1, recipe.item2, recipe.deco,
                                                 recipe.syrup);
        page->SetActive(true);
    }
    // The offset grows by one page width for each recipe: three recipes put the contents at three
    // widths. Passing false leaves the reader's place in the book alone.
    if (reposition && m_rect)
        m_rect->SetAnchoredPosition({PAGE_WIDTH * float(recipes.Count()), 0});
}

void RecipeContentsCtrl::ResetItem() {
    for (const Ref<SceneObject>& page : m_lst_items) {
        page->SetActive(false);
        for (int stars = 0; stars <= 3; ++stars)
            page->Child(2)->Child(stars)->SetActive(false);
        // The holder has at most one item, a copy made by SetItems. It has to go before the next
        // copy arrives, because only child 0 is removed.
        const Ref<SceneObject> holder = page->Child(1);
        if (holder->ChildCount() > 0)
            holder->Child(0)->DestroyNow();
    }
}

void RecipeContentsCtrl::EnableDeleteBtn() {
    PlayClip(BUTTON_SOUND);
    m_enabledDelete = !m_enabledDelete;
    for (const Ref<SceneObject>& page : m_lst_items) {
        // Hidden pages are passed over, so their delete buttons keep the state they had.
        if (page->IsActiveSelf())
            page->Child(3)->SetActive(m_enabledDelete);
    }
}

void RecipeContentsCtrl::DeleteBtn(int index) {
    PlayClip(BUTTON_SOUND);
    RecipeSaveManager::Instance()->DeleteRecipe(index);
}

void RecipeContentsCtrl::PlayBtnSound() {
    PlayClip(BUTTON_SOUND);
}

// Adds an item without removing the one before, so the holder has to be empty: NextBtn and PrevBtn
// call RemoveItem first, and CloseDetailPopup does so on the way out. An index outside the list
// changes nothing.
void RecipeContentsCtrl::ShowDetail(int index) {
    const List<RecipeSaveManager::RecipeData> recipes = RecipeSaveManager::Instance()->GetRecipeList();
    if (index < 0 || index >= recipes.Count())
        return;
    m_curIndex = index;
    const RecipeSaveManager::RecipeData& recipe = recipes[index];
    const Ref<SceneObject> item = m_lst_dessertItem[recipe.gameType]->Copy(m_detailPopupItemParent);
    // Has to come before Place below, as SetItem applies the size and position of a page.
    item->Get<RecipeBookItemCtrl>()->SetItem(recipe.gameType, recipe.item1, recipe.item2, recipe.deco, recipe.syrup);
    switch (recipe.gameType) {
    case 1:
        Place(item, POPUP_CUPCAKE);
        break;
    case 0:
        Place(item, POPUP_JUICE);
        break;
    default: {
        Place(item, POPUP_ICECREAM);
        const auto icecream = item->Get<ItemIcecream>();
        if (recipe.item2 == "cone") {
            const Ref<SceneObject> cone = icecream->m_lst_type[0]->Child(0);
            Switch(cone->Get<Image>(), true);
            cone->SetLocalRotation(Quat::IDENTITY);
        } else {
            // The cup's picture is adjusted inside the item, on top of the placement of the whole
            // ice cream.
            const Ref<SceneObject> cup = icecream->m_lst_type[1]->Child(1);
            cup->SetLocalScale(1.15f);
            UiRect::Of(cup)->SetAnchoredPosition({-11, -300});
        }
    }
    }
    if (m_detailPopupCh) {
        const auto named = m_lst_chSprite.Find([&](const Ref<Sprite>& sprite) {
            // The test for an empty name is needed because an empty string is found in every
            // sprite name.
            return !recipe.chName.empty() && sprite && sprite->name.find(recipe.chName) != std::string::npos;
        });
        // A recipe without a character shows `m_sprite_gvt`; a name that matches no sprite shows
        // the first of the list, or none if the list is empty.
        m_detailPopupCh->sprite = recipe.chName.empty()    ? m_sprite_gvt
                                  : named                  ? named
                                  : m_lst_chSprite.Empty() ? Ref<Sprite>()
                                                           : m_lst_chSprite[0];
    }
    m_detailPopup->SetActive(true);
}

void RecipeContentsCtrl::CloseDetailPopup() {
    PlayClip(BUTTON_SOUND);
    RemoveItem();
    m_detailPopup->SetActive(false);
}

void RecipeContentsCtrl::RemoveItem() {
    if (m_detailPopupItemParent->ChildCount() > 0)
        m_detailPopupItemParent->Child(0)->DestroyNow();
}

// The smaller of the two counts keeps `m_curIndex` inside the list. Beyond it, ShowDetail would
// return at once after RemoveItem had already emptied the popup.
int RecipeContentsCtrl::BrowsableCount() {
    return Math::Min(RecipeSaveManager::Instance()->GetRecipeCount(),
                     RecipeSaveManager::Instance()->GetRecipeList().Count());
}

void RecipeContentsCtrl::NextBtn() {
    PlayClip(PAGE_SOUND);
    const int count = BrowsableCount();
    if (count <= 1)
        return;
    // Wraps round at the end: with 3 recipes, index 2 would become 3, which is above 2, and so
    // goes to 0.
    m_curIndex = m_curIndex + 1 > count - 1 ? 0 : m_curIndex + 1;
    RemoveItem();
    ShowDetail(m_curIndex);
}

void RecipeContentsCtrl::PrevBtn() {
    PlayClip(PAGE_SOUND);
    const int count = BrowsableCount();
    if (count <= 1)
        return;
    // Wraps the other way: with 3 recipes, index 0 would become -1 and so goes to 2. With a single
    // recipe the page sound plays, but the popup stays as it is.
    m_curIndex = m_curIndex - 1 < 0 ? count - 1 : m_curIndex - 1;
    RemoveItem();
    ShowDetail(m_curIndex);
}

}
