/*
 * Hands out the asset's two names; an empty one is logged as an error but still returned, so
 * callers can receive an empty string.
 */
#include "games/dinosaur/dig_brush/digging_data.h"

namespace Quorbel::Fossara::Game::DigBrush {

const std::string& DiggingData::GetDiggingName() const {
    if (m_diggingName.empty())
        Log::Error("[Exception] digging name is null or empty");
    return m_diggingName;
}

const std::string& DiggingData::GetDiggingResName() const {
    if (m_resName.empty())
        Log::Error("[Exception] digging res name is null or empty");
    return m_resName;
}

}
