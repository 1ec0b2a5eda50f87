// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
// Writes what the speaker makes of a text as a WAV file instead of playing
// it, so that the builds for different systems can be heard to say the
// same; or, with --play, plays it through the platform's own output. The
// text is UTF-8 with the program's pause marks.
// Usage: speechsamples DATA-FOLDER|- TEXT-FILE WAV-FILE|--play
// (- takes the voice data the library finds by itself.) The exit status
// is 0 once the sentence was heard, 3 when there is no sound output.
#include "platform/speaker.h"
#include "platform/speechoutput.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <QtEndian>
#include <cstdio>

namespace {

using rivek::ui::Speaker;

// A WAV file of 16-bit mono samples, its sizes filled in when it closes.
class WavFile : public rivek::ui::SpeechOutput
{
public:
    explicit WavFile(const QString &path) : m_file(path) {}
    ~WavFile() override { finish(); }

    bool open(int sampleRate) override
    {
        m_sampleRate = sampleRate;
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        return m_file.write(header(0)) == headerSize;
    }

    bool write(std::span<const std::int16_t> samples) override
    {
        QByteArray bytes(qsizetype(samples.size_bytes()), Qt::Uninitialized);
        qToLittleEndian<std::int16_t>(samples.data(), qsizetype(samples.size()), bytes.data());
        m_dataBytes += quint32(bytes.size());
        return m_file.write(bytes) == bytes.size();
    }

    std::chrono::milliseconds queued() override { return {}; }
    void discard() override {}

private:
    static constexpr qint64 headerSize = 44;

    QByteArray header(quint32 dataBytes) const
    {
        QByteArray bytes;
        const auto add32 = [&bytes](quint32 value) {
            const auto le = qToLittleEndian(value);
            bytes.append(reinterpret_cast<const char *>(&le), 4);
        };
        const auto add16 = [&bytes](quint16 value) {
            const auto le = qToLittleEndian(value);
            bytes.append(reinterpret_cast<const char *>(&le), 2);
        };
        bytes.append("RIFF");
        add32(36 + dataBytes);
        bytes.append("WAVEfmt ");
        add32(16);
        add16(1); // PCM
        add16(1); // mono
        add32(quint32(m_sampleRate));
        add32(quint32(m_sampleRate) * 2);
        add16(2);
        add16(16);
        bytes.append("data");
        add32(dataBytes);
        return bytes;
    }

    void finish()
    {
        if (!m_file.isOpen())
            return;
        m_file.seek(0);
        m_file.write(header(m_dataBytes));
        m_file.close();
    }

    QFile m_file;
    int m_sampleRate = 0;
    quint32 m_dataBytes = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 4) {
        std::fputs("Usage: speechsamples DATA-FOLDER|- TEXT-FILE WAV-FILE|--play\n", stderr);
        return 2;
    }
    QFile textFile(arguments[2]);
    if (!textFile.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "Cannot read %s\n", qPrintable(arguments[2]));
        return 2;
    }
    const QString text = QString::fromUtf8(textFile.readAll()).trimmed();
    const QString dataFolder = arguments[1] == u"-" ? QString() : arguments[1];
    const QString wavPath = arguments[3];
    Speaker::OutputMaker output = &rivek::ui::makeSpeechOutput;
    if (wavPath != u"--play")
        output = [wavPath] { return std::make_unique<WavFile>(wavPath); };

    int status = 1;
    QElapsedTimer clock;
    {
        Speaker speaker(nullptr, output, dataFolder);
        QObject::connect(&speaker, &Speaker::finished, &app, [&status, &clock] {
            std::printf("Heard to its end after %lld ms\n", clock.elapsed());
            status = 0;
            QCoreApplication::quit();
        });
        QObject::connect(&speaker, &Speaker::failed, &app, [&status](Speaker::Fault fault) {
            std::fprintf(stderr, "No speech: fault %d\n", int(fault));
            if (fault == Speaker::Fault::NoOutput)
                status = 3;
            QCoreApplication::quit();
        });
        // A voice that never ends is a failure, not a hang.
        QTimer::singleShot(60000, &app, [] {
            std::fputs("No end of the sentence within a minute\n", stderr);
            QCoreApplication::quit();
        });
        clock.start();
        speaker.say(text);
        app.exec();
    }
    return status;
}
