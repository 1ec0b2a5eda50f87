// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "platform/scarceresources.h"

#include <QSemaphore>
#include <QThreadPool>

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace rivek::ui {

bool canOpenFiles(int count)
{
#if defined(Q_OS_UNIX)
    // Raised no further than the usual soft limit: a library that still
    // uses select() cannot take a descriptor above it.
    constexpr rlim_t usualLimit = 1024;
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < usualLimit &&
        limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = std::min(limit.rlim_max, usualLimit);
        setrlimit(RLIMIT_NOFILE, &limit);
    }
    // Counted by opening them: the limit alone does not say how many are
    // open already.
    std::vector<int> opened;
    while (int(opened.size()) < count) {
        const int fd = open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            break;
        opened.push_back(fd);
    }
    const bool enough = int(opened.size()) == count;
    for (const int fd : opened)
        close(fd);
    return enough;
#else
    // Windows has no small limit on handles.
    Q_UNUSED(count);
    return true;
#endif
}

bool canRunThreads(int count)
{
    std::mutex mutex;
    std::condition_variable done;
    bool ending = false;
    std::vector<std::thread> threads;
    bool enough = true;
    // All at once: each waits until the last has started.
    for (int i = 0; i < count && enough; ++i) {
        try {
            threads.emplace_back([&] {
                std::unique_lock lock(mutex);
                done.wait(lock, [&] { return ending; });
            });
        } catch (const std::system_error &) {
            enough = false;
        }
    }
    {
        const std::lock_guard lock(mutex);
        ending = true;
    }
    done.notify_all();
    for (std::thread &thread : threads)
        thread.join();
    return enough;
}

bool keepPaintThread()
{
    QThreadPool *pool = QThreadPool::globalInstance();
    // One thread, never ended: a fill waits for it when it is busy rather
    // than have another one made.
    pool->setMaxThreadCount(1);
    pool->setExpiryTimeout(-1);
    auto started = std::make_shared<QSemaphore>();
    pool->start([started] { started->release(); });
    return started->tryAcquire(1, 2000);
}

} // namespace rivek::ui
