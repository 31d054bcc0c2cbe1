#pragma once

#include <QString>
#include <optional>

#include "platform/core/extended.h"

// Numbers as the user reads and types them. Written numbers are rounded with halves away from zero,
// a number that rounds to zero has no sign, and one that is not finite raises ConversionError.

namespace torvix {

/// Exactly `decimals` decimals, from at most 18 significant digits.
QString fixedText(Extended value, int decimals, QStringView decimalSeparator,
                  QStringView thousandsSeparator = {});

/// Two decimals and the locale's separators: 1.234,50.
QString amountText(Extended value);

/// The shortest form of at most 15 significant digits, without grouping; 1E15 and 1E-6 beyond.
QString generalText(Extended value);

/// By a pattern of "0" and "#" digit places, "." and "," for the locale's separators, and literal
/// text before and after them. Up to three sections divided by ";" serve positive, negative and zero.
QString formatNumber(const QString& pattern, Extended value);

/// Digits with an optional sign, decimals and exponent; blanks around them are allowed, grouping is not.
std::optional<Extended> tryParseNumber(QStringView text);
Extended parseNumber(QStringView text);

/// Decimal digits with an optional sign; blanks around them are allowed.
qint32 parseInteger(QStringView text);

}  // namespace torvix
