#include "platform/operation_progress.h"

#include <algorithm>

namespace lexiquant {

void OperationProgress::report(std::uint64_t done, std::uint64_t total) noexcept {
    reportFraction(total == 0 ? 1.0 : static_cast<double>(done) / static_cast<double>(total));
}

void OperationProgress::enterPart(std::uint64_t index, std::uint64_t parts) noexcept {
    if (parts <= 1) {
        partStart_ = 0;
        partWidth_ = 1;
        return;
    }
    partStart_ = static_cast<double>(index) / static_cast<double>(parts);
    partWidth_ = 1 / static_cast<double>(parts);
    reportFraction(0);
}

void OperationProgress::reportFraction(double fraction) noexcept {
    // The threads of one work may report at once: a larger share is never lost to a smaller.
    const double share =
        std::clamp(partStart_ + std::clamp(fraction, 0.0, 1.0) * partWidth_, 0.0, 1.0);
    double seen = fraction_.load(std::memory_order_relaxed);
    while (share > seen && !fraction_.compare_exchange_weak(seen, share, std::memory_order_relaxed))
        ;
}

} // namespace lexiquant
