#pragma once
// Comma-separated text as spreadsheets read it: a field that holds a comma,
// a quote or a line break is quoted, its quotes doubled; rows end in CRLF.
#include <QString>
#include <QStringList>

namespace rdx {

QString csvField(const QString &field);
// The fields joined by commas, with the row end.
QString csvRow(const QStringList &fields);

} // namespace rdx
