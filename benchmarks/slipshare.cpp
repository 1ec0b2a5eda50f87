// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
// How many of a fast learner's typos get a line naming the slip, per
// exercise and typo, and which slips the lines name.
#include "lessonanswers.h"

#include <QCoreApplication>
#include <QTextStream>
#include <array>
#include <map>

namespace {

// Runs each generated typo of each lesson answer through findSlip() and prints how often a slip
// was found. The main loop fills two maps keyed by exercise: one tallies wrong and named variants
// per typo, the other counts the slips found. The printing loop then walks the first map, sums a
// total per exercise and looks up that exercise's slips in the second.
const char *typoName(Typo typo)
{
    switch (typo) {
    case Typo::LetterChanged:
        return "one letter changed";
    case Typo::AccentDropped:
        return "an accent dropped";
    case Typo::PrefixMoved:
        return "a prefix moved";
    }
    return "";
}

// In the order of slips::Slip.
constexpr std::array<const char *, 16> slipNames{
    "none",           "letter case",   "mark missing",  "mark too many",
    "long/short",     "other accents", "blank missing", "blank too many",
    "hyphen missing", "blanks",        "prefix after",  "prefix before",
    "other person",   "other subject", "base form",     "other question",
};

struct Share
{
    int wrong = 0;
    int named = 0;
    int vowelForVowel = 0; // of those left without a line: a vowel changed into another
};

bool isVowel(QChar c)
{
    // Lower-casing first lets the one list serve capitals too.
    return QStringLiteral("aáeéiíoóöőuúüű").contains(c.toLower());
}

// The changed letter of a typo of the same length was a vowel and is one.
bool vowelForVowel(const QString &typed, const QString &expected)
{
    // The first difference decides: "hoz" for "ház" differs at index 1, o against á, so true. The
    // expected text must be at least as long as the typed one.
    for (qsizetype i = 0; i < typed.size(); ++i) {
        if (typed[i] != expected[i])
            return isVowel(typed[i]) && isVowel(expected[i]);
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    std::map<QString, std::map<Typo, Share>> shares;
    std::map<QString, std::map<int, int>> slipsNamed;
    for (const LessonAnswer &answer : lessonAnswers()) {
        for (const TypedVariant &variant : typosOf(answer.expected)) {
            // A variant that came out unchanged is no typo and would inflate the count of wrong
            // ones.
            if (variant.typed == answer.expected)
                continue;
            // The entry is made here and counted at once, so wrong is at least 1 wherever the
            // printing divides by it.
            Share &share = shares[answer.exercise][variant.typo];
            ++share.wrong;
            const rivek::slips::Found found =
                rivek::slips::findSlip(variant.typed, answer.expected, answer.known);
            if (found.slip != rivek::slips::Slip::None) {
                ++share.named;
                // Keyed by the slip's number, which later indexes slipNames.
                ++slipsNamed[answer.exercise][int(found.slip)];
            } else if (variant.typo == Typo::LetterChanged &&
                       vowelForVowel(variant.typed, answer.expected)) {
                ++share.vowelForVowel;
            }
        }
    }
    for (const auto &[exercise, byTypo] : shares) {
        Share all;
        for (const auto &[typo, share] : byTypo) {
            out << "exercise " << exercise << ", " << typoName(typo) << ": " << share.named
                << " of " << share.wrong << " (" << Qt::fixed << qSetRealNumberPrecision(1)
                << 100.0 * share.named / share.wrong << " %)";
            // With 10 wrong, 6 named and 3 vowel swaps, the remainder printed is 1.
            if (typo == Typo::LetterChanged)
                out << "; without a line: " << share.vowelForVowel
                    << " a vowel for another vowel (vowel harmony, o/e), "
                    << share.wrong - share.named - share.vowelForVowel
                    << " a consonant changed or put for a vowel";
            out << '\n';
            all.wrong += share.wrong;
            all.named += share.named;
        }
        // One decimal here too: the stream keeps the number format set in the loop above.
        out << "exercise " << exercise << ", all: " << all.named << " of " << all.wrong << " ("
            << 100.0 * all.named / all.wrong << " %); slips named:";
        // An exercise without named slips gets an empty map here, and the list stays blank.
        for (const auto &[slip, count] : slipsNamed[exercise])
            out << ' ' << slipNames[std::size_t(slip)] << ' ' << count << ',';
        out << '\n';
    }
    return 0;
}
