#pragma once

#include "games/makeover/shared/makeover_store.h"

namespace Quorbel::Addressable {

/// Loads what a makeover's layout or tool asks for by key, outside any game.
class MakeoverGameLoader {
public:
    /// The asset of that key; empty, with a line in the log, when it cannot be loaded.
    template <class T>
    static Task<Ref<T>> LoadAsset(std::string dataKey) {
        Log::Info("[Debug] LoadAsset");
        std::string failure;
        try {
            co_return co_await Packages::Load<T>(dataKey);
        } catch (const std::exception& error) {
            failure = error.what();
        }
        Log::Info("{}：[ZentroAddressableException]{}", dataKey, failure);
        co_return Ref<T>{};
    }
    /// Takes back an object made from a package.
    static void ReleaseSceneObject(const Ref<SceneObject>& sceneObject) { Packages::ReleaseInstance(sceneObject); }
};

}

namespace Quorbel::Dev {

/// The dressing character's clothes and accessory clips: the clothes' name picks the clips that head, body and
/// accessory play.
class AnimatorObject : public Asset {
public:
    std::string Anim_2_name = "basic";
    std::string Anim_3_name;
    std::string Tap = "tap_", Tap_Body = "tap_body_";
    Ref<Animator> m_anim_1, m_anim_2, m_anim_3;
    CONTENT_FIELDS(AnimatorObject, Anim_2_name, Anim_3_name, Tap, Tap_Body, m_anim_1, m_anim_2, m_anim_3)

    /// Takes the head and the body from the scene.
    void AnimatorSet();
    /// The clothes of that object's name are worn, or taken off when they are worn already.
    void Anim2NameDis(const std::string& name);
    void Anim3Dis();
    void AnimUpdate();
};

/// A makeover's package of its own, for tools: it holds nothing.
class GameBundleData : public Asset {
public:
    CONTENT_FIELDS(GameBundleData)
};

/// A button that looks pressed at once when a finger pressed on it slides back over it, and at rest at once when it
/// slides off.
class UICustomButton : public Button {
public:
    CONTENT_FIELDS(UICustomButton)

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void CreateEventTrigger() {}
    void OnEventTriggerCallback();
};

/// A makeover's choice store for layouts that bring their own: eight slots for the dinosaur, three for Yusko and five
/// for any other, by the run's makeover label.
class DataManager : public Component {
public:
    static inline PerRun<DataStructure> NowData;
    Ref<DataSave> data; ///< Not read.
    CONTENT_FIELDS(DataManager)

    static void DataUpdate(int index, int page);

protected:
    void OnCreate() override;
};

}
