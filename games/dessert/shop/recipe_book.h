#pragma once

#include "framework/framework.h"

namespace Quorbel::Dessert {

/// The pictures of one dessert's choices, as the shop's pop-ups and the recipe book show them.
class PopupData : public Asset {
public:
    List<Ref<Sprite>> list_btn_sprite_challenge, list_btn_sprite, list_fruit, list_ch, list_deco, list_syrup;
    CONTENT_FIELDS(PopupData, list_btn_sprite_challenge, list_btn_sprite, list_fruit, list_ch, list_deco, list_syrup)
};

class CupcakeData : public PopupData {
public:
    List<Ref<Sprite>> list_cream_1, list_cream_2, list_cream_3; ///< The three layers of cream.
    CONTENT_FIELDS(CupcakeData, list_cream_1, list_cream_2, list_cream_3)
};

/// Not the ice-cream game's data asset, whose name differs only in case.
class IcecreamData : public PopupData {
public:
    List<Ref<SceneObject>> list_ice_cone, list_ice_cup;
    List<Ref<Sprite>> list_deco_cup, list_syrup_cup; ///< As a cup shows them.
    CONTENT_FIELDS(IcecreamData, list_ice_cone, list_ice_cup, list_deco_cup, list_syrup_cup)
};

class JuiceData : public PopupData {
public:
    CONTENT_FIELDS(JuiceData)
};

class VideoData : public Asset {
public:
    int selectedVieoIndex = 0;
    CONTENT_FIELDS(VideoData, selectedVieoIndex)
};

/// Draws one stored dessert on a page of the book or in its pop-up.
class RecipeBookItemCtrl : public Component {
public:
    Ref<Image> m_deco, m_syrup;
    CONTENT_FIELDS(RecipeBookItemCtrl, m_deco, m_syrup)

    /// The base shows the decoration and syrup that are named, and places the item by its type.
    virtual void SetItem(int gameType, const std::string& item1, const std::string& item2, const std::string& deco,
                         const std::string& syrup);

protected:
    void OnCreate() override;

    Ref<UiRect> m_rect;
};

class ItemJuice : public RecipeBookItemCtrl {
public:
    Ref<JuiceData> m_data;
    List<Ref<SceneObject>> m_lst_mixedFruits; ///< The six juices of two fruits.
    CONTENT_FIELDS(ItemJuice, m_data, m_lst_mixedFruits)

    void SetItem(int gameType, const std::string& item1, const std::string& item2, const std::string& deco,
                 const std::string& syrup) override;
};

class ItemCupcake : public RecipeBookItemCtrl {
public:
    Ref<CupcakeData> m_data;
    Ref<Image> m_cup;
    List<Ref<Image>> m_lst_cream;
    CONTENT_FIELDS(ItemCupcake, m_data, m_cup, m_lst_cream)

    void SetItem(int gameType, const std::string& item1, const std::string& item2, const std::string& deco,
                 const std::string& syrup) override;
};

class ItemIcecream : public RecipeBookItemCtrl {
public:
    Ref<IcecreamData> m_data;
    List<Ref<SceneObject>> m_lst_type; ///< The cone, the cup.
    Ref<SceneObject> m_typeObj;
    Ref<Image> m_coneImg;
    List<Ref<Sprite>> m_lst_coneSprite;
    List<Ref<Image>> m_lst_cupImg;
    List<Ref<Sprite>> m_lst_cupSprite;
    CONTENT_FIELDS(ItemIcecream, m_data, m_lst_type, m_coneImg, m_lst_coneSprite, m_lst_cupImg, m_lst_cupSprite)

    void SetItem(int gameType, const std::string& item1, const std::string& item2, const std::string& deco,
                 const std::string& syrup) override;
};

/// The recipe book: a row of pages, one for each stored recipe, newest first, with a pop-up to look at one closely,
/// browse and delete. A page's child 1 holds its dessert, child 2 its stars (children 0 to 3), child 3 its delete
/// button.
class RecipeContentsCtrl : public Component {
public:
    static constexpr float PAGE_WIDTH = 304;
    static constexpr const char* BUTTON_SOUND = "Common/btn";
    static constexpr const char* PAGE_SOUND = "Common/book";

    List<Ref<SceneObject>> m_lst_dessertItem; ///< Item templates by dessert type.
    Ref<SceneObject> m_emptyBalloon;
    List<Ref<SceneObject>> m_lst_items;
    Ref<SceneObject> m_detailPopup;
    Ref<Image> m_detailPopupCh;
    List<Ref<Sprite>> m_lst_chSprite;
    Ref<Sprite> m_sprite_gvt;
    Ref<SceneObject> m_detailPopupItemParent;
    Ref<SceneObject> m_deleteBtn;
    CONTENT_FIELDS(RecipeContentsCtrl, m_lst_dessertItem, m_emptyBalloon, m_lst_items, m_detailPopup, m_detailPopupCh,
                   m_lst_chSprite, m_sprite_gvt, m_detailPopupItemParent, m_deleteBtn)
    CONTENT_METHODS(RecipeContentsCtrl, EnableDeleteBtn, DeleteBtn, PlayBtnSound, ShowDetail, CloseDetailPopup, NextBtn,
                    PrevBtn)

    bool m_enabledDelete = false;
    int m_curIndex = 0;

    void SetItems(bool reposition);
    void ResetItem();
    void EnableDeleteBtn();
    void DeleteBtn(int index);
    void PlayBtnSound();
    void ShowDetail(int index);
    void CloseDetailPopup();
    void RemoveItem();
    void NextBtn();
    void PrevBtn();

protected:
    void OnStart() override;

private:
    /// Recipes that can be browsed: the stored count, but never more than were read.
    int BrowsableCount();

    Ref<UiRect> m_rect;
};

}
