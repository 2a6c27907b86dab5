#pragma once
// The best of three runs of one step, in milliseconds.
#include <algorithm>
#include <chrono>
#include <functional>

namespace talmor::bench {

inline double migliorTempo(const std::function<void()> &passo) {
    double meglio = 1e9;
    for (int i = 0; i < 3; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        passo();
        meglio = std::min(meglio, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    return meglio;
}

}  // namespace talmor::bench
