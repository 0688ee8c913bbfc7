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

}
