/*
 * Moves the targets and arrows of the shooting game and judges the hits. The spawner copies a
 * target, gives it its data and letter, and the target drifts left until it is hit or passes the
 * edge. A touch asks GameShootArrow for an arrow, which flies to that target and calls its
 * HitTarget. The shared state, such as the wanted letter and the end of spawning, stays in
 * GameShootArrow, reached through Game().
 */
#include "games/words_and_toys/arrow/game_shoot_arrow.h"

namespace Quorbel::Archery {
namespace {

constexpr int TARGET_KINDS = 3;
constexpr float FLIGHT_SECONDS = 0.5f;

Ref<GameShootArrow> Game() {
    return GameShootArrow::Instance();
}

/// "ant" of "word_ant" and of "word_ant_2".
std::string SoundKeyOf(const std::string& pictureName) {
    // For "word_ant_2" start is 5 and the next underscore is at 8, giving three letters. For
    // "word_ant" no second one is found, and the huge length is cut at the string's end. A name
    // without underscores comes back whole.
    const std::size_t start = pictureName.find('_') + 1;
    return pictureName.substr(start, pictureName.find('_', start) - start);
}

}

Routine Arrow_Spawner::CorSpawnTarget() {
    while (!Game()->SpawnEnd()) {
        co_await Seconds(spawnGap);
        // Time may run out during the wait; without this second look one more target would set
        // off.
        if (Game()->SpawnEnd())
            break;
        const Ref<Arrow_TargetController> kind = Game()->ListTargetPrefab()[Random::Int(0, TARGET_KINDS)];
        const auto target =
            kind->Owner()->CopyAt({Position().x, kind->Position().y, 200})->Get<Arrow_TargetController>();
        // The data must come before the letter, since SetTarget takes its pictures from it.
        target->SetTargetData(Game()->TargetData());
        target->SetTarget(NextLetter());
    }
}

int Arrow_Spawner::NextLetter() {
    // Every third target must carry the wanted letter; the two between have about a 20% chance, so
    // it comes up in roughly 47 of 100. A lucky draw doesn't reset the counter.
    if (++spawnCnt >= 3) {
        spawnCnt = 0;
        return Game()->TargetIndex();
    }
    return Random::Float() * 100 <= 20 ? Game()->TargetIndex() : Random::Pick(Game()->ListPossible());
}

void Arrow_TargetController::OnCreate() {
    m_animator = Get<Animator>();
    targetAlphabetImage = Child(0)->Child(0)->Get<SpriteRenderer>();
    Get<TouchReciever>()->SetOnTouchBegin([this](Touch) { OnTouched(); });
}

void Arrow_TargetController::SetTarget(int letter) {
    // Word pictures keep their letter's index too, so HitTarget compares all kinds alike.
    targetIdx = letter;
    if (targetType == TargetType::NORMAL) {
        targetAlphabetImage->sprite = targetData->ListTargetNormalImage()[letter];
        return;
    }
    const auto& words =
        targetType == TargetType::LOW ? targetData->ListTargetLowImage() : targetData->ListTargetHighImage();
    targetAlphabetImage->sprite = Random::Pick(words[letter].listWord);
}

void Arrow_TargetController::OnFrame() {
    if (!targetData || targetIdx == -1)
        return;
    SetPosition(Position() - Vec3::RIGHT * (Time::Delta() * targetData->TargetSpeed()));
    // Missed targets have to go, because the game's timer waits until none is left.
    if (Position().x <= LEFT_POS_X)
        Owner()->Destroy();
}

void Arrow_TargetController::OnTouched() {
    // Switched off first, so that a target draws only one arrow. The routine runs on the game, as
    // the target may be gone before the shot.
    Get<BoxCollider2D>()->SetEnabled(false);
    Game()->StartRoutine(Game()->ShootArrow(this));
}

void Arrow_TargetController::HitTarget() {
    const Ref<GameShootArrow> game = Game();
    // A copy named "X(Clone)" plays "X_correct" or "X_wrong", so the animator's states must be
    // named after the prefab.
    const std::string kind = Name().substr(0, Name().find("(Clone)"));
    if (targetIdx == game->TargetIndex()) {
        game->HitTarget();
        m_animator->Play(kind + "_correct");
        game->PlayEffect(ArrowSoundNames::CORRECT);
        const std::string spoken = ArrowSoundNames::GetTargetSFX(SoundKeyOf(targetAlphabetImage->sprite->name));
        GameShootArrow::PlayLoud(game->SoundData()->GetSFXClip(spoken));
        Owner()->Destroy(0.5f);
    } else {
        // A wrong target isn't destroyed here: it drifts on to the edge and can't be touched
        // again.
        m_animator->Play(kind + "_wrong");
        game->PlayEffect(ArrowSoundNames::WRONG);
        GameShootArrow::PlayLoud(game->LocSoundData()->GetLocAudioClip(ArrowSoundNames::GetWrongVoice()));
    }
}

void Arrow_ArrowController::ShootArrow(Ref<Arrow_TargetController> target) {
    Game()->PlaySound_Shoot();
    m_flight = StartRoutine(CorFly(target));
}

Routine Arrow_ArrowController::CorFly(Ref<Arrow_TargetController> target) {
    // The target may leave the world before the arrow reaches it.
    for (float elapsed = 0; target;) {
        elapsed += Time::Delta();
        // Starts from the arrow's present position, so it covers a growing part of what remains
        // and follows a moving target. The hit comes after 0.4 seconds, whatever the distance.
        rb->MovePosition(Vec3::Lerp(Position(), target->Position(), elapsed / FLIGHT_SECONDS));
        if (elapsed >= 0.8f * FLIGHT_SECONDS) {
            target->HitTarget();
            break;
        }
        co_await NextFrame();
    }
    // Hiding it, after a hit or a lost target, returns it to the game's pool.
    SetActive(false);
}

// What happens depends on the game's current step, so the same event serves different clips.
void Arrow_AnimObjController::SetNextStep() {
    Game()->SetNextStep();
}
void Arrow_AnimObjController::PlaySound_Out() {
    Game()->PlaySound_Out();
}
void Arrow_AnimObjController::PlaySound_Countdown() {
    Game()->PlaySound_Countdown();
}
void Arrow_AnimObjController::PlaySound_Countdown_Out() {
    Game()->PlaySound_Countdown_Out();
}
void Arrow_AnimObjController::PlaySound_Shoot() {
    Game()->PlaySound_Shoot();
}

}
