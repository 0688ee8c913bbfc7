#pragma once

#include "games/cooking/shared/kitchen_parts.h"

namespace Quorbel::Cooking {

/// The pasta's finger hint.
class PastaNewTutorial : public KitchenHint {
public:
    static inline PerRun<Ref<PastaNewTutorial>> Instance;
    CONTENT_FIELDS(PastaNewTutorial)

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

class PastaCheckBtn : public KitchenCheckButton {
public:
    CONTENT_FIELDS(PastaCheckBtn)
};

/// The pasta's sprite glow, which is the pizza's.
class PastaSpriteGlowObj : public SpriteGlowObj {
public:
    CONTENT_FIELDS(PastaSpriteGlowObj)
};

/// One of the pasta's ingredients.
class PastaGameResource : public KitchenIngredient {
public:
    CONTENT_FIELDS(PastaGameResource)

protected:
    const char* ManagerName() const override { return "PastaBaseGameManager"; }
};

/// A topping placed on the pasta.
class PastaGameTopping : public KitchenTopping {
public:
    CONTENT_FIELDS(PastaGameTopping)
};

}
