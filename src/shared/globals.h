// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <QString>
#include <array>

// The few values every window shares. One instance each for the whole run;
// nothing here is saved anywhere.
namespace rivek {

inline QString title;
inline QString wrongtext;
inline QString donetext;
inline QString crlf;
// Resource numbers of the person pictograms (0..7) and the yes/no signs (8, 9).
inline std::array<int, 10> iconids{};
// Open and solved colour of the gap kinds "h", "a", "al" and "t", in that
// order, as "&H" colour texts (0x00BBGGRR).
inline std::array<QString, 8> gapcolours{};
// 0 until the About box has been closed once.
inline int splashdone = 0;

inline constexpr QStringView lessonSuffix = u"   ---   8. lecke";

void settexts();
void setcolours();
void seticons();

} // namespace rivek
