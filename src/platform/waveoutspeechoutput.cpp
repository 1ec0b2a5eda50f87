// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
// The speech's output on Windows: a waveOut device of its own, which the
// system mixes with a screen reader's speech, fed block by block so that
// waveOutReset silences it at once.
#include "platform/speechoutput.h"

#include <QCoreApplication>
#include <QDir>
#include <deque>
#include <vector>

#include <windows.h>

#include <mmsystem.h>

namespace rivek::ui {

namespace {

// Little enough queued that a write waits at most about as long as the
// block it hands over, and a reset drops no more than this.
constexpr std::chrono::milliseconds targetQueue{100};

class WaveOutSpeechOutput : public SpeechOutput
{
public:
    ~WaveOutSpeechOutput() override
    {
        if (m_device) {
            waveOutReset(m_device);
            reapDone();
            waveOutClose(m_device);
        }
        if (m_blockDone)
            CloseHandle(m_blockDone);
    }

    bool open(int sampleRate) override
    {
        if (m_device)
            return true;
        if (!m_blockDone)
            m_blockDone = CreateEventW(nullptr, FALSE, FALSE, nullptr);
        if (!m_blockDone || sampleRate <= 0)
            return false;
        WAVEFORMATEX format{};
        format.wFormatTag = WAVE_FORMAT_PCM;
        format.nChannels = 1;
        format.nSamplesPerSec = DWORD(sampleRate);
        format.wBitsPerSample = 16;
        format.nBlockAlign = 2;
        format.nAvgBytesPerSec = format.nSamplesPerSec * format.nBlockAlign;
        if (waveOutOpen(&m_device, WAVE_MAPPER, &format, DWORD_PTR(m_blockDone), 0,
                        CALLBACK_EVENT) != MMSYSERR_NOERROR) {
            m_device = nullptr;
            return false;
        }
        m_sampleRate = sampleRate;
        return true;
    }

    bool write(std::span<const std::int16_t> samples) override
    {
        if (!m_device)
            return false;
        if (samples.empty())
            return true;
        // Room for the block: wait for an earlier one to be heard, at most
        // as long as this one lasts.
        const auto lasts = duration(samples.size());
        const auto waitUntil = GetTickCount64() + std::uint64_t(lasts.count()) + 1;
        reapDone();
        while (queuedSamples() > 0 && duration(queuedSamples()) + lasts > targetQueue) {
            const auto now = GetTickCount64();
            if (now >= waitUntil)
                break;
            WaitForSingleObject(m_blockDone, DWORD(waitUntil - now));
            reapDone();
        }
        auto &block = m_blocks.emplace_back();
        block.samples.assign(samples.begin(), samples.end());
        block.header.lpData = reinterpret_cast<LPSTR>(block.samples.data());
        block.header.dwBufferLength = DWORD(samples.size_bytes());
        if (waveOutPrepareHeader(m_device, &block.header, sizeof block.header) !=
            MMSYSERR_NOERROR) {
            m_blocks.pop_back();
            return false;
        }
        if (waveOutWrite(m_device, &block.header, sizeof block.header) != MMSYSERR_NOERROR) {
            waveOutUnprepareHeader(m_device, &block.header, sizeof block.header);
            m_blocks.pop_back();
            return false;
        }
        return true;
    }

    std::chrono::milliseconds queued() override
    {
        reapDone();
        return duration(queuedSamples());
    }

    void discard() override
    {
        if (!m_device)
            return;
        // Marks every block as done at once; their memory goes after.
        waveOutReset(m_device);
        reapDone();
    }

private:
    struct Block
    {
        WAVEHDR header{};
        std::vector<std::int16_t> samples;
    };

    std::chrono::milliseconds duration(std::size_t samples) const
    {
        return std::chrono::milliseconds(m_sampleRate ? samples * 1000 / std::size_t(m_sampleRate)
                                                      : 0);
    }

    std::size_t queuedSamples() const
    {
        std::size_t total = 0;
        for (const auto &block : m_blocks)
            total += block.samples.size();
        return total;
    }

    // Frees the blocks heard, in the order they were written.
    void reapDone()
    {
        while (!m_blocks.empty() && (m_blocks.front().header.dwFlags & WHDR_DONE)) {
            waveOutUnprepareHeader(m_device, &m_blocks.front().header, sizeof(WAVEHDR));
            m_blocks.pop_front();
        }
    }

    HWAVEOUT m_device = nullptr;
    HANDLE m_blockDone = nullptr;
    int m_sampleRate = 0;
    // A deque, so that the headers the device holds never move.
    std::deque<Block> m_blocks;
};

} // namespace

std::unique_ptr<SpeechOutput> makeSpeechOutput()
{
    return std::make_unique<WaveOutSpeechOutput>();
}

QString speechDataFolder()
{
    // The package puts espeak-ng-data beside rivek.exe, wherever it lies.
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

} // namespace rivek::ui
