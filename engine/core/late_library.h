#pragma once

#include <string>

namespace Quorbel {

/// A shared library loaded where it is first needed rather than with the program. Each library that a program loads
/// as it starts delays that start, and slows every library loaded after it, the graphics driver's too; one that most
/// launches never use, or use only later, waits. It stays loaded, unless unloaded.
class LateLibrary {
public:
    /// Loads the library of that file name, on any thread. Throws Error, in plain words, when it can't.
    explicit LateLibrary(std::string file);

    /// Sets `function` to the library's function `name`. Throws Error when it has none.
    template <class Function>
    void Find(Function& function, const std::string& name) const {
        function = reinterpret_cast<Function>(Address(name));
    }

    /// Lets the library go: the process unloads it, and what it brought, unless something else holds them too, or the
    /// program is built under the address sanitizer. Only once nothing uses what was found in it, on any thread. Once
    /// only.
    void Unload() const;

    /// The table of functions that `find` fills from the library of that file name, loaded on the first call, on any
    /// thread, and kept for the process. One table is kept for each type `Functions`, so each library has a type of its
    /// own. A load that throws leaves nothing kept, so the next call tries again.
    template <class Functions>
    static const Functions& Once(const char* file, void (*find)(const LateLibrary&, Functions&)) {
        static const Functions loaded = [&] {
            const LateLibrary library(file);
            Functions functions;
            find(library, functions);
            return functions;
        }();
        return loaded;
    }

private:
    void* Address(const std::string& name) const;

    std::string m_file;
    void* m_handle;
};

}
