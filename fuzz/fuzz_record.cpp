// Fuzz target: the rows of a long recording (rdx450-cli record). The bytes
// are the module's answers in the order the recorder takes them: the caption
// block read when supervision starts, then polls of a status block and a coil
// block, each cut or padded to its answer length (the link passes on only
// answers of the exact length). After the captions the header is built, after
// each poll a row, as the recorder does; every row must have a field per
// header column and must come back field for field from its CSV text.
#include "monitor/csvtext.h"
#include "monitor/displaycatalog.h"
#include "monitor/displaystate.h"
#include "monitor/measurementdecode.h"
#include "monitor/recordcolumns.h"
#include "monitor/statusdecode.h"

#include <QByteArray>
#include <QDateTime>
#include <QStringList>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char *what, const QString &detail = {})
{
    std::fprintf(stderr, "fuzz_record: %s %s\n", what, qPrintable(detail));
    std::abort();
}

QByteArray take(const uint8_t *&data, size_t &size, qsizetype length)
{
    const qsizetype n = qMin<qsizetype>(length, qsizetype(size));
    QByteArray out(reinterpret_cast<const char *>(data), n);
    out.append(QByteArray(length - n, '\0'));
    data += n;
    size -= size_t(n);
    return out;
}

// A CSV row read back as a spreadsheet reads it; false when the text is not
// exactly one row ending in CRLF.
bool readCsvRow(const QString &text, QStringList &fields)
{
    if (!text.endsWith(QLatin1String("\r\n")))
        return false;
    const QString body = text.chopped(2);
    QString field;
    bool quoted = false;
    bool wasQuoted = false;
    for (qsizetype i = 0; i < body.size(); ++i) {
        const QChar c = body.at(i);
        if (quoted) {
            if (c != QLatin1Char('"')) {
                field += c;
            } else if (i + 1 < body.size() && body.at(i + 1) == QLatin1Char('"')) {
                field += c; // a doubled quote
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == QLatin1Char(',')) {
            fields << field;
            field.clear();
            wasQuoted = false;
        } else if (c == QLatin1Char('"') && field.isEmpty() && !wasQuoted) {
            quoted = wasQuoted = true;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('"') || wasQuoted) {
            return false; // a line break or quote outside quotes, text after a closing quote
        } else {
            field += c;
        }
    }
    fields << field;
    return !quoted;
}

void checkRow(const QStringList &fields, qsizetype columns, const char *what)
{
    if (fields.size() != columns)
        fail(what, QStringLiteral("has %1 fields for %2 columns").arg(fields.size()).arg(columns));
    const QString text = rdx::csvRow(fields);
    // The file is written in UTF-8: the text must survive it unchanged.
    if (QString::fromUtf8(text.toUtf8()) != text)
        fail(what, QStringLiteral("does not survive UTF-8: ") + text);
    QStringList back;
    if (!readCsvRow(text, back) || back != fields)
        fail(what, QStringLiteral("does not read back from its CSV text: ") + text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // One caption answer and at most 3 polls: a poll after a poll covers
    // whatever an earlier state leaves behind.
    if (size < 4
        || size > 4 + size_t(rdx::monitor::kCaptionAnswerLength)
                + 3 * size_t(rdx::monitor::kStatusAnswerLength + rdx::monitor::kCoilAnswerLength))
        return 0;
    // The PC time of the rows.
    const auto seconds = qint64(quint32(data[0] << 24 | data[1] << 16 | data[2] << 8 | data[3]));
    data += 4;
    size -= 4;
    rdx::DisplayState display;
    rdx::monitor::initialDisplay(display);
    rdx::monitor::Set_Display_Caption(take(data, size, rdx::monitor::kCaptionAnswerLength), display);
    const QStringList header = rdx::monitor::recordHeader(display);
    checkRow(header, header.size(), "the header");
    if (header.size() < 2 || header.first() != QLatin1String("PC time"))
        fail("the header does not start with the PC time");
    do {
        const rdx::monitor::StatusDecode status
            = rdx::monitor::Set_Display_Value(take(data, size, rdx::monitor::kStatusAnswerLength), display);
        if (!status.decoded)
            fail("a status answer of the full length is not decoded");
        if (!rdx::monitor::Display_Status(take(data, size, rdx::monitor::kCoilAnswerLength), display))
            fail("a coil answer of the full length is not decoded");
        const QDateTime now = QDateTime::fromSecsSinceEpoch(seconds);
        const QStringList row = rdx::monitor::recordRow(display, status.targetSpeed, now);
        checkRow(row, header.size(), "a row");
        if (row.first().size() != 19)
            fail("the PC time is not yyyy-MM-dd HH:mm:ss:", row.first());
    } while (size > 0);
    return 0;
}
