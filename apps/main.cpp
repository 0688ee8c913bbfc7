// The desktop host: it stands in for the phone application, and uses nothing but the library's C header.

#include "apps/modes.h"

int main(int argc, char** argv) {
    using namespace Quorbel::Desktop;

    Options options;
    if (const std::optional<int> exitCode = options.Parse(argc, argv))
        return *exitCode;
    if (options.mode == Mode::Launch)
        return RunLaunchMode(options);
    if (options.mode == Mode::Host)
        return RunHostMode(options);
    return RunLibrary(options, {}) ? 0 : 1;
}
