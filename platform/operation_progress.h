// How far a long operation has got and whether the user asked it to stop: the work writes it on
// its own thread (or threads), the window reads it and cancels through it on the other.
#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <string_view>

namespace lexiquant {

/// Thrown by work that stopped because the user cancelled it. It is no error: nothing is shown
/// for it, so it is not a lexiquant::Error.
class OperationCancelled : public std::exception {
public:
    const char* what() const noexcept override { return "The operation was cancelled"; }
};

class OperationProgress {
public:
    /// Called on the work's thread as it enters each of its steps (a work of several threads
    /// may call it on each of them at once); tests hold the work there.
    using StepHook = std::function<void(std::string_view step, const OperationProgress&)>;

    OperationProgress() = default;
    explicit OperationProgress(StepHook hook) : stepHook_(std::move(hook)) {}

    /// The work enters one of its steps ("scan", "rows", "count" ...).
    void enterStep(std::string_view step) const {
        if (stepHook_)
            stepHook_(step, *this);
    }

    /// `done` of `total` units (bytes, rows, files ...) are done; a total of 0 counts as all
    /// done. Never goes back: a smaller share than the last one reported is ignored.
    void report(std::uint64_t done, std::uint64_t total) noexcept;
    /// The same as a share from 0 to 1.
    void reportFraction(double fraction) noexcept;
    /// From now on the reports measure part `index` of `parts` equal parts of the work (a work
    /// over many files, each reported as a whole): a share s of it is (index + s) / parts of the
    /// whole. `parts` 0 or 1 measures the whole again.
    void enterPart(std::uint64_t index, std::uint64_t parts) noexcept;
    /// The share done so far, from 0 to 1.
    double fraction() const noexcept { return fraction_.load(std::memory_order_relaxed); }

    /// Asks the work to stop at its next check.
    void cancel() noexcept { cancelled_.store(true, std::memory_order_relaxed); }
    bool cancelRequested() const noexcept { return cancelled_.load(std::memory_order_relaxed); }
    /// Throws OperationCancelled once cancel() has been called; the work calls it where it can
    /// stop.
    void stopIfCancelled() const {
        if (cancelRequested())
            throw OperationCancelled();
    }

private:
    StepHook stepHook_;
    double partStart_ = 0; ///< written and read on the work's thread only
    double partWidth_ = 1;
    std::atomic<double> fraction_{0.0};
    std::atomic<bool> cancelled_{false};
};

} // namespace lexiquant
