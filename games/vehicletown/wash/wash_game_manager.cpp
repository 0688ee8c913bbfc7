/*
 * Runs the car wash from the dirty vehicle to its spoken name. GameSetting finds the scene's
 * objects and must come first, since the later steps use what it stores. From then on contacts
 * drive the game: each Bubble counts its touches by soap and sponge, and all bubbles share static
 * counts. When enough are raised, a bubble calls DeactivateDirty, which fades the mud and swaps
 * soap for sponge; when none is left, a bubble calls GameEnd, which shows and speaks the name.
 * Both calls may come repeatedly, and flags let only the first through.
 */
#include "games/vehicletown/wash/wash_game_manager.h"

#include "engine/device/device.h"
#include "framework/sound/qb_sound_manager.h"
#include "framework/util/qb_resource_loader.h"
#include "games/vehicletown/shared/motor_vale_game_data.h"
#include "games/vehicletown/wash/motorvale_wash_game_manager.h"

namespace Quorbel::VehicleTown {
namespace {

// Cut from the vehicle object's name to get its key: "firetruck_game_wash" becomes "firetruck".
constexpr std::string_view CAR_SUFFIX = "_game_wash";
constexpr Vec3 TOOL_START{3, 6, 0};
constexpr float DIRT_FADE_PER_SECOND = 10;
// The fade stops here and the mud is destroyed, so the last fifth of its opacity goes in one step.
constexpr float DIRT_GONE_ALPHA = 0.2f;
/// Of all the bubbles, the share that the soap must raise one by one.
constexpr float RAISED_SHARE = 0.7f;

// Puts the shared touch position on the plane z = 0, where soap, sponge and tap effect are placed.
Vec3 Finger() {
    const Vec2 at = *QBBaseFramework::curTouchPos;
    return {at.x, at.y, 0};
}

void SetAlpha(const Ref<SpriteRenderer>& sprite, float alpha) {
    Color color = sprite->color;
    color.a = alpha;
    sprite->color = color;
}

/// A name in English, Chinese, Japanese, Korean, Portuguese, Russian and Spanish.
struct Names {
    // The tables at the end of the file fill these by position. All are plain strings, so a
    // swapped pair would compile and show the wrong language.
    const char* en;
    const char* zh;
    const char* ja;
    const char* ko;
    const char* pt;
    const char* ru;
    const char* es;
};

// Reads the device's language on each call and overwrites the slot, then returns a reference into
// it. Every name has a slot of its own, so fetching one name leaves the others intact. Languages
// without a case get English.
const std::string& Pick(PerRun<std::string>& slot, const Names& names) {
    switch (Device::SystemLanguage()) {
    case Language::Chinese:
    case Language::ChineseSimplified:
    case Language::ChineseTraditional:
        slot = names.zh;
        break;
    case Language::Japanese:
        slot = names.ja;
        break;
    case Language::Korean:
        slot = names.ko;
        break;
    case Language::Portuguese:
        slot = names.pt;
        break;
    case Language::Russian:
        slot = names.ru;
        break;
    case Language::Spanish:
        slot = names.es;
        break;
    default:
        slot = names.en;
        break;
    }
    return *slot;
}

}

// The wash.

void WashGameManager::OnStart() {
    // A later manager neither restarts the music nor takes the first one's place.
    if (*Instance)
        return;
    SoundPlayer::Instance()->PlayBGM(bgmClip, 1);
    Instance = this;
}

void WashGameManager::GameSetting(Ref<SceneObject> root) {
    // The lookup goes by child order: the background must be the root's first child and the
    // vehicle the background's first child.
    bg = root->Child(0);
    carObj = bg->Child(0);
    bg->SetActive(true);
    carObj->SetActive(true);
    carText->text = "?";

    car = Scenes::FindWithTag("car");
    car->Add<WashCarObj>();
    const Ref<BoxCollider2D> box = car->Add<BoxCollider2D>();
    box->size = {10, 6};
    // Off during the wash, so that the vehicle takes no taps; GameEndRoutine switches it on.
    box->SetEnabled(false);

    dirtyObj = Scenes::FindWithTag("dirty");
    soap = Scenes::FindWithTag("soap")->Get<Soap>();
    const Ref<SceneObject> spongeObj = Scenes::FindWithTag("sponge");
    sponge = spongeObj->Get<Sponge>();
    // The sponge is fetched first and then hidden until StopSoap brings it out.
    spongeObj->SetActive(false);

    // Needs carObj, because CarKey reads the vehicle's name from it.
    carNameClip = Dev::MotorvaleWashGameManager::Instance->GetLocalSound(CarKey());
}

// Without a vehicle the key is empty, and GetCarName then gives "Error". A name lacking the suffix
// is returned whole.
std::string WashGameManager::CarKey() const {
    std::string key = carObj ? carObj->name : std::string();
    if (const std::size_t at = key.find(CAR_SUFFIX); at != std::string::npos)
        key.erase(at, CAR_SUFFIX.size());
    return key;
}

std::string WashGameManager::GetCarName() const {
    const std::string key = CarKey();
    if (key == "firetruck")
        return WashText::FireTruck();
    if (key == "car")
        return WashText::Car();
    if (key == "policecar")
        return WashText::PoliceCar();
    if (key == "schoolbus")
        return WashText::SchoolBus();
    if (key == "bulldozer")
        return WashText::Bulldozer();
    if (key == "excavator")
        return WashText::Excavator();
    if (key == "ambulance")
        return WashText::Ambulance();
    if (key == "garbagetruck")
        return WashText::GarbageTruck();
    if (key == "helicopter")
        return WashText::Helicopter();
    if (key == "mailtruck")
        return WashText::MailTruck();
    return "Error";
}

void WashGameManager::PlaySound(const Ref<SoundClip>& clip) const {
    Util::QBSoundManager::Instance()->PlaySound(clip, 1);
}

void WashGameManager::DeactivateDirty() {
    // The exchange sets the flag and yields its old value. A second pass would start another fade
    // and double the effect's scale again.
    if (std::exchange(m_dirtyStarted, true))
        return;
    deActivateDirtyCoroutine = StartRoutine(DeActivateDirty());
    if (fx_washParticle) {
        fx_washParticle->SetPosition({0, 0, 0});
        fx_washParticle->SetLocalScale(fx_washParticle->LocalScale() * 2);
        if (const Ref<Animator> animator = fx_washParticle->Get<Animator>())
            animator->SetTrigger("tap");
    }
}

// The swap of tools comes before the fade and doesn't depend on the mud, so the sponge appears
// even if there is no mud object or it has no sprite.
Routine WashGameManager::DeActivateDirty() {
    co_await Seconds(0.5f);
    StopSoap();
    const Ref<SpriteRenderer> dirt = dirtyObj ? dirtyObj->Get<SpriteRenderer>() : Ref<SpriteRenderer>();
    while (dirt && dirt->color.a > DIRT_GONE_ALPHA) {
        // Scaled by frame time: at 60 frames a second alpha loses about 0.17 a frame, so from 1 it
        // passes 0.2 on the fifth frame.
        SetAlpha(dirt, dirt->color.a - DIRT_FADE_PER_SECOND * Time::Delta());
        co_await NextFrame();
    }
    if (dirtyObj)
        dirtyObj->Destroy();
}

// Does more than stop the soap: it also brings out the sponge, without which no bubble could be
// wiped away.
void WashGameManager::StopSoap() {
    soap->StopSoap();
    sponge->DoSponge();
}

void WashGameManager::GameEnd() {
    if (std::exchange(m_endStarted, true))
        return;
    isGameEnd = true;
    gameEndCoroutine = StartRoutine(GameEndRoutine());
}

// Timed from the last wiped bubble: rubbing ends at once, the name and effect appear after one
// second, the name is spoken after two, and the handle is cleared after five.
Routine WashGameManager::GameEndRoutine() {
    if (const Ref<SceneObject> area = Scenes::Find("TouchArea"))
        area->SetActive(false);
    co_await Seconds(1);

    PlaySound(cleanClip);
    carText->SetActive(true);
    if (const Ref<Animator> animator = car->Get<Animator>())
        animator->SetTrigger("GameEnd");
    sponge->SetActive(false);
    carText->text = GetCarName();
    car->Get<BoxCollider2D>()->SetEnabled(true);
    // The effect is chosen by the pair in the shared game data, not by CarKey.
    const bool mailTruck = *MotorValeGameData::washPair == std::pair(0, 1);
    if (const Ref<SceneObject>& effect = mailTruck ? endingParticle_mailTruck : endingParticle)
        effect->SetActive(true);
    co_await Seconds(1);

    PlaySound(carNameClip);
    co_await Seconds(3);
    gameEndCoroutine = {};
}

// The bubbles.

void Bubble::OnCreate() {
    animator = Get<Animator>();
    boxCol = Get<BoxCollider2D>();
    *bubbleMaxCnt += 1;
    // Each bubble draws its own limits, so neighbours rubbed equally don't all come out or vanish
    // together.
    soapMaxColideCnt = Random::Int(5, 13);
    spongeMaxColideCnt = Random::Int(5, 13);
    // Hidden through alpha alone: the bubble stays active and can still be touched by the soap.
    // Inactive child sprites are included, so none shows up opaque later.
    childSprites = GetAllInChildren<SpriteRenderer>(Hidden::Include);
    for (const Ref<SpriteRenderer>& sprite : childSprites)
        SetAlpha(sprite, 0);
}

void Bubble::OnStart() {
    // The share is cut to a whole number: 25 bubbles give 17.5, so 17 must be raised. The total is
    // built up in OnCreate, and each bubble's OnStart works the limit out again from it.
    applyBubbleMaxCnt = static_cast<int>(static_cast<float>(*bubbleMaxCnt) * RAISED_SHARE);
    if (boxCol)
        boxCol->size = {1, 1};
}

void Bubble::OnDestroy() {
    // These counts belong to all bubbles, so destroying a single one resets them for the rest.
    // During the wash a wiped bubble only plays "pop" and stays in the scene.
    bubbleCnt = popCnt = bubbleMaxCnt = applyBubbleMaxCnt = 0;
}

void Bubble::Raise() {
    for (const Ref<SpriteRenderer>& sprite : childSprites)
        sprite->color = Color{1, 1, 1, 1};
    if (animator)
        animator->SetTrigger("up");
    *bubbleCnt += 1;
    // From here on the bubble ignores the soap and answers the sponge, so it is raised and counted
    // once.
    upState = true;
}

void Bubble::OnOverlapBegin(Ref<Collider2D> other) {
    if (soapMaxColideCnt < 1 || *applyBubbleMaxCnt < 1 || !other)
        return;
    if (other->Tag() == "soap" && !upState)
        SoapContact();
    else if (other->Tag() == "sponge" && upState)
        SpongeContact();
}

void Bubble::SoapContact() {
    const Ref<WashGameManager> wash = *WashGameManager::Instance;
    // The bubble that reaches its limit plays its own sound; those raised together below share the
    // change sound.
    if (++soapCollideCnt >= soapMaxColideCnt) {
        if (wash)
            wash->PlaySound(wash->bubbleClip);
        Raise();
    }
    // With 25 bubbles and a limit of 17, the first 16 stop here. The seventeenth goes on, raises
    // the other 8 and leaves bubbleCnt at 25.
    if (*bubbleCnt < *applyBubbleMaxCnt)
        return;
    for (const Ref<Bubble>& bubble : Scenes::FindComponents<Bubble>())
        if (!bubble->upState)
            bubble->Raise();
    if (wash) {
        wash->PlaySound(wash->changeClip);
        wash->DeactivateDirty();
    }
}

void Bubble::SpongeContact() {
    const Ref<WashGameManager> wash = *WashGameManager::Instance;
    // Equality, not "at least": contacts after the pop still add to the counter, but must not
    // lower bubbleCnt again.
    if (++spongeCollideCnt == spongeMaxColideCnt) {
        if (wash)
            wash->PlaySound(wash->eraseClip);
        if (animator)
            animator->SetTrigger("pop");
        *bubbleCnt -= 1;
        *popCnt += 1;
    }
    // The sponge comes out only after every bubble has been raised, so zero means that all are
    // wiped, not that few were out yet. Later contacts may get here again; GameEnd ignores them.
    if (*bubbleCnt == 0 && wash)
        wash->GameEnd();
}

// The tools.

void Soap::OnCreate() {
    SetLocalPosition(TOOL_START);
}

void Soap::StopSoap() {
    StopAllRoutines();
    SetActive(false);
}

void Sponge::OnCreate() {
    SetLocalPosition(TOOL_START);
}

void Sponge::DoSponge() {
    SetActive(true);
    StartRoutine(Follow());
}

// Runs each frame by itself, so the sponge needs no touch event to move; the touch area moves only
// the soap.
Routine Sponge::Follow() {
    while (true) {
        SetPosition(Finger());
        co_await NextFrame();
    }
}

void WashTouchArea::OnStart() {
    soap = Scenes::FindWithTag("soap");
}

void WashTouchArea::TouchMovedEvent() {
    if (soap)
        soap->SetPosition(Finger());
}

void WashCarObj::OnCreate() {
    fx_bubble = QBResourceLoader::Load<SceneObject>("_common/prefabs/fx_02");
}

void WashCarObj::TouchBegenEvent() {
    // Each tap makes a copy that is destroyed after one second; the loaded prefab is kept for the
    // next tap.
    if (fx_bubble)
        fx_bubble->CopyAt(Finger())->Destroy(1);
}

// The names.

const std::string& WashText::SchoolBus() {
    return Pick(schoolbus, {"School Bus", "公共汽车", "スクールバス", "버스", "Ônibus", "Автобус", "Bus escolar"});
}
const std::string& WashText::FireTruck() {
    return Pick(firetruck, {"Fire Truck", "消防车", "消防車", "소방차", "Caminhão de Bombeiros", "Пожарная Машина",
                            "Camión de Bomberos"});
}
const std::string& WashText::PoliceCar() {
    return Pick(policecar,
                {"Police Car", "警车", "パトカー", "경찰차", "Carro de Polícia", "Полицейская Машина", "Patrulla"});
}
const std::string& WashText::Bulldozer() {
    return Pick(bulldozer, {"Bulldozer", "推土机", "ブルドーザー", "불도저", "Bulldozer", "Бульдозер", "Buldócer"});
}
const std::string& WashText::Excavator() {
    return Pick(excavator,
                {"Excavator", "挖掘机", "ショベルカー", "포클레인", "Escavadora", "Экскаватор", "Excavadora"});
}
const std::string& WashText::GarbageTruck() {
    return Pick(garbagetruck,
                {"Garbage Truck", "垃圾车", "清掃車", "청소차", "Caminhão de Lixo", "Мусоровоз", "Camión de Basura"});
}
const std::string& WashText::Car() {
    return Pick(car, {"Car", "小汽车", "自動車", "승용차", "Carro", "Машина", "Auto"});
}
const std::string& WashText::Helicopter() {
    return Pick(helicopter,
                {"Helicopter", "直升机", "ヘリコプター", "헬리콥터", "Helicóptero", "Вертолёт", "Helicóptero"});
}
const std::string& WashText::Ambulance() {
    return Pick(ambulance, {"Ambulance", "救护车", "きゅうきゅうしゃ", "구급차", "Ambulância", "Скорая", "Ambulancia"});
}
const std::string& WashText::MailTruck() {
    return Pick(mailtruck, {"Mail Truck", "邮政车", "たくはいしゃ", "택배차", "Caminhão de Entrega", "Почтовая Машина",
                            "Camión de Correo"});
}

}
