// Hand-made workbooks and a second reader (openpyxl) for the tests of the workbook class.
#pragma once
#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>

namespace qav::test::xlsx {

extern const QByteArray FIRST_SHEET;

// Writes a zip holding the given entries in their order.
bool writeZip(const QString& path, const QList<QPair<QString, QByteArray>>& entries);
// The entries of a workbook of two sheets ("<firstName>", "余料") with shared, rich and inline
// strings, numbers, a boolean, rows and cells without references and a column width.
QList<QPair<QString, QByteArray>> handMadeEntries(const QString& firstName = QStringLiteral("需求"));
// Writes a workbook of one sheet with openpyxl, row by row from 1: a number or a text as it is, a
// text "=…" as a formula (saved without a result, as openpyxl does), "date:YYYY-MM-DD" as a date,
// null as an empty cell; a text longer than a workbook cell holds is written whole (openpyxl would
// cut it to 32,767 characters). False on failure.
bool writeWithOpenpyxl(const QString& path, const QJsonArray& rows);
// What openpyxl reads: {sheet: {"cells": {"A1": value}, "widths": {"D": width}}}; empty on failure.
// A date-time cell reads as {"datetime": "2024-03-05 08:30:00"}.
QJsonObject readWithOpenpyxl(const QString& path);
// A workbook made by openpyxl: `body` is Python acting on the first sheet `ws` (the modules
// datetime and openpyxl imported); false when the script failed.
bool writeWithOpenpyxl(const QString& path, const QString& body);
// The first sheet as headless LibreOffice saves it as CSV (UTF-8), read back row by row: an array
// of rows, each an array of the cells' texts; empty on failure.
QJsonArray readCsvWithLibreOffice(const QString& path);

} // namespace qav::test::xlsx
