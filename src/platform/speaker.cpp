// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "platform/speaker.h"

#include "shared/aloud.h"

#include <QMetaObject>
#include <QPointer>

#if defined(RIVEK_WITH_ESPEAK)
#include <espeak-ng/speak_lib.h>
#if defined(RIVEK_OPEN_ESPEAK)
#include "platform/openedlibrary.h"
#endif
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

// The library keeps one voice for the whole process, and cannot be set up
// again once ended (its end then waits forever): it is loaded once, by the
// first worker that speaks, and kept to the process's end. One worker at a
// time holds it, for as long as it says a sentence.
struct Voice
{
    std::mutex inUse;
    // Guarded by inUse.
    int sampleRate = 0; // 0 until loaded
#if defined(RIVEK_WITH_ESPEAK)
    // The library's calls the voice makes. Where it is opened at the first
    // sentence rather than linked (RIVEK_OPEN_ESPEAK), they are looked up
    // then: the library and the sound libraries it links are not loaded
    // before the first window.
    decltype(&espeak_Initialize) initialize = nullptr;
    decltype(&espeak_SetVoiceByName) setVoiceByName = nullptr;
    decltype(&espeak_SetSynthCallback) setSynthCallback = nullptr;
    decltype(&espeak_SetParameter) setParameter = nullptr;
    decltype(&espeak_Synth) synth = nullptr;

    bool findCalls()
    {
#if defined(RIVEK_OPEN_ESPEAK)
        QLibrary library(QStringLiteral("espeak-ng"), 1);
        // Kept loaded to the process's end, as the voice is.
        return library.load() && findCall(library, initialize, "espeak_Initialize") &&
               findCall(library, setVoiceByName, "espeak_SetVoiceByName") &&
               findCall(library, setSynthCallback, "espeak_SetSynthCallback") &&
               findCall(library, setParameter, "espeak_SetParameter") &&
               findCall(library, synth, "espeak_Synth");
#else
        initialize = &espeak_Initialize;
        setVoiceByName = &espeak_SetVoiceByName;
        setSynthCallback = &espeak_SetSynthCallback;
        setParameter = &espeak_SetParameter;
        synth = &espeak_Synth;
        return true;
#endif
    }
#endif
};

Voice &processVoice()
{
    static Voice voice;
    return voice;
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
    int sampleRate = 0;
    std::unique_ptr<SpeechOutput> output;
    bool outputOpen = false;
    int current = 0;
    bool outputFailed = false;
    bool anySound = false;
    qint64 writtenSamples = 0;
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
    // Called with the voice held.
    Voice &voice = processVoice();
#if defined(RIVEK_WITH_ESPEAK)
    if (voice.sampleRate == 0) {
        if (!voice.synth && !voice.findCalls()) {
            voice.synth = nullptr;
            return false;
        }
        const int rate = voice.initialize(AUDIO_OUTPUT_SYNCHRONOUS, synthesisBufferMs,
                                          dataFolder.isEmpty() ? nullptr : dataFolder.constData(),
                                          espeakINITIALIZE_DONT_EXIT);
        if (rate <= 0 || voice.setVoiceByName("hu") != EE_OK)
            return false;
        voice.setSynthCallback(&Worker::synthesised);
        voice.setParameter(espeakRATE, wordsPerMinute, 0);
        voice.sampleRate = rate;
    }
#endif
    sampleRate = voice.sampleRate;
    return sampleRate > 0;
}

void Speaker::Worker::release()
{
    if (output && outputOpen)
        output->discard();
    output.reset();
}

void Speaker::Worker::speak(int sentence, const QByteArray &text)
{
    const std::lock_guard voice(processVoice().inUse);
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
    writtenSamples = 0;
#if defined(RIVEK_WITH_ESPEAK)
    processVoice().synth(text.constData(), std::size_t(text.size()) + 1, 0, POS_CHARACTER, 0,
                         espeakCHARS_UTF8 | espeakSSML, nullptr, this);
#endif
    if (outputFailed) {
        outputOpen = false;
        output.reset();
        tell(sentence, true, true, Fault::NoOutput);
        return;
    }
    // Until the last of it is heard, or it is cut. The output says once how
    // long that is (asked again, a sound server may never answer nothing),
    // and never longer than the sentence lasts: one not yet playing may
    // answer anything.
    const std::chrono::milliseconds lasts(writtenSamples * 1000 / sampleRate);
    const auto heardAt = std::chrono::steady_clock::now() +
                         std::clamp(output->queued(), std::chrono::milliseconds(0), lasts);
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
    worker->writtenSamples += count;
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
