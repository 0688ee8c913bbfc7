#pragma once

#include "framework/framework.h"

namespace Quorbel::Dev {

/// The child of the bandage game, with a picture and a marker at each of its eight spots.
class Band_KidController : public Component {
public:
    /// What each spot shows: a scrape at first, its bandage once one sticks.
    List<Ref<SceneObject>> listBandAttachSprite;
    /// The marker and drop zone of each spot.
    List<Ref<SceneObject>> listBandAttachGuide;
    CONTENT_FIELDS(Band_KidController, listBandAttachSprite, listBandAttachGuide)

    /// Shows the picture and the marker of each hurt spot.
    void SetBand(const List<int>& listBandIndex);
    /// A bandage of that look has stuck at the spot.
    void MatchdBand(const Ref<Sprite>& bandSprite, int bandIndex);
};

/// The marker of one spot: a bandage brought near enough sticks there, and a voice names the body part.
class Band_BandGuide : public Component {
public:
    /// Centres at most this far apart, in world units, let a bandage stick.
    static constexpr float STICK_DISTANCE = 1.3f;

    int bandIndex = 0;
    Ref<BoxCollider2D> boxCol;
    Ref<Band_KidController> kid;
    CONTENT_FIELDS(Band_BandGuide, bandIndex)

    void PlaySound() const;

protected:
    void OnCreate() override;
    void OnOverlapStay(Ref<Collider2D> other) override;
};

}
