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
    // Only the work's thread writes, so a plain load and store cannot lose a larger share.
    const double share =
        std::clamp(partStart_ + std::clamp(fraction, 0.0, 1.0) * partWidth_, 0.0, 1.0);
    if (share > fraction_.load(std::memory_order_relaxed))
        fraction_.store(share, std::memory_order_relaxed);
}

} // namespace lexiquant
