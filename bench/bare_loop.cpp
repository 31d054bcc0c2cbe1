/*
 * Reads the contracts of a SQLite file into memory, then takes them one by one through three
 * statements that are prepared once and reused, and draws a PDF row from the results. A lookup
 * binds the contract and leaves its statement on the row found; the caller reads the columns and
 * must reset it before the next contract, since SQLite refuses new bindings until then. A failed
 * prepare or an empty lookup throws, and the owning pointers release what is open.
 */
#include "bench/bare_loop.h"

#include <sqlite3.h>

#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <memory>

#include "platform/core/errors.h"

namespace torvix {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Statement prepare(sqlite3* database, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        throw Error(sqlite3_errmsg(database));
    return {statement, sqlite3_finalize};
}

// A NULL column arrives as a null pointer, which becomes a null QString.
QString textAt(const Statement& statement, int column) {
    return reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), column));
}

struct Contract {
    double employee;
    QByteArray number;
};

// The name statement has one parameter and the other two have two, hence the count. SQLITE_STATIC
// makes SQLite keep the pointer without copying, so the contract must outlive the step.
void lookUp(const Statement& statement, const Contract& contract) {
    sqlite3_bind_double(statement.get(), 1, contract.employee);
    if (sqlite3_bind_parameter_count(statement.get()) > 1)
        sqlite3_bind_text(statement.get(), 2, contract.number.constData(), -1, SQLITE_STATIC);
    if (sqlite3_step(statement.get()) != SQLITE_ROW)
        throw Error("A lookup of the bare loop found nothing");
}

std::vector<Contract> contractsOf(sqlite3* database) {
    std::vector<Contract> contracts;
    const Statement all = prepare(database, "SELECT cod_empl, nro_cont FROM nm_contr");
    while (sqlite3_step(all.get()) == SQLITE_ROW)
        contracts.push_back({sqlite3_column_double(all.get(), 0), textAt(all, 1).toUtf8()});
    return contracts;
}

}  // namespace

void runBareLoop(const QString& databaseFile, const QString& pdfFile) {
    sqlite3* database = nullptr;
    sqlite3_open_v2(qUtf8Printable(databaseFile), &database, SQLITE_OPEN_READONLY, nullptr);
    // Declared before the statements and so destroyed after them: sqlite3_close refuses a
    // connection that still has unfinalized statements.
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> closer(database, sqlite3_close);

    const std::string ofContract =
        " FROM nm_autol WHERE cod_empr = 1 AND cod_empl = ? AND nro_cont = ? AND tip_plan = 'N'"
        " AND fec_proc BETWEEN '2017-08-01 00:00:00' AND '2017-08-31 00:00:00'";
    const Statement name =
        prepare(database, "SELECT nom_empl, ape_empl FROM bi_emple WHERE cod_empr = 1 AND cod_empl = ?");
    const Statement existence = prepare(database, "SELECT cod_ccos" + ofContract + " ORDER BY cod_ccos DESC");
    // SUM without GROUP BY yields one row even when nothing matches, so it is the existence lookup
    // that throws for a contract without rows in the month.
    const Statement sums = prepare(
        database,
        "SELECT SUM(ing_salu), SUM(csa_empl), SUM(csa_patr), SUM(upc_valo), SUM(ing_pens), SUM(ige_valo),"
        " SUM(ima_valo), SUM(cop_patr), SUM(ing_arps), SUM(var_fsps), SUM(cop_empl), SUM(cop_paar),"
        " SUM(afp_ssol), SUM(afp_ssub), SUM(car_patr), SUM(tar_patr)" +
            ofContract);

    QPdfWriter pdf(pdfFile);
    pdf.setResolution(254);  // tenths of a millimetre
    pdf.setPageLayout({QPageSize(QPageSize::Letter), QPageLayout::Landscape, {}});
    QPainter painter(&pdf);
    painter.setFont(QFont("Liberation Sans Narrow", 9));
    const QLocale locale("es_CO");

    // Tops run from 560 to 560 + 50 * 28 = 1960, so the last row ends at 2010, within the 2159
    // units of a Letter page on its side.
    constexpr int kRowsOnPage = 29;
    int row = 0;
    for (const Contract& contract : contractsOf(database)) {
        if (row == kRowsOnPage) {
            pdf.newPage();
            row = 0;
        }
        const int top = 560 + 50 * row++;
        lookUp(name, contract);
        // Format 'f' keeps the digits; the default would print 52007919 as 5.20079e+07.
        painter.drawText(QRect(115, top, 200, 50), Qt::AlignLeft, QString::number(contract.employee, 'f', 0));
        painter.drawText(QRect(323, top, 400, 50), Qt::AlignLeft, textAt(name, 0) + ' ' + textAt(name, 1));
        painter.drawText(QRect(730, top, 160, 50), Qt::AlignHCenter, contract.number);
        sqlite3_reset(name.get());
        lookUp(existence, contract);
        sqlite3_reset(existence.get());
        lookUp(sums, contract);
        for (int column = 0; column < 8; ++column) {
            painter.drawText(QRect(901 + 225 * column, top, 210, 50), Qt::AlignRight,
                             locale.toString(sqlite3_column_double(sums.get(), column), 'f', 2));
        }
        sqlite3_reset(sums.get());
    }
}

}  // namespace torvix
