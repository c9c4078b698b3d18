#pragma once
// Work over many files on all cores, with the results handed on in the
// order the files were named.

#include <cstddef>
#include <functional>

namespace qv {

// The number of threads for `jobs`: 0 means one per core.
unsigned BatchThreads(unsigned jobs);

// Calls work(i) for every i below `count` on up to `jobs` threads (0: one
// per core, never more threads than items) and done(i) on the calling thread
// for i = 0, 1, 2, ... as soon as work(i) has returned. work(i) keeps its
// result where done(i) finds it (item i of a vector made beforehand).
void RunInOrder(std::size_t count, unsigned jobs, const std::function<void(std::size_t)>& work,
                const std::function<void(std::size_t)>& done);

} // namespace qv
