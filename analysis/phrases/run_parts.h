// Work cut into parts, each part on a thread of its own: how the end of a phrase count shares
// its keys, its comparisons and its rows among threads.
#pragma once

#include <cstddef>
#include <exception>
#include <system_error>
#include <vector>

#include "platform/spread_thread.h"

namespace lexiquant::detail {

/// Calls work(0) to work(parts - 1), each on a thread of its own but the first, which runs here;
/// the first failure is thrown once all have ended.
template <class Work> void RunParts(std::size_t parts, Work&& work) {
    std::vector<std::exception_ptr> failures(parts);
    std::vector<SpreadThread> threads;
    threads.reserve(parts > 0 ? parts - 1 : 0);
    auto run = [&](std::size_t index) {
        try {
            work(index);
        } catch (...) {
            failures[index] = std::current_exception();
        }
    };
    try {
        for (std::size_t index = 1; index < parts; ++index)
            threads.emplace_back(index, [&run, index] { run(index); });
    } catch (const std::system_error&) {
        // No more threads to be had: the parts left run here.
        for (std::size_t index = threads.size() + 1; index < parts; ++index)
            run(index);
    }
    run(0);
    for (SpreadThread& thread : threads)
        thread.join();
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}

} // namespace lexiquant::detail
