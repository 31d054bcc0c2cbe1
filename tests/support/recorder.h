#pragma once

#include "platform/data/connection.h"
#include "platform/data/sql_text.h"
#include "tests/support/helpers.h"

namespace torvix {

/// Takes the place of a database server that cannot be had here, and notes what it is sent.
struct Recorder {
    /// With runs of blanks made one.
    QStringList statements;
    /// Of each statement, in the order of its parameters.
    QList<VariantArray> values;
    /// What every select returns, and how many rows every other statement affects.
    ResultSet answer;
    int rowsAffected = 0;
    /// Statements that hold this text are refused.
    QString refused;

    void attachTo(TADConnection& connection, const QString& driver) {
        connection.Params.DriverID = driver;
        connection.openSession = [this](const ConnectionParams&) { return std::make_unique<Session>(*this); };
    }

private:
    struct Session : SqlSession {
        explicit Session(Recorder& recorder) : recorder(recorder) {}

        ResultSet select(const QString& sql, const TParams& params) override {
            execute(sql, params);
            return recorder.answer;
        }

        int execute(const QString& sql, const TParams& params) override {
            recorder.statements << sql.simplified();
            VariantArray& bound = recorder.values.emplace_back();
            for (const QString& name : toPositional(sql).names)
                bound.push_back(params.byName(name).value);
            if (!recorder.refused.isEmpty() && sql.contains(recorder.refused))
                throw DatabaseError("refused");
            return recorder.rowsAffected;
        }

        Recorder& recorder;
    };
};

}  // namespace torvix
