#pragma once

#include <curl/curl.h>

#include <mutex>

namespace Quorbel::Curl {

/// The functions of libcurl that the transfers use. With the libraries that it needs, libcurl takes longer to load than
/// the rest of a program's start, and most runs fetch nothing: it is loaded with the first transfer, on its thread.
struct Library {
    decltype(&curl_global_init) global_init;
    decltype(&curl_global_cleanup) global_cleanup;
    decltype(&curl_url) url;
    decltype(&curl_url_cleanup) url_cleanup;
    decltype(&curl_url_set) url_set;
    decltype(&curl_url_get) url_get;
    decltype(&curl_free) free;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_slist_append) slist_append;
    decltype(&curl_slist_free_all) slist_free_all;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_cleanup) multi_cleanup;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_poll) multi_poll;
    decltype(&curl_multi_info_read) multi_info_read;
};

/// Loads libcurl the first time, on any thread. Throws Error when it can't.
const Library& Loaded();

/// The library counts its users, and frees its global state with the last.
class LibraryUse {
public:
    LibraryUse() {
        const std::lock_guard lock(s_mutex);
        Loaded().global_init(CURL_GLOBAL_DEFAULT);
    }
    ~LibraryUse() {
        const std::lock_guard lock(s_mutex);
        Loaded().global_cleanup();
    }

private:
    static inline std::mutex s_mutex;
};

}
