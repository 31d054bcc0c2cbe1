/*
 * Turns the program's arguments into a CommandLine, or raises UsageError. The rules between
 * options are checked first; then Parser's typed readers fetch the values and refuse bad ones. A
 * ListingRequest exists only when --pdf is given, and the listing options are refused without it.
 */
#include "host/app/command_line.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include "platform/core/text.h"

namespace torvix {
namespace {

using Options = QList<QCommandLineOption>;

// Options that make sense without a listing belong here, because only those in the other list are
// checked against --pdf.
const Options kHostOptions = {
    {{"h", "help"}, "Muestra esta ayuda."},
    {"database", "Base de datos SQLite. Sin esta opción ni --config se usa una de ejemplo.", "FILE"},
    {"config", "Archivo INI con la conexión a un servidor de base de datos.", "FILE"},
    {"locale", "Formato de números y fechas, por ejemplo es_CO.", "NAME"},
    {"pdf", "Genera el listado en este archivo, sin intervención del usuario.", "OUT"},
};

// A new entry here gets the --pdf check by itself, but has no effect until listingIn reads it.
const Options kListingOptions = {
    {"empresa", "Código de la empresa; si falta, la primera.", "CODE"},
    {"desde", "Fecha inicial; si falta, el primer día del mes actual.", "DATE"},
    {"hasta", "Fecha final; si falta, el último día del mes actual.", "DATE"},
    {"concepto", "salud, pension o riesgos.", "NAME"},
    {"fuente", "prenomina, acumulados, historico o autoliquidacion.", "NAME"},
    {"base-fuente", "Toma la base de la fuente y no de la autoliquidación."},
    {"planilla", "Tipo de planilla: N, A, C o D.", "TYPE"},
    {"bases-negativas", "Incluye las bases negativas."},
    {"aportes-patrono", "Calcula los aportes del patrono con su tarifa."},
    {"resumido", "Solo los totales de cada entidad."},
    {"sin-salto", "No empieza una página por cada entidad."},
    {"observaciones", "Texto para el encabezado de la página.", "TEXT"},
};

class Parser : public QCommandLineParser {
public:
    Parser() {
        setApplicationDescription("Carga el módulo del listado de seguridad social.");
        addOptions(kHostOptions + kListingOptions);
    }

    // An option given with an empty value yields an empty text, not nullopt, so it still counts as
    // given.
    std::optional<QString> text(const QString& option) const {
        return isSet(option) ? std::optional(value(option)) : std::nullopt;
    }

    // An absent option gives an empty name, which main.cpp reads as "not given". An explicit empty
    // value is refused, or it would pass for an absent one.
    QString file(const QString& option) const {
        if (isSet(option) && value(option).isEmpty())
            refuse(option);
        return value(option);
    }

    std::optional<int> number(const QString& option) const {
        bool valid = false;
        // The empty value of an absent option also fails to convert, so a bad number is told from
        // a missing one by isSet().
        const int result = value(option).toInt(&valid);
        if (isSet(option) && !valid)
            refuse(option);
        return valid ? std::optional(result) : std::nullopt;
    }

    // The answer is the position in `choices`, so each list must keep the order of the form's
    // radio buttons: "riesgos" gives 2. The comparison is case-sensitive.
    std::optional<int> choice(const QString& option, const QStringList& choices) const {
        if (!isSet(option))
            return std::nullopt;
        if (!choices.contains(value(option)))
            refuse(option);
        return int(choices.indexOf(value(option)));
    }

    std::optional<QLocale> locale(const QString& option) const {
        if (!isSet(option))
            return std::nullopt;
        // Qt answers a name that it does not know with some other locale.
        const QString name = value(option).section('.', 0, 0);
        // The encoding has been cut off by now: "es_CO.UTF-8" is down to "es_CO". C and POSIX must
        // be dealt with first, because the next test refuses whatever Qt resolves to C.
        if (name == "C" || name == "POSIX")
            return QLocale::c();
        // Comparing the first two letters catches a name that Qt answered with another language.
        if (QLocale(name).language() == QLocale::C || QLocale(name).name().left(2) != name.left(2))
            refuse(option);
        return QLocale(name);
    }

private:
    [[noreturn]] void refuse(const QString& option) const {
        throw UsageError(u"Valor no válido para --%1: '%2'"_s.arg(option, value(option)));
    }
};

ListingRequest listingIn(const Parser& parser) {
    return {
        .pdfFile = parser.file("pdf"),
        .company = parser.number("empresa"),
        .startDate = parser.text("desde"),
        .endDate = parser.text("hasta"),
        .observation = parser.text("observaciones"),
        .conceptItem = parser.choice("concepto", {"salud", "pension", "riesgos"}),
        .sourceItem = parser.choice("fuente", {"prenomina", "acumulados", "historico", "autoliquidacion"}),
        .planillaItem = parser.choice("planilla", {"N", "A", "C", "D"}),
        .baseFromSource = parser.isSet("base-fuente"),
        .negativeBases = parser.isSet("bases-negativas"),
        .employerByRate = parser.isSet("aportes-patrono"),
        .summarised = parser.isSet("resumido"),
        .noPageBreaks = parser.isSet("sin-salto")};
}

}  // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
    Parser parser;
    // parse(), unlike process(), neither prints nor exits, so the caller decides what to do about
    // an error.
    if (!parser.parse(arguments))
        throw UsageError(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        throw UsageError(u"Argumento inesperado: '%1'"_s.arg(parser.positionalArguments().front()));
    if (parser.isSet("database") && parser.isSet("config"))
        throw UsageError("Use --database o --config, no ambas.");
    // The listing replaces the --pdf file, so that must not be one of the inputs. QFileInfo
    // compares the files themselves, so two spellings of one path are caught. An absent option has
    // an empty path, which does not exist and is passed over.
    for (const QString input : {"database", "config"}) {
        if (const QFileInfo file(parser.value(input));
            file.exists() && file == QFileInfo(parser.value("pdf")))
            throw UsageError(u"--pdf reemplazaría el archivo de --%1."_s.arg(input));
    }
    for (const QCommandLineOption& option : kListingOptions) {
        if (parser.isSet(option) && !parser.isSet("pdf"))
            throw UsageError(u"La opción --%1 requiere --pdf."_s.arg(option.names().front()));
    }
    // The readers run even with --help, so a bad value beside it is still an error.
    return {.wantsHelp = parser.isSet("help"),
            .databaseFile = parser.file("database"),
            .configFile = parser.file("config"),
            .locale = parser.locale("locale"),
            .listing = parser.isSet("pdf") ? std::optional(listingIn(parser)) : std::nullopt};
}

QString helpText() {
    return Parser().helpText();
}

}  // namespace torvix
