#pragma once

#include "games/makeover/shared/makeover_engine.h"

namespace Quorbel::Dev {

/// The Tamsel makeover's engine: five stage objects and five characters by key, the colour and item stages run from
/// its loop, and the play ends when a game sets the ending.
class Makeover_TamselFramework : public MakeoverStageEngine {
public:
    Ref<Makeover_TamselGameData> m_makeoverGameData;
    CONTENT_FIELDS(Makeover_TamselFramework)

    Makeover_TamselFramework();

    List<int>& Choices() const override { return MakeoverData_TamselManager::NowData->DataArr; }
    void DataUpdate(int index, int page) const override { MakeoverData_TamselManager::DataUpdate(index, page); }
    void AwakeStage03() override;
    void AwakeStage04() override;

protected:
    Task<> LoadMakeoverData() override;
};

/// The nail salon's engine: a greeting, six nails to colour, an item stage and an ending, with no wash and no care.
class Makeover_NailFramework : public MakeoverStageEngine {
public:
    Ref<Makeover_BrumboSolonGameData> m_makeoverGameData;
    List<std::string> m_colorFirebase = List<std::string>(std::vector<std::string>(6));
    List<std::string> m_itemFirebase = List<std::string>(std::vector<std::string>(2));
    CONTENT_FIELDS(Makeover_NailFramework)

    Makeover_NailFramework();

    List<int>& Choices() const override { return MakeoverData_BrumboSalonManager::NowData->DataArr; }
    void DataUpdate(int index, int page) const override { MakeoverData_BrumboSalonManager::DataUpdate(index, page); }
    void AwakeStage03() override;
    void AwakeStage04() override;

protected:
    Task<> LoadMakeoverData() override;
};

}
