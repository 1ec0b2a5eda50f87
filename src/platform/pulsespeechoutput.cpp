// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
// The speech's output on Linux: a PulseAudio stream of its own (PipeWire
// serves the same protocol), so that the sound server mixes it with a
// screen reader's speech instead of either waiting for the other.
#include "platform/speechoutput.h"

#include "platform/openedlibrary.h"

#include <QCoreApplication>
#include <pulse/simple.h>

namespace rivek::ui {

namespace {

// Playback starts once this much is written. The server's own buffer length
// is kept: a short one makes the first writes wait while an idle sink wakes
// up, and a stop drops whatever is queued at once anyway.
constexpr int startAfterMs = 20;

// The calls of libpulse-simple the stream makes, looked up when the first
// stream is opened: linked, it and libpulse would be loaded before the first
// window. Streams are opened by the worker that holds the voice alone.
struct StreamLibrary
{
    decltype(&pa_simple_new) create = nullptr;
    decltype(&pa_simple_free) destroy = nullptr;
    decltype(&pa_simple_write) write = nullptr;
    decltype(&pa_simple_get_latency) latency = nullptr;
    decltype(&pa_simple_flush) flush = nullptr;

    // False when the library or one of its calls is missing.
    bool load()
    {
        if (flush)
            return true;
        // Kept loaded to the process's end: a stream may outlive any one output.
        QLibrary library(QStringLiteral("pulse-simple"), 0);
        const bool found = library.load() && findCall(library, create, "pa_simple_new") &&
                           findCall(library, destroy, "pa_simple_free") &&
                           findCall(library, write, "pa_simple_write") &&
                           findCall(library, latency, "pa_simple_get_latency") &&
                           findCall(library, flush, "pa_simple_flush");
        if (!found)
            flush = nullptr;
        return found;
    }
};

StreamLibrary &streamLibrary()
{
    static StreamLibrary library;
    return library;
}

class PulseSpeechOutput : public SpeechOutput
{
public:
    ~PulseSpeechOutput() override
    {
        if (m_stream)
            m_library.destroy(m_stream);
    }

    bool open(int sampleRate) override
    {
        if (!m_library.load())
            return false;
        const pa_sample_spec format{PA_SAMPLE_S16NE, std::uint32_t(sampleRate), 1};
        const auto bytesPerMs = std::uint32_t(sampleRate) * 2 / 1000;
        pa_buffer_attr attributes{};
        attributes.maxlength = std::uint32_t(-1);
        attributes.tlength = std::uint32_t(-1);
        attributes.prebuf = bytesPerMs * startAfterMs;
        attributes.minreq = std::uint32_t(-1);
        attributes.fragsize = std::uint32_t(-1);
        const QByteArray name = QCoreApplication::applicationName().toUtf8();
        int error = 0;
        m_stream = m_library.create(nullptr, name.isEmpty() ? "Rivek!" : name.constData(),
                                    PA_STREAM_PLAYBACK, nullptr, "Hungarian speech", &format,
                                    nullptr, &attributes, &error);
        return m_stream != nullptr;
    }

    bool write(std::span<const std::int16_t> samples) override
    {
        int error = 0;
        return m_stream &&
               m_library.write(m_stream, samples.data(), samples.size_bytes(), &error) == 0;
    }

    std::chrono::milliseconds queued() override
    {
        if (!m_stream)
            return {};
        int error = 0;
        const pa_usec_t latency = m_library.latency(m_stream, &error);
        if (latency == pa_usec_t(-1))
            return {};
        return std::chrono::milliseconds(latency / 1000);
    }

    void discard() override
    {
        int error = 0;
        if (m_stream)
            m_library.flush(m_stream, &error);
    }

private:
    StreamLibrary &m_library = streamLibrary();
    pa_simple *m_stream = nullptr;
};

} // namespace

std::unique_ptr<SpeechOutput> makeSpeechOutput()
{
    return std::make_unique<PulseSpeechOutput>();
}

QString speechDataFolder()
{
    return {};
}

} // namespace rivek::ui
