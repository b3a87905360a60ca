#pragma once
// The chart samples of the whole run, kept in a file of the data folder as
// the rows of the saved table, so that closing the chart window (which starts
// its curves afresh) loses nothing: "Save data..." can still write every row
// since the program began polling.
//
// The file is begun afresh (its header, then the rows so far) when the run
// starts and grows by one row a poll tick, each row flushed as it is written.
// It is bounded: when it holds maxRows rows, the older half is dropped (the
// file is rewritten in one step). Every write goes through the guarded save,
// with links refused as for every file of the data folder.
#include "common/guardedsave.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace rdx {

class ChartArchive {
public:
    // Two days of rows at one a second.
    static constexpr int DefaultMaxRows = 2 * 86400;

    // Begins the file at path with header and the rows already seen (each
    // ending in its own row end).
    [[nodiscard("a run that is not kept must be told")]] SaveOutcome start(
        const QString &path, const QString &header, const QString &rows, int rowCount, int maxRows = DefaultMaxRows);
    // Appends one row; on a failure the file is closed and stays as it was.
    [[nodiscard("a row that is not kept must be told")]] SaveOutcome append(const QString &row);
    void stop();

    bool isOpen() const { return m_file.isOpen(); }
    QString path() const { return m_path; }
    int rowCount() const { return m_rows; }
    // The whole file (header and rows); empty with ok false when unreadable.
    QByteArray contents(bool *ok) const;

private:
    SaveOutcome dropOlderHalf();
    SaveOutcome reopen();

    QFile m_file;
    QString m_path;
    QString m_header;
    int m_rows = 0;
    int m_maxRows = DefaultMaxRows;
};

} // namespace rdx
