// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "platform/speaker.h"
#include "platform/speechoutput.h"
#include "shared/aloud.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

using rivek::ui::Speaker;
using rivek::ui::speechDataFolder;
using rivek::ui::SpeechOutput;
using namespace std::chrono_literals;

namespace {

// What the speaker did to its output, kept past the output's end.
struct Played
{
    std::atomic<int> opened{0};
    std::atomic<int> rate{0};
    std::atomic<long> samples{0};
    std::atomic<int> discards{0};
    bool opens = true;
    // Each write waits until released; never released, the output is as a
    // sound server that stopped answering.
    bool holds = false;
    std::mutex mutex;
    std::condition_variable released;
};

class RecordedOutput : public SpeechOutput
{
public:
    explicit RecordedOutput(std::shared_ptr<Played> played) : m_played(std::move(played)) {}
    bool open(int sampleRate) override
    {
        ++m_played->opened;
        m_played->rate = sampleRate;
        return m_played->opens;
    }
    bool write(std::span<const std::int16_t> samples) override
    {
        m_played->samples += long(samples.size());
        if (m_played->holds) {
            std::unique_lock lock(m_played->mutex);
            m_played->released.wait(lock, [] { return false; });
        }
        return true;
    }
    // Heard at once, unless told otherwise: as long as the samples last.
    std::chrono::milliseconds queued() override { return m_queued; }
    void discard() override { ++m_played->discards; }

    std::chrono::milliseconds m_queued{0};

private:
    std::shared_ptr<Played> m_played;
};

Speaker::OutputMaker recordInto(const std::shared_ptr<Played> &played,
                                std::chrono::milliseconds queued = 0ms)
{
    return [played, queued] {
        auto output = std::make_unique<RecordedOutput>(played);
        output->m_queued = queued;
        return output;
    };
}

const QString sentence = u"Kilenckor Kati és Péter kilép a lakásból."_qs;

} // namespace

class SpeakerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // First: the voice, once loaded, stays for the process.
    void withoutVoiceDataEachSentenceFails();
    void saysTheSentenceIntoItsOutput();
    void stopAndANewSentenceCutItOff();
    void withoutOutputEachSentenceFails();
    void goneWhileItsOutputHangs();
};

// The Hungarian voice's samples reach the output; the sentence starts and
// finishes once, and the output stays open for the next.
void SpeakerTest::saysTheSentenceIntoItsOutput()
{
    auto played = std::make_shared<Played>();
    Speaker speaker(nullptr, recordInto(played), speechDataFolder());
    QSignalSpy started(&speaker, &Speaker::started);
    QSignalSpy finished(&speaker, &Speaker::finished);
    QSignalSpy failed(&speaker, &Speaker::failed);
    speaker.say(sentence + u' ' + rivek::aloud::pause + u" a hegyre."_qs);
    QVERIFY(speaker.isSpeaking());
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(started.size(), 1);
    QVERIFY(failed.isEmpty());
    QVERIFY(!speaker.isSpeaking());
    QCOMPARE(played->rate.load(), 22050);
    // Some two seconds of speech, the pause included.
    QVERIFY2(played->samples > 22050, qPrintable(QString::number(played->samples)));
    speaker.say(sentence);
    QTRY_COMPARE(finished.size(), 2);
    QCOMPARE(played->opened.load(), 1);
}

// stop() silences the sentence at once, and a new sentence takes the place
// of the one being said: what was queued is dropped, no finish is told.
void SpeakerTest::stopAndANewSentenceCutItOff()
{
    auto played = std::make_shared<Played>();
    // The output says a long while is still to be heard.
    Speaker speaker(nullptr, recordInto(played, 10s), speechDataFolder());
    QSignalSpy started(&speaker, &Speaker::started);
    QSignalSpy finished(&speaker, &Speaker::finished);
    speaker.say(sentence);
    QTRY_COMPARE(started.size(), 1);
    speaker.stop();
    QVERIFY(!speaker.isSpeaking());
    QTRY_COMPARE(played->discards.load(), 1);

    speaker.say(sentence);
    QTRY_COMPARE(started.size(), 2);
    speaker.say(sentence);
    QTRY_COMPARE(played->discards.load(), 2);
    QTRY_COMPARE(started.size(), 3);
    QVERIFY(speaker.isSpeaking());
    QTest::qWait(50);
    QVERIFY(finished.isEmpty());
}

// No voice data where the speaker looks: every sentence says so at once.
void SpeakerTest::withoutVoiceDataEachSentenceFails()
{
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    auto played = std::make_shared<Played>();
    Speaker speaker(nullptr, recordInto(played), empty.path());
    QSignalSpy failed(&speaker, &Speaker::failed);
    for (int n = 1; n <= 2; ++n) {
        speaker.say(sentence);
        QTRY_COMPARE(failed.size(), n);
        QCOMPARE(failed.last()[0].value<Speaker::Fault>(), Speaker::Fault::NoVoice);
    }
    QVERIFY(!speaker.isSpeaking());
    QCOMPARE(played->opened.load(), 0);
}

// No sound output: every sentence says so and tries afresh, none hangs.
void SpeakerTest::withoutOutputEachSentenceFails()
{
    auto played = std::make_shared<Played>();
    played->opens = false;
    Speaker speaker(nullptr, recordInto(played), speechDataFolder());
    QSignalSpy failed(&speaker, &Speaker::failed);
    for (int n = 1; n <= 2; ++n) {
        speaker.say(sentence);
        QTRY_COMPARE(failed.size(), n);
        QCOMPARE(failed.last()[0].value<Speaker::Fault>(), Speaker::Fault::NoOutput);
        QVERIFY(!speaker.isSpeaking());
    }
    QCOMPARE(played->opened.load(), 2);
}

// An output that never returns, as a frozen sound server: the speaker's end
// waits for it no longer than its closing wait. Last: the stuck worker
// holds the voice for the rest of the process.
void SpeakerTest::goneWhileItsOutputHangs()
{
    auto played = std::make_shared<Played>();
    played->holds = true;
    auto speaker = std::make_unique<Speaker>(nullptr, recordInto(played), speechDataFolder());
    speaker->say(sentence);
    QTRY_VERIFY(played->samples > 0);
    speaker->stop();
    QElapsedTimer clock;
    clock.start();
    speaker.reset();
    QVERIFY2(clock.elapsed() < 3 * Speaker::closingWait.count(),
             qPrintable(QStringLiteral("the end waited %1 ms").arg(clock.elapsed())));
}

QTEST_GUILESS_MAIN(SpeakerTest)
#include "tst_speaker.moc"
