// Whatever a host sends, the parser either refuses it with an Error or gives a record that the chooser can take.

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "host/choice/game_chooser.h"
#include "host/launch/game_data_maker.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    using namespace Quorbel;
    std::optional<GameData> request;
    try {
        request = GameDataMaker({reinterpret_cast<const char*>(bytes), size}).GameData;
    } catch (const Error&) {
    }
    if (request && request->NamesAGame()) {
        const GameChooser chooser(*request->GameType(), *request->GameTopic(), *request->GameResourceKey());
    }
    Detail::ResetPerRunValues();
    return 0;
}
