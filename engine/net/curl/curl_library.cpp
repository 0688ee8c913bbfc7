/*
 * Fills the table of libcurl functions by looking each one up by name in a library opened at run
 * time.
 */
#include "engine/net/curl/curl_library.h"

#include "engine/core/late_library.h"

namespace Quorbel::Curl {

const Library& Loaded() {
    // The file name is the one the build linked against.
    return LateLibrary::Once<Library>(QUORBEL_LATE_LIBRARY, [](const LateLibrary& library, Library& functions) {
        // Puts the common prefix back, so "easy_init" looks for curl_easy_init. The field is taken
        // as auto&, so the compiler doesn't check that it belongs to the name. A further function
        // needs both a field in Library and a line here; without the line, its pointer would not
        // be looked up.
        const auto find = [&library](auto& function, const std::string& name) {
            library.Find(function, "curl_" + name);
        };
        find(functions.global_init, "global_init");
        find(functions.global_cleanup, "global_cleanup");
        find(functions.url, "url");
        find(functions.url_cleanup, "url_cleanup");
        find(functions.url_set, "url_set");
        find(functions.url_get, "url_get");
        find(functions.free, "free");
        find(functions.easy_init, "easy_init");
        find(functions.easy_cleanup, "easy_cleanup");
        find(functions.easy_setopt, "easy_setopt");
        find(functions.easy_getinfo, "easy_getinfo");
        find(functions.easy_strerror, "easy_strerror");
        find(functions.slist_append, "slist_append");
        find(functions.slist_free_all, "slist_free_all");
        find(functions.multi_init, "multi_init");
        find(functions.multi_cleanup, "multi_cleanup");
        find(functions.multi_add_handle, "multi_add_handle");
        find(functions.multi_remove_handle, "multi_remove_handle");
        find(functions.multi_perform, "multi_perform");
        find(functions.multi_poll, "multi_poll");
        find(functions.multi_info_read, "multi_info_read");
    });
}

}
