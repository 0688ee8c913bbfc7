#pragma once

#include "games/cooking/taco/taco_scene_manager.h"

namespace Quorbel::Cooking {

/// The plate page: three plates come one after another, each with one thing for the tortilla, the chosen filling
/// first. The child drags it onto the tortilla (a `VegetableDragOrBack` on `placing`, whose right drop says
/// "ObjPlacing"); it shows there, the plate slides away and comes back with the next. After the third the check button
/// comes.
///
/// `Objs` and `plateObjs` are parallel, and so is the tortilla's `PizzaMaker::pizzaObjs`: the two fillings not chosen
/// leave all three lists at the start.
class PlacingManager : public Component {
public:
    static constexpr Vec3 HINT_FROM{-584, 0, 0};
    static constexpr Vec3 HINT_TO{305, 0, 0};
    static constexpr float PLATE_AWAY = -3000;
    static constexpr float PLATE_SECONDS = 0.3f;
    static constexpr float END_LINE_DELAY = 2.3f;
    static constexpr int ITEMS = 3;

    List<Ref<SceneObject>> Objs; ///< What shows on the tortilla once placed, in offer order.
    List<Ref<Sprite>> plateObjs; ///< The items' pictures; the fillings' are "meat", "bean" and "egg".
    Ref<SceneObject> plate;
    Ref<Image> placing; ///< The item offered now.
    int index = 0;
    Ref<Animator> particleAnim; ///< With "framework".
    CONTENT_FIELDS(PlacingManager, Objs, plateObjs, plate, placing, particleAnim)

    void Init();
    void AddEvent();
    void ShowTuto();
    void HideTuto();
    void PlayDragAudio();
    void DelectSomePlateObj();
    void DelectFun(const std::string& name);
    void DelectName(const std::string& name1, const std::string& name2);
    void ObjPlacing();
    void PlateMove(int plateIndex);
    void DoParticle(const std::string& name);

protected:
    void OnStart() override;

private:
    Routine PlayEndVoice();
};

}
