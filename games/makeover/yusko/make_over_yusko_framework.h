#pragma once

#include "games/makeover/yusko/yusko_parts.h"

namespace Quorbel::Dev_makeoverYusko {

/// The stage engine of the Yusko makeover: the makeovers' one engine, with Yusko's ways. Each stage is a fresh copy
/// of the data asset's stage of that number, gone when the stage ends, and a character of the same number comes
/// whenever none is on stage. The check button is the scene's "btn_check", the stage pause takes no time, the ending
/// leaves the check button be and the game shows the ending screen itself.
class MakeOverYuskoFramework : public Dev::MakeoverStageEngine {
public:
    static constexpr float IDLE_PROMPT = 5;

    Ref<MakeOverYuskoData> m_makeOverYuskoData;
    CONTENT_FIELDS(MakeOverYuskoFramework)
    CONTENT_METHODS(MakeOverYuskoFramework, OnPageButton)

    MakeOverYuskoFramework();

    MakeoverStage CurrentMakeoverStage() const { return m_currentMakeoverStage; }
    /// Completes the change of stage before it returns.
    void CurrentMakeoverStage(MakeoverStage stage) { SetCurrentMakeoverStage(stage); }

    void InitGame() override;
    void AwakeStage03() override;
    void AwakeStage04() override;
    void ChoicePaintLocation(int num) override;

    Ref<SceneObject> GetStageByKey(const std::string& key) const override;
    Ref<SceneObject> GetCharacterByKey(const std::string& key) const override;
    List<int>& Choices() const override { return DataManager::NowData->DataArr; }
    void DataUpdate(int index, int page) const override { DataManager::DataUpdate(index, page); }

protected:
    Task<> LoadMakeoverData() override;
    Routine Intro() override;

    /// The tool of the current stage with that index, absent when there is none.
    Ref<TouchReciever> Tool(int index) const;
    bool Held(int index) const { return IsHeld(index); }
    /// Calls TutorialSkip whenever a list of the stage scrolls while a tutorial runs.
    void HookLists();
    Ref<SceneObject> FindOnStage(const std::string& name) const { return Dev::Required(name); }
    void SetCanvasLayer(const Ref<SceneObject>& holder, const std::string& layer) const;
    void PlayState(const std::string& state) const;
    Ref<SoundSource> PlayEffect(const std::string& name, float volume) const;
};

}
