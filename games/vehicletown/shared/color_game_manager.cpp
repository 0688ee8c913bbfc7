/*
 * Runs the colouring page from opening to saving. With a ColorScene, a routine waits for the
 * vehicle's data, builds the page, takes up the paint tool and then wires the buttons; without
 * one, a plain canvas is set up at once. The tools and colours share one brush, currentBrush,
 * which is edited and then handed to the MousePainter. The painting itself is the main texture of
 * the quad's material: LoadSaved fills it from the file, and OnDisable writes it back under a path
 * built the same way.
 */
#include "games/vehicletown/shared/color_game_manager.h"

#include "engine/render/png.h"
#include "engine/store/files.h"
#include "framework/util/html_color.h"
#include "framework/util/qb_list_data_manager.h"
#include "games/vehicletown/shared/color_game_btn.h"
#include "games/vehicletown/shared/color_scene.h"

namespace Quorbel::VehicleTown {
namespace {

using Painter::ColorBlendType;

constexpr const char* SPRAY_DEFAULT = "eb1212";
constexpr const char* GLITTER_DEFAULT = "0";
constexpr const char* PAINT_DEFAULT = "";

// Searches hidden objects too and takes the first of several with the same name. It throws where
// nothing matches, so callers use the result without a null test.
Ref<SceneObject> Named(std::string_view name) {
    const List<Ref<SceneObject>> found =
        Scenes::FindAllWhere([&](const SceneObject& object) { return object.name == name; }, Hidden::Include);
    if (found.Empty())
        throw Error(Format("there is no \"{}\" on the colouring page", name));
    return found[0];
}

// Takes the code without its "#", so "eb1212" is parsed as "#eb1212". The empty paint code is no
// colour, and SelectPaint branches off before it would get here.
Color HtmlColor(const std::string& code) {
    const std::optional<Color> color = ParseHtmlColor("#" + code);
    if (!color)
        throw Error(Format("\"{}\" is no colour", code));
    return *color;
}

/// What a name from the content may put into a file name.
std::string FileNamePart(std::string_view name) {
    std::string kept;
    // The cast matters: std::isalnum is undefined for negative values, which a plain char may hold
    // for a byte outside ASCII. As an example, "bus 1/red" is kept as "bus1red".
    for (const char letter : name)
        if (std::isalnum(static_cast<unsigned char>(letter)) || letter == '_' || letter == '-')
            kept += letter;
    return kept;
}

}

void ColorGameManager::OnCreate() {
    // A second manager stops here and leaves the first one registered. Its colorGame stays false,
    // so it saves nothing either.
    if (*Instance)
        return;
    if (*ColorScene::Instance) {
        colorGame = true;
        camera = Camera::Main();
        mousePainter = camera->Get<MousePainter>();
        Instance = this;
        // The vehicle is known once the data has come, which is later than this.
        StartRoutine(SetUpWhenLoaded());
    } else {
        colorGame = false;
        activeColorIdx = 0;
        const Ref<SceneObject> cameraObject = Named("Main CameraColor");
        camera = cameraObject->Get<Camera>();
        mousePainter = cameraObject->Get<MousePainter>();
        SetUpPlainCanvas();
    }
}

Routine ColorGameManager::SetUpWhenLoaded() {
    while (!ColorScene::Instance->IsLoaded())
        co_await NextFrame();
    // Valid only once the data has come. SetUpPage looks up both the line picture and the coloured
    // picture with it, so it has to be copied first, and both lists need an entry at that index.
    activeColorIdx = ColorScene::Instance->carIndex;
    SetUpPage();
    co_await NextFrame();
    SetPaintMode(2);
    SelectPaint(PAINT_DEFAULT);
    // Wired last, so that no click added here can change a tool before the page and its brush
    // exist.
    WireButtons();
}

void ColorGameManager::SetUpPage() {
    quad = Named("Quad");
    quadMaterial = quad->Get<MeshRenderer>()->OwnMaterial();
    canvasUIObj = Named("Canvas_UI");
    panelObj = Named("Panel");
    panelObj->SetActive(false);
    lineImg = Named("lineImg")->Get<Image>();
    lineImg->sprite = targetLineTextures[activeColorIdx];
    // The order is that of SetPaintMode's numbers, 0 spray, 1 glitter and 2 paint, and the two
    // have to change together.
    scrollviews = {Named("Scroll ViewSpray"), Named("Scroll ViewGlitter"), Named("Scroll ViewPaint")};
    for (const Ref<SceneObject>& list : scrollviews)
        list->SetActive(false);
    texture = targetTextures[activeColorIdx];
    // Decoded while the page opens, or the first stroke of the vehicle's own colours and of a glitter would each hold
    // a frame up. The blank page that a wipe brings back is known by its colour from the canvas's set-up.
    texture->Pixels();
    for (const Ref<Texture>& glitter : glitterTextures)
        glitter->Pixels();
    SprayBtn = Named("SprayBtn")->Get<Button>();
    GlitterBtn = Named("GlitterBtn")->Get<Button>();
    PaintBtn = Named("PaintBtn")->Get<Button>();
    ResetBtn = Named("Reset")->Get<Button>();
    ToggleBtn = Named("ToggleBtn")->Get<Button>();
    toggleObj = Named("toggle");
    // The place to which DoToggleBtn returns the button when the panel is unfolded again.
    toggleOldPos = Vec3(UiRect::Of(ToggleBtn->Owner())->AnchoredPosition(), 0);
    // Needs quadMaterial for the page's size, and texture and activeColorIdx for the file's name,
    // so it has to follow the lines that set them.
    LoadResource();
    colorState = ColorState::Spray;
    brushDefaultScale = 0.03f;
    currentBrush = Painter::Brush(brushTexture, brushDefaultScale, Color::WHITE, ColorBlendType::UsePattern);
    HandBrush();
    resWidth = Screen::Width();
    resHeight = Screen::Height();
}

void ColorGameManager::SetUpPlainCanvas() {
    inkCanvas = Scenes::FindComponent<Painter::InkCanvas>();
    inkCanvas->InkInitialize();
    colorState = ColorState::Paint;
    brushDefaultScale = 0.25f;
    currentBrush = Painter::Brush(brushTexture, brushDefaultScale, Color::WHITE, ColorBlendType::UsePattern);
    currentBrush.SetPatternTexture(texture);
    HandBrush();
    resWidth = Screen::Width();
    resHeight = Screen::Height();
}

void ColorGameManager::WireButtons() {
    ToggleBtn->onClick.Add(this, [this] { DoToggleBtn(); });
    SprayBtn->onClick.Add(this, [this] { SetPaintMode(0); });
    GlitterBtn->onClick.Add(this, [this] { SetPaintMode(1); });
    PaintBtn->onClick.Add(this, [this] { SetPaintMode(2); });
    ResetBtn->onClick.Add(this, [this] { Reset(); });
}

std::string ColorGameManager::SavePath() const {
    // For a picture named "bus_a" and vehicle 3 the name ends in "data_bus_a_3", and without a
    // picture in "data__3". The index keeps two vehicles apart when their names come out equal
    // once other characters are dropped.
    return QBListDataManager::GetLocalSavePath() + "data_" + FileNamePart(texture ? texture->name : "") + "_" +
           std::to_string(activeColorIdx);
}

void ColorGameManager::LoadResource() {
    savePath = SavePath();
    StartRoutine(LoadSaved());
}

Routine ColorGameManager::LoadSaved() {
    // A file that can't be read, is no picture or not one of the page's size counts as none: the page starts afresh.
    std::optional<Bitmap> saved;
    if (const std::optional<std::string> bytes = Files::Read(savePath)) {
        std::optional<Bitmap> picture = DecodeImage(Blob(*bytes));
        const Ref<Texture> page = quadMaterial->MainTexture();
        if (!picture) {
            Log::Warning("The saved picture {} is not one, and the page starts white", savePath);
        } else if (page && (picture->width != page->width || picture->height != page->height)) {
            Log::Warning("The saved picture {} is {}x{}, not of the page's size, and the page starts white", savePath,
                         picture->width, picture->height);
        } else {
            saved = std::move(picture);
            // Puts the decoding and the canvas's set-up into different frames.
            co_await NextFrame();
        }
    }
    // The canvas is set up on the blank page, which a wipe brings back, and the saved picture goes into the painting
    // itself: it is held once, and the blank page as its colour alone.
    inkCanvas = quad->Get<Painter::InkCanvas>();
    inkCanvas->InkInitialize();
    if (saved) {
        // Fetched after InkInitialize, not reused from the size check: what the material showed
        // then is the blank page, and the saved pixels must not end up in that.
        renderTargetTexture = quadMaterial->MainTexture();
        renderTargetTexture->SetPixels(std::move(*saved));
    }
}

void ColorGameManager::SetPaintMode(int idx) {
    for (const Ref<SceneObject>& list : scrollviews)
        list->SetActive(false);
    // Any other number, such as 3, leaves all the lists hidden and the tool, brush and sound as
    // they were.
    if (idx >= 0 && idx < scrollviews.Count())
        scrollviews[idx]->SetActive(true);
    switch (idx) {
    case 0:
        colorState = ColorState::Spray;
        // The code outlives the page because it is kept for the run, so a tool comes back with its
        // last colour. The default serves until a button of that tool has been clicked.
        SelectSpray(ColorGameBtn::curColorCodeSpray.Get().value_or(SPRAY_DEFAULT));
        mousePainter->SetDrawCoroutine(0);
        ColorScene::Instance->curColorClip = ColorScene::Instance->sprayClip;
        break;
    case 1:
        colorState = ColorState::Glitter;
        SelectGlitter(ColorGameBtn::curColorCodeGlitter.Get().value_or(GLITTER_DEFAULT));
        mousePainter->SetDrawCoroutine(1);
        ColorScene::Instance->curColorClip = ColorScene::Instance->glitterClip;
        break;
    case 2:
        colorState = ColorState::Paint;
        SelectPaint(ColorGameBtn::curColorCodePaint.Get().value_or(PAINT_DEFAULT));
        mousePainter->SetDrawCoroutine(2);
        ColorScene::Instance->curColorClip = ColorScene::Instance->paintClip;
        break;
    default:
        break;
    }
}

void ColorGameManager::SelectSpray(const std::string& code) {
    currentBrush.SetBrushTexture(sprayTexture);
    currentBrush.SetScale(0.035f);
    currentBrush.SetColor(HtmlColor(code));
    currentBrush.SetColorBlending(ColorBlendType::UseColor);
    HandBrush();
}

void ColorGameManager::SelectGlitter(const std::string& code) {
    currentBrush.SetBrushTexture(brushTexture);
    currentBrush.SetScale(0.04f);
    currentBrush.SetColorBlending(ColorBlendType::UsePattern);
    // The code is a decimal index into the list: "3" takes glitterTextures[3]. std::stoi throws on
    // text with no leading number, so the empty code that paint accepts can't be used here.
    currentBrush.SetPatternTexture(glitterTextures[std::stoi(code)]);
    HandBrush();
}

void ColorGameManager::SelectPaint(const std::string& code) {
    if (code.empty()) {
        brushDefaultScale = 0.04f;
        currentBrush.SetBrushTexture(brushTexture);
        currentBrush.SetScale(brushDefaultScale);
        currentBrush.SetColor(Color::WHITE);
        currentBrush.SetColorBlending(ColorBlendType::UsePattern);
        // Set again each time, since SelectGlitter may have left a glitter as the pattern of this
        // same brush.
        currentBrush.SetPatternTexture(texture);
    } else {
        currentBrush.SetScale(0.03f);
        currentBrush.SetColor(HtmlColor(code));
        currentBrush.SetColorBlending(ColorBlendType::UseColor);
    }
    HandBrush();
}

void ColorGameManager::HandBrush() {
    // Without a painter the choice still stays in currentBrush.
    if (mousePainter)
        mousePainter->brush = currentBrush;
}

void ColorGameManager::Play(const Ref<SoundClip>& clip) const {
    QBSoundManager::Instance()->PlaySound(clip);
}

void ColorGameManager::DoToggleBtn() {
    Play(ColorScene::Instance->buttonClip);
    // The exchange flips the state and returns the old one. It starts as true, so the first press
    // hides the panel, shows the "off" picture and moves the button to height 0, and the second
    // press undoes all three.
    const bool wasShown = std::exchange(toggleState, !toggleState);
    const Ref<UiRect> button = UiRect::Of(ToggleBtn->Owner());
    toggleObj->SetActive(!wasShown);
    ToggleBtn->Get<Image>()->sprite = wasShown ? ToggleOffSprite : ToggleOnSprite;
    button->SetAnchoredPosition(wasShown ? Vec2(button->LocalPosition().x, 0) : Vec2(toggleOldPos));
}

void ColorGameManager::Reset() {
    Play(ColorScene::Instance->eraseAllClip);
    inkCanvas->ExternalSetTexture(ColorScene::Instance->whiteTexture);
    // Goes to each canvas the search finds, not to the page's inkCanvas alone.
    for (const Ref<Painter::InkCanvas>& canvas : Scenes::FindComponents<Painter::InkCanvas>())
        canvas->ResetPaint();
}

void ColorGameManager::Capture() {
    canvasUIObj->SetActive(false);
    // The camera takes the page without the buttons. The picture would be kept nowhere, so it is not read back or
    // encoded: that would cost a frame a good part of a second on a slow machine, for nothing.
    const Ref<RenderTexture> shot = RenderTexture::Create(resWidth, resHeight);
    camera->targetTexture = shot;
    camera->Render();
    panelObj->SetActive(true);
    shot->Release();
    StartRoutine(EndCapture());
}

Routine ColorGameManager::EndCapture() {
    Play(ColorScene::Instance->cameraClip);
    co_await NextFrame();
    canvasUIObj->SetActive(true);
    camera->targetTexture = nullptr;
    const Ref<Image> flash = panelObj->Get<Image>();
    flash->color = Color::WHITE;
    // Fading by the time passed makes the length independent of the frame rate: from 1 down to 0.1
    // takes about 0.9 seconds.
    while (flash->color.a > 0.1f) {
        flash->color.a -= Time::Delta();
        co_await NextFrame();
    }
    // The half-clear black is what the panel shows at the start of the next Capture, for the frame
    // before this routine turns it white.
    flash->color = {0, 0, 0, 0.5f};
    panelObj->SetActive(false);
}

void ColorGameManager::DoBackBtn() {
    Play(ColorScene::Instance->buttonClip);
    Scenes::Load("SubColorScene");
}

void ColorGameManager::OnDisable() {
    // Only the registered manager of a colouring page writes the file; a plain canvas never
    // registers.
    if (colorGame && Instance.Get() == static_cast<const Object*>(this))
        SaveRenderTexture();
}

void ColorGameManager::SaveRenderTexture() {
    // The material is still unset when the page closes before the vehicle's data has come, and
    // then there is no painting to save.
    if (!colorGame || !quadMaterial)
        return;
    Files::MakeFolder(QBListDataManager::GetLocalSavePath());
    savePath = SavePath();
    const Ref<Texture> painting = quadMaterial->MainTexture();
    Log::Info("{} ----- {}", painting->width, painting->height);
    const Blob png = painting->EncodePng();
    // An encoding that yields nothing leaves the earlier file untouched.
    if (png.Size() == 0)
        return;
    // Written beside the old picture and moved over it, so that a kill leaves one or the other.
    if (!Files::Write(savePath, png.Text()))
        Log::Error("The picture {} could not be saved", savePath);
    // Has to follow EncodePng, which still reads the painting.
    if (inkCanvas)
        inkCanvas->ExternalRelaseRenderTexture();
}

}
