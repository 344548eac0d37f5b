/*
 * Queues requests on the engine thread, transfers them on one worker thread and brings the answers
 * back through EngineQueue. Jobs and completions sit in two separate queues of the same order, so
 * each answer belongs to the completion at the front. The mutex guards the jobs; the completions
 * need none, since only the engine thread touches their queue.
 */
#include "Engine/Services/HttpClient.h"

#include "Engine/Services/EngineQueue.h"
#include "Engine/Services/HttpTransfer.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Engine
{
namespace
{

constexpr std::chrono::seconds DEFAULT_CONNECT_TIMEOUT{30};

} // namespace

/// Completions never cross to the worker thread: what they hold belongs to the engine thread, and must die there.
class HttpClient::Worker
{
public:
    // Setting the flag under the mutex keeps the worker from missing it between its check and its
    // wait. The flag also makes a running transfer give up, so the join need not wait for the full
    // timeout.
    ~Worker()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_changed.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    void enqueue(HttpRequest request, Completion completion)
    {
        // Must come before the job is queued, so that a completion is in place for every answer.
        m_completions->push_back(std::move(completion));
        {
            const std::lock_guard lock(m_mutex);
            // The job takes the connect timeout of this moment, so a later change leaves queued
            // requests alone.
            m_jobs.push_back({std::move(request), m_connectTimeout});
        }
        m_changed.notify_all();
        // The thread starts with the first request; a client that only sends blocking requests
        // never has one.
        if (!m_thread.joinable())
            m_thread = std::thread([this] { run(); });
    }

    HttpResponse perform(HttpRequest request) const
    {
        return performHttpTransfer(std::move(request), m_connectTimeout, m_stopping);
    }

    void setConnectTimeout(std::chrono::milliseconds timeout) { m_connectTimeout = timeout; }
    std::size_t pendingCount() const { return m_completions->size(); }

    bool waitUntilIdle(std::chrono::milliseconds limit)
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, limit, [this] { return m_jobs.empty(); });
    }

private:
    struct Job
    {
        HttpRequest request;
        std::chrono::milliseconds connectTimeout;
    };

    void run()
    {
        std::unique_lock lock(m_mutex);
        while (true)
        {
            m_changed.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
            if (m_stopping)
                return;
            // Moves the job out but leaves its slot in the queue, so waitUntilIdle does not report
            // idle before the answer is posted. The lock is dropped meanwhile, so that enqueue
            // need not wait for a transfer.
            Job job = std::move(m_jobs.front());
            lock.unlock();
            deliver(performHttpTransfer(std::move(job.request), job.connectTimeout, m_stopping));
            lock.lock();
            m_jobs.pop_front();
            m_changed.notify_all();
        }
    }

    void deliver(HttpResponse response)
    {
        // The task holds the completions weakly: if the client is gone when it runs, the answer is
        // discarded.
        EngineQueue::post([weak = std::weak_ptr(m_completions), response = std::move(response)] {
            const auto completions = weak.lock();
            if (!completions)
                return;
            // Taken off the queue before it runs, so a completion may send again, and pendingCount
            // no longer includes it.
            const Completion completion = std::move(completions->front());
            completions->pop_front();
            if (completion)
                completion(response);
        });
    }

    /// In the order of sending, which is also the order of answering.
    const std::shared_ptr<std::deque<Completion>> m_completions = std::make_shared<std::deque<Completion>>();
    // Atomic because sendBlocking may read it from any thread.
    std::atomic<std::chrono::milliseconds> m_connectTimeout{DEFAULT_CONNECT_TIMEOUT};
    std::atomic<bool> m_stopping = false;

    std::mutex m_mutex;
    // Wakes both the worker and those waiting for idleness, hence notify_all.
    std::condition_variable m_changed;
    /// The front job stays until it is answered.
    std::deque<Job> m_jobs;
    std::thread m_thread;
};

HttpClient& HttpClient::instance()
{
    static HttpClient client;
    return client;
}

HttpClient::HttpClient() : m_worker(std::make_unique<Worker>())
{
    prepareHttpTransfers();
}

HttpClient::~HttpClient() = default;

Subscription HttpClient::send(HttpRequest request, Completion completion)
{
    // The subscription gets the only lasting strong pointer, so dropping it silences the
    // completion, while the queue entry stays and keeps the order intact. The lock below keeps the
    // callback alive while it runs, even if it drops its own subscription.
    auto held = std::make_shared<Completion>(std::move(completion));
    sendDetached(std::move(request), [weak = std::weak_ptr(held)](const HttpResponse& response) {
        if (const auto wanted = weak.lock(); wanted && *wanted)
            (*wanted)(response);
    });
    return Subscription(std::move(held));
}

void HttpClient::sendDetached(HttpRequest request, Completion completion)
{
    m_worker->enqueue(std::move(request), std::move(completion));
}

HttpResponse HttpClient::sendBlocking(HttpRequest request) const
{
    return m_worker->perform(std::move(request));
}

void HttpClient::setConnectTimeout(std::chrono::milliseconds timeout)
{
    m_worker->setConnectTimeout(timeout);
}

std::size_t HttpClient::pendingCount() const
{
    return m_worker->pendingCount();
}

bool HttpClient::waitForTransfers(std::chrono::milliseconds limit) const
{
    return m_worker->waitUntilIdle(limit);
}

} // namespace Engine
