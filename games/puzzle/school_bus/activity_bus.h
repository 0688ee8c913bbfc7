#pragma once

#include "framework/ui/ui_pointer.h"
#include "games/puzzle/school_bus/scene_activity.h"

namespace Quorbel::Com::Grimbly::UI {

/// A digit that floats away and fades.
class UINumber : public Component {
public:
    List<Ref<Sprite>> _numberSprites; ///< Indexed by the number.
    CONTENT_FIELDS(UINumber, _numberSprites)

    /// `position` and `transition` are in world units.
    void SetNumber(int number, Vec2 position, Vec2 transition, float duration);

protected:
    void OnCreate() override;

private:
    Ref<Image> _image;
    Tween _moveTweener, _alphaTweener;
};

}

namespace Quorbel::Com::Grimbly::Activities::Bus {

/// An animal on the field. The graphic on its skeleton's object takes the taps.
class Animal : public Component {
public:
    std::function<void()> onDown;
    CONTENT_FIELDS(Animal)

    const std::string& ID() const { return _ID; }
    bool isCorrected() const { return _isCorrected; }

    void SetID(const std::string& ID);
    void Show() { Animate("appear", false); }
    void Hidden() { Animate("idle_none", false); }
    void Hide() { Animate("disappear", false); }
    void Select() { Animate("touch", true); }
    void SetButtonState(bool value) { Animate(value ? "idle_btn" : "idle", true); }
    void SetCorrected(bool value);
    void SetRaycastTarget(bool value) { _animator->Get<Graphic>()->raycastTarget = value; }
    void Stop() { _animator->timeScale = 0; }

protected:
    void OnCreate() override;

private:
    void Animate(const std::string& name, bool loop) { _animator->SetAnimation(0, name, loop); }

    Ref<Skeleton> _animator;
    Ref<UIPointer> _uiPointer;
    std::string _ID;
    bool _isCorrected = false;
};

/// Wave after wave, the child taps the animals of one kind, until nine of them sit in the bus.
class ActivityBus : public Core::ActivityBase {
public:
    static constexpr int SEAT_COUNT = 9;

    Ref<Skeleton> _tollivex; ///< The presenter, whose skin shows the wanted kind.
    Ref<UIPointer> _bus;
    List<Ref<Animal>> _animals;
    List<Ref<Skeleton>> _correctAnimals; ///< The seats.
    Ref<SceneObject> _uiParent;
    Ref<UI::UINumber> _uiNumberOrigin;
    Ref<SoundSource> _sfxPlayer;
    Ref<SoundClip> _sfxAppear;
    List<std::string> _animalIDList{"bear", "lion", "monkey"}; ///< Each is also the name of a skin.
    CONTENT_FIELDS(ActivityBus, _tollivex, _bus, _animals, _correctAnimals, _uiParent, _uiNumberOrigin, _sfxPlayer,
                   _sfxAppear, _animalIDList)

    Routine MainProcess() override;
    int SeatedCount() const { return _correctAnimalList.Count(); }

private:
    Routine DefaultProcess();
    Routine PrepareProcess(std::string kind, int count);
    Routine SelectProcess();
    Routine PairProcess(std::string kind);
    Routine FinishProcess();
    void PutAnimalsBack();
    List<Ref<Animal>> AnimalsOnField() const;
    void CountAloud(int number, Vec2 seatPosition);
    void PlayEffect(const std::string& name) const;

    Ref<UI::UINumber> _uiNumber;
    List<Vec2> _animalStartPositions;
    Ref<Animal> _selectedAnimal;
    List<Ref<Skeleton>> _correctAnimalList;
    bool isCorrect = false;
    Ref<Core::SceneBase> sceneBase;
    int m_tappedIndex = -1;
};

}
