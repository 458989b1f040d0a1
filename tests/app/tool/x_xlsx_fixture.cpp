// Hand-made workbooks and a second reader (openpyxl) for the tests of the workbook class.
#include "x_xlsx_fixture.h"
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>
#include <QJsonDocument>
#include <QProcess>
#include <quazip.h>
#include <quazipfile.h>

namespace qav::test::xlsx {

// Writes a zip holding the given entries (the name keeps its order).
bool writeZip(const QString& path, const QList<QPair<QString, QByteArray>>& entries)
{
    // The QuaZipFile objects below write through this one archive, so it is opened first and
    // closed only after the last entry has been closed.
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    for (const auto& entry : entries) {
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(entry.first)))
            return false;
        file.write(entry.second);
        file.close();
    }
    // close() writes the zip's central directory, so the error code is read after it; read
    // earlier, it would miss a failure of that last step.
    zip.close();
    return zip.getZipError() == 0;
}

// The ids rId1 and rId2 are the ones workbookXml() gives its two sheets. One sheet target is
// relative to xl/ and the other absolute from the package root, so a reader has to resolve both
// forms. The shared strings are in strings.xml, which a reader finds only by following the
// relationship type, not by assuming the customary file name.
const QByteArray WORKBOOK_RELS = R"(<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/first.xml"/>
<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="/xl/worksheets/second.xml"/>
<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="strings.xml"/>
</Relationships>)";

// The names go into the XML attributes unescaped, so they must not hold a quote, an ampersand or
// an angle bracket. arg() with two texts replaces both markers in one pass: a "%2" inside the
// first name stays text.
QByteArray workbookXml(const QString& first, const QString& second)
{
    return QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
<sheets><sheet name="%1" sheetId="1" r:id="rId1"/><sheet name="%2" sheetId="2" r:id="rId2"/></sheets></workbook>)")
        .arg(first, second)
        .toUtf8();
}

// Cells of type "s" refer to these entries by position from 0. Entry 1 is split into runs that
// join to "1200 mm" ("12" + "00 mm"); the phonetic text in rPh is not part of the value.
const QByteArray SHARED = R"(<?xml version="1.0" encoding="UTF-8"?>
<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="2" uniqueCount="2">
<si><t>长度</t></si>
<si><r><t>12</t></r><r><rPr><b/></rPr><t xml:space="preserve">00 mm</t></r><rPh><t>ignored</t></rPh></si>
</sst>)";

// The first sheet: shared strings, a rich string, numbers, a boolean, an inline string, cells and
// rows without references, a column width.
extern const QByteArray FIRST_SHEET;
// Row 1 reads "长度" and "1200 mm" through the shared strings. Row 2 and cell B3 are absent. The
// last row has no number and follows row 3, so it is row 4, and its cells without references fall
// on A4 and B4. The width 22.5 covers columns 2 to 3, that is B and C. The extern declaration
// gives the constant external linkage; a const at namespace scope is otherwise private to its
// source file.
const QByteArray FIRST_SHEET = R"(<?xml version="1.0" encoding="UTF-8"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
<cols><col min="2" max="3" width="22.5" customWidth="1"/></cols>
<sheetData>
<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c></row>
<row r="3"><c r="A3"><v>1496</v></c><c r="C3"><v>30.125</v></c><c r="D3" t="b"><v>1</v></c></row>
<row><c t="inlineStr"><is><t>内联</t></is></c><c t="str"><v>formula text</v></c></row>
</sheetData></worksheet>)";

// A single negative fraction at B2: row 1 and column A hold nothing, so a reader that counts cells
// instead of using the references would put it at A1.
const QByteArray SECOND_SHEET = R"(<?xml version="1.0" encoding="UTF-8"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>
<row r="2"><c r="B2"><v>-7.5</v></c></row></sheetData></worksheet>)";

// The entry names must stay in step with the targets in WORKBOOK_RELS, or the sheets and strings
// can't be found. The result is meant for writeZip(), which keeps this order.
QList<QPair<QString, QByteArray>> handMadeEntries(const QString& firstName)
{
    return {{QStringLiteral("xl/workbook.xml"), workbookXml(firstName, QStringLiteral("余料"))},
            {QStringLiteral("xl/_rels/workbook.xml.rels"), WORKBOOK_RELS},
            {QStringLiteral("xl/strings.xml"), SHARED},
            {QStringLiteral("xl/worksheets/first.xml"), FIRST_SHEET},
            {QStringLiteral("xl/worksheets/second.xml"), SECOND_SHEET}};
}

namespace {

// Runs a Python script with the file as its argument and `input` on its standard input; false
// (with its errors as a warning) when it fails.
bool runPython(const QString& script, const QString& path, const QByteArray& input = QByteArray())
{
    QProcess python;
    // The arguments go to the interpreter as a list without a shell, so neither the script nor the
    // path needs quoting. With -c the path arrives as sys.argv[1].
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, path});
    if (!python.waitForStarted(30000))
        return false;
    python.write(input);
    // A script that reads its standard input to the end waits until this channel is closed;
    // without the call it would hang until the time limit below.
    python.closeWriteChannel();
    // A time-out and a non-zero exit code both count as failure; an uncaught Python exception ends
    // with such a code and leaves its traceback on the error channel.
    if (!python.waitForFinished(30000) || python.exitCode() != 0) {
        qWarning() << python.readAllStandardError();
        return false;
    }
    return true;
}

} // namespace

// The rows travel as JSON on standard input, which keeps numbers, texts and nulls apart. Texts
// over 32,767 characters are put back after saving: the sheet's XML is searched for the escaped
// first 32,767 characters followed by "<", and the first match is replaced by the whole text. The
// "<" ties the match to the end of a text element. The archive is rewritten under a ".new" name
// and then moved over the first one.
bool writeWithOpenpyxl(const QString& path, const QJsonArray& rows)
{
    const QString script = QStringLiteral(R"(
import datetime, json, shutil, sys, zipfile, openpyxl
from xml.sax.saxutils import escape
book = openpyxl.Workbook()
sheet = book.active
long = []
for r, row in enumerate(json.loads(sys.stdin.read()), start=1):
    for c, value in enumerate(row, start=1):
        if isinstance(value, str) and value.startswith("date:"):
            value = datetime.datetime.strptime(value[5:], "%Y-%m-%d")
        if isinstance(value, str) and len(value) > 32767:
            long.append(value)
        if value is not None:
            sheet.cell(row=r, column=c, value=value)
book.save(sys.argv[1])
# openpyxl cuts a text to the 32,767 characters of a workbook cell; other programs write more.
if long:
    name = "xl/worksheets/sheet1.xml"
    with zipfile.ZipFile(sys.argv[1]) as z:
        entries = [(i, z.read(i.filename)) for i in z.infolist()]
    with zipfile.ZipFile(sys.argv[1] + ".new", "w", zipfile.ZIP_DEFLATED) as z:
        for info, data in entries:
            if info.filename == name:
                text = data.decode("utf-8")
                for value in long:
                    text = text.replace(escape(value[:32767]) + "<", escape(value) + "<", 1)
                data = text.encode("utf-8")
            z.writestr(info.filename, data)
    shutil.move(sys.argv[1] + ".new", sys.argv[1])
)");
    return runPython(script, path, QJsonDocument(rows).toJson(QJsonDocument::Compact));
}

// The workbook is loaded with openpyxl's defaults, so a formula cell gives its formula, not a
// result. Empty cells and columns without a width of their own are left out. json.dumps calls
// plain() only for values it can't encode, such as dates, and escapes non-ASCII characters, so the
// output doesn't depend on the locale.
QJsonObject readWithOpenpyxl(const QString& path)
{
    const QString script = QStringLiteral(R"(
import json, sys, openpyxl
book = openpyxl.load_workbook(sys.argv[1])
out = {}
for ws in book.worksheets:
    cells = {c.coordinate: c.value for row in ws.iter_rows() for c in row if c.value is not None}
    widths = {k: d.width for k, d in ws.column_dimensions.items() if d.customWidth}
    out[ws.title] = {"cells": cells, "widths": widths}
def plain(value):
    if hasattr(value, "isoformat"):
        return {"datetime": value.isoformat(sep=" ")}
    return str(value)
print(json.dumps(out, default=plain))
)");
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, path});
    // A process that could not start also makes waitForFinished() return false, so there is no
    // separate check for the start.
    if (!python.waitForFinished(30000) || python.exitCode() != 0) {
        qWarning() << python.readAllStandardError();
        return {};
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

// The body is inserted at the top level of the script, between creating the workbook and saving
// it, so its first line must start without indentation. An exception in it prevents the save and
// gives false.
bool writeWithOpenpyxl(const QString& path, const QString& body)
{
    const QString script = QStringLiteral("import datetime, sys, openpyxl\nbook = openpyxl.Workbook()\nws = book.active\n") + body
        + QStringLiteral("\nbook.save(sys.argv[1])\n");
    return runPython(script, path);
}

// This takes two steps: LibreOffice converts into a temporary folder, then Python's csv module
// parses the result, so quoted commas and line breaks within a cell are handled. Both folders
// vanish on return, so the text has to be read before that.
QJsonArray readCsvWithLibreOffice(const QString& path)
{
    QTemporaryDir out;
    QTemporaryDir profile; // a profile of its own: parallel tests never share LibreOffice's lock
    if (!out.isValid() || !profile.isValid())
        return {};
    QProcess office;
    office.start(QStringLiteral("soffice"),
                 {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile.path()).toString(),
                  QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--convert-to"),
                  QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"), QStringLiteral("--outdir"), out.path(),
                  path});
    if (!office.waitForFinished(120000) || office.exitCode() != 0) {
        qWarning() << office.readAllStandardError();
        return {};
    }
    // The converted file keeps the workbook's name up to the last dot: "a.b.xlsx" becomes
    // "a.b.csv".
    const QString csv = QDir(out.path()).filePath(QFileInfo(path).completeBaseName() + QStringLiteral(".csv"));
    // newline='' leaves line breaks untouched, so the csv reader itself decides which end a row
    // and which belong to a quoted cell.
    const QString script = QStringLiteral(R"(
import csv, json, sys
with open(sys.argv[1], newline='', encoding='utf-8') as f:
    print(json.dumps(list(csv.reader(f))))
)");
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, csv});
    if (!python.waitForFinished(30000) || python.exitCode() != 0) {
        qWarning() << python.readAllStandardError();
        return {};
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).array();
}

} // namespace qav::test::xlsx
