/*
 * Keeps a chart run in a file with a row limit: start writes the header and the existing rows in
 * one step and reopens the file for appending. append writes and flushes one row. When the count
 * reaches the limit, dropOlderHalf reads the file back, keeps the header and the newest half of
 * the rows, rewrites the file and reopens it.
 */
#include "monitor/chartarchive.h"

#include <QList>

namespace rdx {

namespace {

const SaveOptions kDataFolder{LinkRule::RefuseLinks, -1};

} // namespace

SaveOutcome ChartArchive::start(
    const QString &path, const QString &header, const QString &rows, int rowCount, int maxRows)
{
    // Closes any earlier file before it is replaced.
    stop();
    m_path = path;
    m_header = header;
    // At least 2, so dropOlderHalf keeps at least one row.
    m_maxRows = qMax(2, maxRows);
    m_rows = rowCount;
    const SaveOutcome saved = saveFileAtomically(path, (header + rows).toUtf8(), kDataFolder);
    if (!saved.ok())
        return saved;
    return reopen();
}

SaveOutcome ChartArchive::reopen()
{
    m_file.close();
    return openForAppending(m_path, m_file, kDataFolder);
}

void ChartArchive::stop() { m_file.close(); }

SaveOutcome ChartArchive::append(const QString &row)
{
    if (!m_file.isOpen())
        return SaveOutcome::failed(QStringLiteral("the file is not open"));
    const QByteArray bytes = row.toUtf8();
    // After a short write or a failed flush the file stays closed, and later appends fail until
    // start is called again.
    if (m_file.write(bytes) != bytes.size() || !m_file.flush()) {
        const QString why = m_file.errorString();
        m_file.close();
        return SaveOutcome::failed(why);
    }
    ++m_rows;
    if (m_rows >= m_maxRows)
        return dropOlderHalf();
    return SaveOutcome::saved();
}

SaveOutcome ChartArchive::dropOlderHalf()
{
    bool ok = false;
    const QByteArray all = contents(&ok);
    m_file.close();
    if (!ok)
        return SaveOutcome::failed(QStringLiteral("the kept run could not be read back"));
    // Rows end in CRLF; the first line is the header.
    const int keep = m_maxRows / 2;
    // The row end before the newest `keep` rows (-1: keep every row).
    qsizetype cut = all.size();
    // Finds keep + 1 row ends from the back. With keep 2 and rows r1..r4, cut ends at r2, so r3
    // and r4 are kept. With too few row ends, cut is -1 and everything after the header's bytes is
    // kept.
    for (int found = 0; found <= keep; ++found) {
        cut = cut > 0 ? all.lastIndexOf('\n', cut - 1) : -1;
        if (cut < 0)
            break;
    }
    const QByteArray header = m_header.toUtf8();
    const QByteArray kept = cut < 0 ? all.mid(header.size()) : all.mid(cut + 1);
    const SaveOutcome saved = saveFileAtomically(m_path, header + kept, kDataFolder);
    if (!saved.ok())
        return saved;
    // Recounted from the kept rows rather than set to keep.
    m_rows = int(kept.count('\n'));
    return reopen();
}

QByteArray ChartArchive::contents(bool *ok) const
{
    QFile f(m_path);
    if (m_path.isEmpty() || !f.open(QIODevice::ReadOnly)) {
        *ok = false;
        return {};
    }
    *ok = true;
    return f.readAll();
}

} // namespace rdx
