#pragma once

#include <QLocale>
#include <optional>

#include "platform/core/errors.h"

namespace torvix {

/// An option that cannot be honoured. The host exits with 2.
struct UsageError : Error {
    using Error::Error;
};

/// What to set on the form in an unattended run. What is not given stays as the form has it.
struct ListingRequest {
    QString pdfFile;
    std::optional<int> company;
    std::optional<QString> startDate, endDate, observation;
    // Indexes of the radio groups' items.
    std::optional<int> conceptItem, sourceItem, planillaItem;
    bool baseFromSource = false;
    bool negativeBases = false;
    bool employerByRate = false;
    bool summarised = false;
    bool noPageBreaks = false;
};

struct CommandLine {
    bool wantsHelp = false;
    QString databaseFile;
    QString configFile;
    std::optional<QLocale> locale;
    std::optional<ListingRequest> listing;
};

/// `arguments` begin with the program's name. Raises UsageError.
CommandLine parseCommandLine(const QStringList& arguments);
QString helpText();

}  // namespace torvix
