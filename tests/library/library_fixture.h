#pragma once

#include "general_library/dtm_gn_libre.h"
#include "tests/support/helpers.h"
#include "tests/support/test_database.h"

namespace torvix {

struct Library : testing::Test {
    TDtmGnLibre library;
};

/// The library, its own connection and the application server, all on one real database.
struct LibraryOnDatabase : testing::Test {
    LibraryOnDatabase() {
        server.ServerName = "QBelvoro.QBelvoroDmr";
        database.run("INSERT INTO gn_progr VALUES ('Nomina')");
    }

    /// Of company 7 and process 40.
    void startLog(const QString& user = "ana") {
        library.InicLog("NOMINA", 7, 40, database.connection(), user, date(2017, 8, 31), "", 2);
    }

    QStringList errorList() {
        QStringList texts;
        for (int i = 0; i < library.CdsRptErrores.recordCount(); ++i)
            texts << library.CdsRptErrores.recordAt(i)[0].toText();
        return texts;
    }

    TestDatabase database;
    SDCOMConnection server{nullptr, "Server"};
    TDtmGnLibre library;
};

}  // namespace torvix
