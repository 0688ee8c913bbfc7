#pragma once

#include "host/launch/game_data.h"

#include <utility>
#include <vector>

namespace Quorbel {

/// The keys and values of one play record, in the order they are sent.
using PlayRecord = std::vector<std::pair<std::string, MaybeText>>;

struct LoggerConstant {
    static constexpr const char* PLAY_START_RAW = "play_start_raw";
    static constexpr const char* PLAY_END_RAW = "play_end_raw";
    static constexpr const char* DOWNLOAD_FAIL_RAW = "download_fail_raw";
    static constexpr const char* DOWNLOAD_SUCCESS_RAW = "download_success_raw";
    static constexpr const char* ERROR_DIC_NULL_OR_EMPTY = "Dictionary is null or empty.";
    static constexpr const char* ERROR_DATA_NULL = "Data is null, data initialization is required.";
    static constexpr const char* ERROR_JSON_NULL_OR_EMPTY = "Json data is null or empty.";
    static constexpr const char* ERROR_START_TIME_NOT_SET = "Start time is not set.";
};

/// What every record of a launch is wrapped in. The fields are named and ordered as on the wire.
struct LoggerData {
    MaybeText app_ver, country, cms_id, app_id, os, variant, lang, os_ver;
    int timezone = 0;
    MaybeText device, id;
    std::vector<PlayRecord> log;

    std::string ToJson() const;
};

class LoggerDataBuilder {
public:
    LoggerDataBuilder& setAppVersion(MaybeText value) { return Set(m_data.app_ver, value); }
    LoggerDataBuilder& setCountry(MaybeText value) { return Set(m_data.country, value); }
    LoggerDataBuilder& setCmsId(MaybeText value) { return Set(m_data.cms_id, value); }
    LoggerDataBuilder& setAppId(MaybeText value) { return Set(m_data.app_id, value); }
    LoggerDataBuilder& setOs(MaybeText value) { return Set(m_data.os, value); }
    LoggerDataBuilder& setVariant(MaybeText value) { return Set(m_data.variant, value); }
    LoggerDataBuilder& setLanguage(MaybeText value) { return Set(m_data.lang, value); }
    LoggerDataBuilder& setOsVersion(MaybeText value) { return Set(m_data.os_ver, value); }
    LoggerDataBuilder& setTimeZone(int value) { return Set(m_data.timezone, value); }
    LoggerDataBuilder& setDeviceName(MaybeText value) { return Set(m_data.device, value); }
    LoggerDataBuilder& setDeviceId(MaybeText value) { return Set(m_data.id, value); }

    LoggerData Build() const { return m_data; }

private:
    template <class T>
    LoggerDataBuilder& Set(T& field, T& value) {
        field = std::move(value);
        return *this;
    }

    LoggerData m_data;
};

/// The body of a request. The service wants the `LoggerData` as a text inside it, not as an object.
struct LoggerSendData {
    std::string data;

    std::string ToJson() const;
};

}
