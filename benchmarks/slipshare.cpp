// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
// How many of a fast learner's typos get a line naming the slip, per
// exercise and typo, and which slips the lines name.
#include "lessonanswers.h"

#include <QCoreApplication>
#include <QTextStream>
#include <map>

namespace {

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

struct Share
{
    int wrong = 0;
    int named = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    std::map<QString, std::map<Typo, Share>> shares;
    std::map<QString, std::map<int, int>> slipsNamed;
    for (const LessonAnswer &answer : lessonAnswers()) {
        for (const TypedVariant &variant : typosOf(answer.expected)) {
            if (variant.typed == answer.expected)
                continue;
            Share &share = shares[answer.exercise][variant.typo];
            ++share.wrong;
            const rivek::slips::Found found =
                rivek::slips::findSlip(variant.typed, answer.expected, answer.known);
            if (found.slip != rivek::slips::Slip::None) {
                ++share.named;
                ++slipsNamed[answer.exercise][int(found.slip)];
            }
        }
    }
    for (const auto &[exercise, byTypo] : shares) {
        Share all;
        for (const auto &[typo, share] : byTypo) {
            out << "exercise " << exercise << ", " << typoName(typo) << ": " << share.named
                << " of " << share.wrong << " (" << Qt::fixed << qSetRealNumberPrecision(1)
                << 100.0 * share.named / share.wrong << " %)\n";
            all.wrong += share.wrong;
            all.named += share.named;
        }
        out << "exercise " << exercise << ", all: " << all.named << " of " << all.wrong << " ("
            << 100.0 * all.named / all.wrong << " %); slips named (enum value: count):";
        for (const auto &[slip, count] : slipsNamed[exercise])
            out << ' ' << slip << ':' << count;
        out << '\n';
    }
    return 0;
}
