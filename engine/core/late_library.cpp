#include "engine/core/late_library.h"

#include "engine/core/log.h"

#include <dlfcn.h>

namespace Quorbel {

LateLibrary::LateLibrary(std::string file) : m_file(std::move(file)) {
    // Local, so that it does not slow the libraries loaded after it either.
    m_handle = dlopen(m_file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle)
        throw Error(Format("{} could not be loaded: {}", m_file, dlerror()));
}

void* LateLibrary::Address(const std::string& name) const {
    void* address = dlsym(m_handle, name.c_str());
    if (!address)
        throw Error(Format("{} has no {}", m_file, name));
    return address;
}

void LateLibrary::Unload() const {
    // Under the address sanitizer a library stays: its leak checker would count what the library keeps in its statics
    // as lost once it has gone, and could not name where it was taken.
#if !__has_feature(address_sanitizer)
    dlclose(m_handle);
#endif
}

}
