// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "platform/speaker.h"

#include "shared/aloud.h"

#include <QMetaObject>
#include <QPointer>

#if defined(RIVEK_WITH_ESPEAK)
#include <espeak-ng/speak_lib.h>
#else
// Built without the library every sentence finds no voice.
struct espeak_EVENT
{
    void *user_data;
};
#endif

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

namespace rivek::ui {

namespace {

using namespace std::chrono_literals;

// The library's buffer: its first samples come after this much is made.
constexpr int synthesisBufferMs = 20;
// Slower than the library's 175 words a minute: these are learners.
constexpr int wordsPerMinute = 145;
constexpr auto gapPause = u"<break time=\"450ms\"/>";

// The library keeps one voice for the whole process: one worker at a time
// may hold it.
std::mutex &libraryInUse()
{
    static std::mutex inUse;
    return inUse;
}

// The text as the library's markup: the gaps as silences, the rest escaped.
QByteArray markup(const QString &spoken)
{
    QString text = spoken.toHtmlEscaped();
    text.replace(aloud::pause, QString::fromUtf16(gapPause));
    return QStringLiteral("<speak>%1</speak>").arg(text).toUtf8();
}

} // namespace

// The worker thread and what it shares with its Speaker; the thread holds
// it too, so a worker stuck in the sound server after its Speaker is gone
// still has all it uses.
struct Speaker::Worker
{
    Worker(Speaker *owner, OutputMaker makeOutput, QString dataFolder)
        : owner(owner), makeOutput(std::move(makeOutput)), dataFolder(dataFolder.toLocal8Bit())
    {
    }

    void work();
    void speak(int sentence, const QByteArray &text);
    bool loadVoice();
    void release();
    // Hands what happened to the Speaker, in its thread, while it is there.
    void tell(int sentence, bool done, bool fault, Fault why);
    static int synthesised(short *samples, int count, espeak_EVENT *events);

    std::mutex mutex;
    std::condition_variable changed;
    // Guarded by mutex.
    Speaker *owner;
    std::optional<std::pair<int, QByteArray>> pending;
    bool closing = false;
    bool closed = false;
    // Set from the window's thread to cut the sentence being said.
    std::atomic<int> cutBefore{0};

    std::thread thread;

    // The worker's alone.
    const OutputMaker makeOutput;
    const QByteArray dataFolder;
    std::unique_lock<std::mutex> library{libraryInUse(), std::defer_lock};
    bool voiceLoaded = false;
    bool voiceMissing = false;
    int sampleRate = 0;
    std::unique_ptr<SpeechOutput> output;
    bool outputOpen = false;
    int current = 0;
    bool outputFailed = false;
    bool anySound = false;
};

void Speaker::Worker::work()
{
    std::unique_lock lock(mutex);
    for (;;) {
        changed.wait(lock, [this] { return pending || closing; });
        if (closing)
            break;
        auto [sentence, text] = std::move(*pending);
        pending.reset();
        lock.unlock();
        speak(sentence, text);
        lock.lock();
    }
    lock.unlock();
    release();
    lock.lock();
    closed = true;
    changed.notify_all();
}

bool Speaker::Worker::loadVoice()
{
    if (voiceLoaded || voiceMissing)
        return voiceLoaded;
#if defined(RIVEK_WITH_ESPEAK)
    library.lock();
    sampleRate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, synthesisBufferMs,
                                   dataFolder.isEmpty() ? nullptr : dataFolder.constData(),
                                   espeakINITIALIZE_DONT_EXIT);
    if (sampleRate <= 0 || espeak_SetVoiceByName("hu") != EE_OK) {
        if (sampleRate > 0)
            espeak_Terminate();
        library.unlock();
        voiceMissing = true;
        return false;
    }
    espeak_SetSynthCallback(&Worker::synthesised);
    espeak_SetParameter(espeakRATE, wordsPerMinute, 0);
    voiceLoaded = true;
#else
    voiceMissing = true;
#endif
    return voiceLoaded;
}

void Speaker::Worker::release()
{
    if (output && outputOpen)
        output->discard();
    output.reset();
#if defined(RIVEK_WITH_ESPEAK)
    if (voiceLoaded)
        espeak_Terminate();
#endif
    voiceLoaded = false;
    if (library.owns_lock())
        library.unlock();
}

void Speaker::Worker::speak(int sentence, const QByteArray &text)
{
    if (!loadVoice()) {
        tell(sentence, true, true, Fault::NoVoice);
        return;
    }
    if (!output)
        output = makeOutput();
    if (!outputOpen)
        outputOpen = output && output->open(sampleRate);
    if (!outputOpen) {
        output.reset();
        tell(sentence, true, true, Fault::NoOutput);
        return;
    }
    current = sentence;
    outputFailed = false;
    anySound = false;
#if defined(RIVEK_WITH_ESPEAK)
    espeak_Synth(text.constData(), std::size_t(text.size()) + 1, 0, POS_CHARACTER, 0,
                 espeakCHARS_UTF8 | espeakSSML, nullptr, this);
#endif
    if (outputFailed) {
        outputOpen = false;
        output.reset();
        tell(sentence, true, true, Fault::NoOutput);
        return;
    }
    // Until the last of it is heard, or it is cut. The output says once how
    // long that is: asked again, a sound server may never answer nothing.
    const auto heardAt = std::chrono::steady_clock::now() + output->queued();
    std::unique_lock lock(mutex);
    changed.wait_until(lock, heardAt, [this, sentence] {
        return cutBefore.load() > sentence || closing || pending;
    });
    const bool cut = cutBefore.load() > sentence || closing || pending;
    lock.unlock();
    if (cut)
        output->discard();
    tell(sentence, true, false, Fault::NoOutput);
}

int Speaker::Worker::synthesised(short *samples, int count, espeak_EVENT *events)
{
    auto *worker = static_cast<Worker *>(events->user_data);
    if (!worker || worker->cutBefore.load() > worker->current || worker->outputFailed)
        return 1;
    if (!samples || count <= 0)
        return 0;
    if (!worker->output->write(std::span<const std::int16_t>(samples, std::size_t(count)))) {
        worker->outputFailed = true;
        return 1;
    }
    if (!worker->anySound) {
        worker->anySound = true;
        worker->tell(worker->current, false, false, Fault::NoOutput);
    }
    return 0;
}

void Speaker::Worker::tell(int sentence, bool done, bool fault, Fault why)
{
    const std::lock_guard lock(mutex);
    if (!owner)
        return;
    QMetaObject::invokeMethod(
        owner,
        [speaker = QPointer<Speaker>(owner), sentence, done, fault, why] {
            if (speaker)
                speaker->report(sentence, done, fault, why);
        },
        Qt::QueuedConnection);
}

Speaker::Speaker(QObject *parent, OutputMaker makeOutput, QString dataFolder)
    : QObject(parent),
      m_worker(std::make_shared<Worker>(this, std::move(makeOutput), std::move(dataFolder)))
{
}

Speaker::~Speaker()
{
    if (!m_worker->thread.joinable())
        return;
    std::unique_lock lock(m_worker->mutex);
    m_worker->owner = nullptr;
    m_worker->pending.reset();
    m_worker->closing = true;
    m_worker->cutBefore = m_sentence + 1;
    m_worker->changed.notify_all();
    const bool closed =
        m_worker->changed.wait_for(lock, closingWait, [this] { return m_worker->closed; });
    lock.unlock();
    if (closed)
        m_worker->thread.join();
    else
        m_worker->thread.detach();
}

void Speaker::say(const QString &spoken)
{
    if (!m_worker->thread.joinable()) {
        try {
            m_worker->thread = std::thread([worker = m_worker] { worker->work(); });
        } catch (const std::system_error &) {
            Q_EMIT failed(Fault::NoWorker);
            return;
        }
    }
    ++m_sentence;
    m_speaking = true;
    const std::lock_guard lock(m_worker->mutex);
    m_worker->cutBefore = m_sentence;
    m_worker->pending.emplace(m_sentence, markup(spoken));
    m_worker->changed.notify_all();
}

void Speaker::stop()
{
    m_speaking = false;
    if (!m_worker->thread.joinable())
        return;
    const std::lock_guard lock(m_worker->mutex);
    m_worker->cutBefore = m_sentence + 1;
    m_worker->pending.reset();
    m_worker->changed.notify_all();
}

void Speaker::report(int sentence, bool done, bool fault, Fault why)
{
    if (sentence != m_sentence)
        return;
    if (!done) {
        Q_EMIT started();
        return;
    }
    const bool wasSpeaking = m_speaking;
    m_speaking = false;
    if (fault)
        Q_EMIT failed(why);
    else if (wasSpeaking)
        Q_EMIT finished();
}

} // namespace rivek::ui
