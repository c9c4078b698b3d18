/*
 * Runs work(i) for a range of indices on a pool of threads and calls done(i) on the calling thread
 * strictly in index order. Workers take indices from a shared atomic counter and set a
 * mutex-guarded ready flag after each one. The caller waits on the condition variable for each
 * index in turn, then joins the pool.
 */
#include "qvbatch.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace qv {

unsigned BatchThreads(unsigned jobs)
{
    if (jobs != 0)
        return jobs;
    // hardware_concurrency may report 0, so the result is at least 1.
    return std::max(1u, std::thread::hardware_concurrency());
}

void RunInOrder(std::size_t count, unsigned jobs, const std::function<void(std::size_t)>& work,
                const std::function<void(std::size_t)>& done)
{
    const std::size_t threads = std::min<std::size_t>(BatchThreads(jobs), count);
    if (threads <= 1) {
        for (std::size_t i = 0; i < count; ++i) {
            work(i);
            done(i);
        }
        return;
    }
    std::atomic<std::size_t> next{0};
    std::mutex mutex;
    std::condition_variable finished;
    std::vector<char> ready(count, 0);
    std::vector<std::thread> pool;
    pool.reserve(threads);
    for (std::size_t t = 0; t < threads; ++t)
        pool.emplace_back([&] {
            for (std::size_t i; (i = next.fetch_add(1)) < count;) {
                work(i);
                {
                    const std::lock_guard<std::mutex> lock(mutex);
                    ready[i] = 1;
                }
                finished.notify_all();
            }
        });
    for (std::size_t i = 0; i < count; ++i) {
        std::unique_lock<std::mutex> lock(mutex);
        finished.wait(lock, [&] { return ready[i] != 0; });
        lock.unlock();
        done(i);
    }
    for (std::thread& t : pool)
        t.join();
}

} // namespace qv
