#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace Quorbel {

/// The system's sound libraries complain on the standard error when there is no device, and have no common switch.
class QuietConsole {
public:
    QuietConsole() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (m_saved >= 0 && nowhere >= 0)
            dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~QuietConsole() {
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
    }

private:
    const int m_saved = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

}
