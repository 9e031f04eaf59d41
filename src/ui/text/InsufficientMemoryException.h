#pragma once

#include <stdexcept>
#include <string>

namespace zorbel {

/// Thrown by the character-buffer formatters when the caller's buffer is too small.
class InsufficientMemoryException : public std::runtime_error {
public:
    explicit InsufficientMemoryException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace zorbel
