/*
 * Runs a colouring page where a finger paints on a quad through an InkCanvas and the result can be
 * saved with its lines. The tool and item buttons do nothing but change currentBrush, and Draw
 * stamps that brush along each drag. InitGame prepares the textures, OnGameIntro sets up the
 * canvas before it builds and binds the buttons, and OnGameLoop attaches the touch handlers. The
 * lines are held apart from the painting until Capture merges the two.
 */
#include "games/tracing/coloring_book/game_coloring.h"

#include "games/tracing/coloring_book/texture_saver.h"
#include "games/tracing/painter/texture_utils.h"

namespace Quorbel::ColoringBook {

using namespace Painter;

Task<> GameColoring::SetAddressableBundle() {
    const DataKey pictureKey = DataKey::ByIndex().LoggedAs("[Debug] dataKey : ");
    auto common = LoadDataAsset<ColoringCommonData>(DataKey::Fixed("coloring_common").Unlogged());
    auto picture = LoadDataAsset<ColoringData>(pictureKey);
    m_commonData = co_await common;
    m_data = co_await picture;
}

void GameColoring::InitGame() {
    imageQuad->SetActive(false);
    screenshot->SetActive(false);
    m_glitterTextures = m_commonData->GetGlitterList();
    m_patternTextures = m_commonData->GetPatternList();
    // The blank page goes in here, ahead of the canvas setup in OnGameIntro.
    imageQuad->OwnMaterial()->SetMainTexture(m_commonData->GetWhiteBoard());
    imageQuad->OwnMaterial()->SetTexture("_AlphaMap", m_commonData->GetAlphaMask());
    m_linedTexture = m_data->GetLinedTex();
    m_coloredTexture = m_data->GetColoredTex();
    // Decoded now, or the first stroke would stutter, and the first picture taken. Lines of one colour are kept as
    // their alpha alone, since the camera only lays them over the painting.
    if (m_coloredTexture)
        m_coloredTexture->Pixels();
    if (m_linedTexture) {
        m_lineCoverage = Coverage::Of(RenderTexture::CopyOf(*m_linedTexture)->Pixels());
        // No coverage means that the lines can't be kept as alpha alone. Capture then merges the
        // whole texture, so its pixels are decoded here instead.
        if (!m_lineCoverage)
            m_linedTexture->Pixels();
    }
}

Routine GameColoring::OnGameIntro() {
    ShowPicture();
    m_inkCanvas = imageQuad->Get<InkCanvas>();
    m_inkCanvas->Initalize();
    if (const Ref<Texture> painting = imageQuad->OwnMaterial()->MainTexture())
        TextureSaver::MakeRoomFor(painting->width, painting->height);
    imageQuad->OwnMaterial()->SetTexture("_CoverTex", m_linedTexture);
    currentBrush = Brush(brushTexture, brushDefaultScale, Color::WHITE);

    // Sized first, because MakeItemButtons counts and adds within its own panel's list.
    m_itemButtons.Resize(toolContents.Count());
    for (int panel = 0; panel < toolContents.Count(); ++panel)
        MakeItemButtons(panel);
    BindButtons();
    // Needs the item buttons and the bindings above: the click runs SelectTool, which clicks the
    // first item in turn, so the brush has a colour or pattern before the first stroke.
    toolButtons[0]->onClick.Invoke();
    co_await Seconds(0.5f);
}

Routine GameColoring::OnGameLoop() {
    m_isStarted = true;
    touchArea
        ->SetOnTouchBegin([this](Touch) {
            // A second finger is the start of a zoom, not of a stroke, so it doesn't hide the
            // tools.
            if (Input::TouchCount() == 1)
                ShowTools(false);
        })
        ->SetOnTouchDrag([this](Touch touch) { Draw(touch); })
        ->SetOnTouchEnd([this](Touch) { ShowTools(true); });

    while (IsActive()) {
        // Draw paints nothing while two fingers are down, so the stroke is treated as ended and
        // the tools come back.
        if (Input::TouchCount() > 1)
            touchArea->onTouchEnd.Invoke(Input::GetTouch(0));
        // Dividing by the zoom keeps the stroke equally wide on the screen: at a scale of 2 the
        // brush is half its default size. During the pinch itself the size is left alone.
        if (!*PinchZoomRect::isZooming)
            currentBrush.SetScale(brushDefaultScale / imageQuad->Parent()->LocalScale().x);
        co_await NextFrame();
    }
}

Routine GameColoring::OnGameOutro() {
    co_await Seconds(3);
}

Routine GameColoring::OnGameEnding() {
    co_await Seconds(3);
    ShowEnding(true);
}

void GameColoring::ShowPicture() {
    imageQuad->SetActive(true);
    imageQuad->SetLocalScale(0);
    const Vec2 room = imageQuad->Parent()->Get<UiRect>()->Size();
    const bool veryWide = Screen::Width() / Screen::Height() > 1;
    // Both cases give 16:9, one from the height and one from the width: a room 900 high gives 1600
    // by 900, a room 1200 wide gives 1200 by 675.
    const Vec2 size = veryWide ? Vec2(room.y * 16 / 9, room.y) : Vec2(room.x, room.x * 9 / 16);
    Tween::Scale(imageQuad, Vec3(size, 1), 0.5f).Eased(Ease::OutBack);
}

/// Each image moves into an empty copy of itself: the panel lays that out, and the image is free to rise.
void GameColoring::MakeItemButtons(int panel) {
    toolContents[panel]->SetActive(false);
    // The panel has just been switched off, so hidden images have to be included. The list is
    // taken once, before the loop adds copies to the panel.
    for (const Ref<Image>& image : toolContents[panel]->GetAllInChildren<Image>(Hidden::Include)) {
        const Ref<SceneObject> object = image->Owner(), holder = object->Copy(object->Parent());
        object->SetParent(holder, Keep::LocalPose);
        object->SetLocalPosition({});
        // Without this the holder would draw the same image a second time behind the real one.
        holder->Get<Image>()->DestroyComponentNow();

        const Ref<Button> button = object->Add<Button>();
        // SelectItem makes the chosen button non-interactable, and these settings keep its picture
        // from being tinted or shrunk for it.
        button->pressedTint = button->lockedTint = Color::WHITE;
        button->pressedScale = 1;
        // The index is the count before this button is added, so the first image gets 0.
        button->onClick.Add([this, panel, item = m_itemButtons[panel].Count()] { SelectItem(panel, item); });
        m_itemButtons[panel].Add(button);
    }
}

void GameColoring::BindButtons() {
    for (int tool = 0; tool < toolButtons.Count(); ++tool)
        toolButtons[tool]->onClick.Add([this, tool] { SelectTool(tool); });
    clearButton->onClick.Add([this] { m_inkCanvas->ResetPaint(); });
    captureButton->onClick.Add([this] { Capture(); });
    // Button 0 folds the bottom bar away and brings up button 1, which unfolds the bar and hides
    // itself.
    for (const bool folded : {true, false}) {
        foldButton[folded ? 0 : 1]->onClick.Add([this, folded] {
            foldButton[1]->SetActive(folded);
            bottomUI->SetActive(!folded);
        });
    }
}

void GameColoring::SelectTool(int tool) {
    for (const Ref<Button>& button : toolButtons)
        button->interactable = button != toolButtons[tool];
    for (const Ref<SceneObject>& panel : toolContents)
        panel->SetActive(false);
    // The eraser is white paint and has no panel, so it must return before toolContents is
    // indexed.
    if (ToolType(tool) == ToolType::eraser)
        return UseColor(Color::WHITE);

    const Ref<SceneObject> panel = toolContents[tool];
    panel->SetActive(true);
    panel->SetLocalPosition({});
    scrollRect->content = panel->Get<UiRect>();
    // The outer child is the holder and the inner one the image with its button, as
    // MakeItemButtons nested them. Changing tools therefore goes back to the first item.
    panel->Child(0)->Child(0)->Get<Button>()->onClick.Invoke();
}

void GameColoring::SelectItem(int panel, int item) {
    for (const Ref<Button>& button : m_itemButtons[panel]) {
        const bool chosen = button == m_itemButtons[panel][item];
        button->interactable = !chosen;
        button->SetLocalPosition({0, chosen ? 50 : 0, 0});
    }
    switch (ToolType(panel)) {
    case ToolType::crayon:
        // The first crayon paints with the finished picture itself. The others are shifted by one,
        // so item 3 uses brushColors[2].
        return item == 0 ? UsePattern(m_coloredTexture) : UseColor(brushColors[item - 1]);
    case ToolType::glitter:
        return UsePattern(m_glitterTextures[item]);
    case ToolType::pattern:
        return UsePattern(m_patternTextures[item]);
    case ToolType::eraser:
        return;
    }
}

void GameColoring::UseColor(Color color) {
    currentBrush.SetColorBlending(ColorBlendType::UseColor);
    currentBrush.SetColor(color);
}

void GameColoring::UsePattern(const Ref<Texture>& pattern) {
    currentBrush.SetColorBlending(ColorBlendType::UsePattern);
    currentBrush.SetPatternTexture(pattern);
}

void GameColoring::ShowTools(bool shown) {
    for (const Ref<SceneObject>& object : hideOnTouch)
        object->SetActive(shown);
}

void GameColoring::Draw(const Touch& touch) {
    if (Input::TouchCount() > 1)
        return;
    // The drag is measured in hundredths of the viewport, with drawLerpDistance as the greatest
    // gap between stamps. For a drag of 0.25 and a gap of 5 that makes 5 steps, hence 6 stamps
    // with both ends included.
    const float distance = Vec2(Camera::Main()->ScreenToViewport(touch.delta)).Length();
    const int steps = Math::CeilToInt(distance * 100 / drawLerpDistance);
    // A finger at rest gives 0 steps and has to leave here, before the division by steps.
    if (steps < 2)
        return PaintAt(touch.position);
    for (int step = 0; step <= steps; ++step)
        PaintAt(Vec2::Lerp(touch.position - touch.delta, touch.position, float(step) / float(steps)));
}

void GameColoring::PaintAt(Vec2 screenPoint) {
    // All hits are gone through, so a collider without a canvas in front of the quad doesn't stop
    // the paint.
    for (const Hit3D& hit : Physics3D::RaycastAll(Camera::Main()->ScreenRay(screenPoint)))
        if (const Ref<InkCanvas> canvas = hit.collider->Get<InkCanvas>())
            canvas->Paint(currentBrush, hit);
}

void GameColoring::Capture() {
    const Ref<RenderTexture> painting = imageQuad->OwnMaterial()->MainTexture().As<RenderTexture>();
    // The lines have to be merged before the save starts, or the saved picture would lack them.
    if (m_lineCoverage)
        TextureUtils::MergeTexture(painting, *m_lineCoverage);
    else
        TextureUtils::MergeTexture(painting, m_linedTexture);
    StartRoutine(TextureSaver::SaveRenderTexture(painting, "Image-", [this] { Flash(); }));
}

void GameColoring::Flash() {
    // A flash may still be running from the last capture, and its completion would hide the
    // overlay in the middle of the new one.
    Tween::CancelOn(screenshot);
    screenshot->SetActive(true);
    Tween::Tint(screenshot, Color::WHITE, 0.1f).PingPong(1).OnComplete([this] { screenshot->SetActive(false); });
}

}
