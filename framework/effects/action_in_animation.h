#pragma once

#include "engine/scene/component.h"

#include <string>

namespace Quorbel {

class SoundClip;

/// Takes the clip events of an animated object: shows an effect, plays a sound or hides an object. The game fills the
/// lists, reaching every receiver through the `ActionInAnimationPool`.
class ActionInAnimation : public Component {
public:
    /// Templates whose first child carries the particle emitter or the animator.
    List<Ref<SceneObject>> m_lstFX;
    List<Ref<SoundClip>> m_lstAudioClip;
    List<Ref<SoundClip>> m_lstLocAudioClip;
    CONTENT_FIELDS(ActionInAnimation, m_lstFX, m_lstAudioClip, m_lstLocAudioClip)

    void SetFXList(const List<Ref<SceneObject>>& lstFX) { m_lstFX = lstFX; }
    void SetSoundList(const List<Ref<SoundClip>>& lstAudioClip) { m_lstAudioClip = lstAudioClip; }
    void SetLocSoundList(const List<Ref<SoundClip>>& lstAudioClip) { m_lstLocAudioClip = lstAudioClip; }

    /// Shows the effect at the object named "fxObj_<index>", or else at the origin.
    void ActiveFX(int index);
    void PlayAudioClipName(const std::string& clipName);
    void PlayLocAudioClipName(const std::string& clipName);
    void PlayAudioClip(int index);
    void DisableObj();
    void DisableOtherObj(const std::string& objName);
    CONTENT_METHODS(ActionInAnimation, ActiveFX, PlayAudioClipName, PlayLocAudioClipName, PlayAudioClip, DisableObj,
                    DisableOtherObj)

    static Ref<SoundClip> FindClipInList(const std::string& clipName, const List<Ref<SoundClip>>& lstClip);

protected:
    void OnCreate() override;

private:
    Routine ShowEffect(Ref<SceneObject> effectTemplate, Vec3 position);
};

/// The scene's receivers, in the order they were created. A destroyed one stays in the list.
class ActionInAnimationPool : public Component {
public:
    CONTENT_FIELDS(ActionInAnimationPool)

    void AddItem(const Ref<ActionInAnimation>& item) { m_lstActionPool.Add(item); }
    void RemoveItem(const Ref<ActionInAnimation>& item);
    void RemoveItem(int index);
    const List<Ref<ActionInAnimation>>& GetList() const { return m_lstActionPool; }

private:
    List<Ref<ActionInAnimation>> m_lstActionPool;
};

}
