#include "engine/net/curl/curl_library.h"

#include "engine/core/log.h"

#include <dlfcn.h>

namespace Quorbel::Curl {
namespace {

template <class Function>
void Find(void* library, Function& function, const std::string& name) {
    function = reinterpret_cast<Function>(dlsym(library, ("curl_" + name).c_str()));
    if (!function)
        throw Error(Format("libcurl has no {}", name));
}

}

const Library& Loaded() {
    static const Library loaded = [] {
        void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            throw Error(Format("libcurl could not be loaded: {}", dlerror()));
        Library functions;
        Find(library, functions.global_init, "global_init");
        Find(library, functions.global_cleanup, "global_cleanup");
        Find(library, functions.url, "url");
        Find(library, functions.url_cleanup, "url_cleanup");
        Find(library, functions.url_set, "url_set");
        Find(library, functions.url_get, "url_get");
        Find(library, functions.free, "free");
        Find(library, functions.easy_init, "easy_init");
        Find(library, functions.easy_cleanup, "easy_cleanup");
        Find(library, functions.easy_setopt, "easy_setopt");
        Find(library, functions.easy_getinfo, "easy_getinfo");
        Find(library, functions.easy_strerror, "easy_strerror");
        Find(library, functions.slist_append, "slist_append");
        Find(library, functions.slist_free_all, "slist_free_all");
        Find(library, functions.multi_init, "multi_init");
        Find(library, functions.multi_cleanup, "multi_cleanup");
        Find(library, functions.multi_add_handle, "multi_add_handle");
        Find(library, functions.multi_remove_handle, "multi_remove_handle");
        Find(library, functions.multi_perform, "multi_perform");
        Find(library, functions.multi_poll, "multi_poll");
        Find(library, functions.multi_info_read, "multi_info_read");
        return functions;
    }();
    return loaded;
}

}
