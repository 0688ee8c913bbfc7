#include "host/records/logger_data.h"

#include "engine/json/json.h"

namespace Quorbel {
namespace {

Json OrNull(const MaybeText& text) {
    return text ? Json(*text) : Json(nullptr);
}

}

std::string LoggerData::ToJson() const {
    Json records = Json::Array();
    for (const PlayRecord& record : log) {
        Json members = Json::Object();
        for (const auto& [key, value] : record)
            members.Set(key, OrNull(value));
        records.Add(members);
    }
    return Json::Object()
        .Set("app_ver", OrNull(app_ver))
        .Set("country", OrNull(country))
        .Set("cms_id", OrNull(cms_id))
        .Set("app_id", OrNull(app_id))
        .Set("os", OrNull(os))
        .Set("variant", OrNull(variant))
        .Set("lang", OrNull(lang))
        .Set("os_ver", OrNull(os_ver))
        .Set("timezone", timezone)
        .Set("device", OrNull(device))
        .Set("id", OrNull(id))
        .Set("log", records)
        .Dump();
}

std::string LoggerSendData::ToJson() const {
    return Json::Object().Set("data", data).Dump();
}

}
