#pragma once

#include "platform/reporting/report_template.h"

// What the suite's report templates have in common, and the words in which they are written.

namespace torvix::report_style {

inline constexpr FontDef kCompany{FontFamily::Arial, 10, true};
inline constexpr FontDef kHeading{FontFamily::Arial, 8, true};

inline constexpr auto kLeft = Qt::AlignLeft, kCentre = Qt::AlignHCenter, kRight = Qt::AlignRight;
inline constexpr bool kShifts = true;

/// Adds page number, date and time, one below the other from `corner` down.
TfrxBand withPageStamp(TfrxBand header, QPointF corner);

/// Names the program and the user, from the variables gStNomProg and gStCodUsua.
TfrxBand pageFooter();

}  // namespace torvix::report_style
