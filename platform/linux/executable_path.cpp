#include <unistd.h>

#include <vector>

#include "platform/operating_system.h"

std::string operating_system::ExecutablePath() {
    // readlink does not say whether it cut the name, so grow the buffer
    // until the name fits with room to spare.
    for (std::size_t size = 128;; size *= 2) {
        std::vector<char> buffer(size);
        const ssize_t length = readlink("/proc/self/exe", buffer.data(), size);
        if (length < 0) return {};
        if (static_cast<std::size_t>(length) < size) {
            return std::string(buffer.data(), static_cast<std::size_t>(length));
        }
    }
}
