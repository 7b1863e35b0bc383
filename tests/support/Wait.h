#pragma once

#include <chrono>
#include <functional>

namespace test {

/// Long enough for a busy machine; only a failing test ever waits this long.
inline constexpr std::chrono::seconds kPatience{30};

/// Runs the calling thread's events until the condition holds. False when the time ran out first.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = kPatience);

} // namespace test
