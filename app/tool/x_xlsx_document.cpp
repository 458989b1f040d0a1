// The program's one workbook (.xlsx) class: reads and writes the zip with QuaZip, the parts with
// QXmlStreamReader and QXmlStreamWriter.
#include "tool/x_xlsx_document.h"
#include "api_cpp/tool/x_file_tool.h"
#include <QSet>
#include <algorithm>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QSaveFile>
#include <QBuffer>
#include <QXmlStreamWriter>
#include <QLocale>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <quazip.h>
#include <quazipfile.h>
#include <cmath>
#include <map>
#include <memory>

namespace qav::core {

namespace {

// Reads the entries of a workbook's zip into sheets held in memory and writes such sheets back as
// a new zip. Loading goes from the workbook part to the relationships, which locate the shared
// strings, styles and sheets; the sheets come last because their cells refer to those tables. A
// parsing step reports failure by throwing XReadError, which load turns into m_error. Cells are
// keyed by (row, column), both from 1, and the cell methods work on the current sheet. Saving
// builds every part anew from memory, so formulas and formatting of a loaded file are not carried
// over.
const QString REL_NS = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
// Besides the zip's entries this caps the tables of relationships, number formats and date styles;
// there, what exceeds it is left out without an error.
constexpr int MAX_ZIP_ENTRIES = 10000;
constexpr int MAX_SHARED_STRINGS = 2000000;
constexpr int MAX_SHEET_NAME = 31;

// One failure of reading, carried out of the nested parsing steps.
struct XReadError
{
    QString reason;
};

// Reads one entry of the zip with a cap on its size (the declared size may lie, so the read is capped too).
QByteArray readEntry(QuaZip& zip, const QString& name, bool required, bool* found)
{
    *found = false;
    // The name is matched without regard to case. A missing optional entry gives empty data with
    // `found` false, which callers can tell from an entry that is present but empty.
    if (!zip.setCurrentFile(name, QuaZip::csInsensitive)) {
        if (required)
            throw XReadError{QStringLiteral("缺少内容项\"%1\"").arg(name)};
        return QByteArray();
    }
    QuaZipFileInfo64 info;
    if (!zip.getCurrentFileInfo(&info))
        throw XReadError{QStringLiteral("无法读取内容项\"%1\"").arg(name)};
    // The declared size is checked first, so an entry that admits to being too large is refused
    // before anything is unpacked.
    if (info.uncompressedSize > quint64(XXlsxDocument::MAX_ENTRY_BYTES))
        throw XReadError{QStringLiteral("内容项\"%1\"超过 %2 字节").arg(name).arg(XXlsxDocument::MAX_ENTRY_BYTES)};
    // Bit 0 of a zip entry's flags marks it as encrypted; no password is ever given here, so the
    // entry is refused with its own reason.
    if (info.flags & 1)
        throw XReadError{QStringLiteral("内容项\"%1\"已加密").arg(name)};
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::ReadOnly))
        throw XReadError{QStringLiteral("无法解压内容项\"%1\"").arg(name)};
    QByteArray data;
    char buffer[65536];
    for (;;) {
        const qint64 n = file.read(buffer, sizeof buffer);
        if (n < 0)
            throw XReadError{QStringLiteral("无法解压内容项\"%1\"").arg(name)};
        if (n == 0)
            break;
        // The test comes before the append, so the buffer never grows beyond the cap, whatever
        // size the entry declared.
        if (data.size() + n > XXlsxDocument::MAX_ENTRY_BYTES)
            throw XReadError{QStringLiteral("内容项\"%1\"超过 %2 字节").arg(name).arg(XXlsxDocument::MAX_ENTRY_BYTES)};
        data.append(buffer, int(n));
    }
    file.close();
    // The checksum of an entry is known only when it has been read to its end and closed, so the
    // error is asked for after close. `found` becomes true only past this point.
    if (file.getZipError() != UNZ_OK)
        throw XReadError{QStringLiteral("内容项\"%1\"已损坏").arg(name)};
    *found = true;
    return data;
}

// The parsing loops end on an XML error just as they do at the end of the document, so each parser
// calls this after its loop. Without it a damaged part would pass for a short one.
void checkXml(const QXmlStreamReader& xml, const QString& entry)
{
    if (xml.hasError() && xml.error() != QXmlStreamReader::PrematureEndOfDocumentError)
        throw XReadError{QStringLiteral("内容项\"%1\"的 XML 有误：%2（第 %3 行）").arg(entry, xml.errorString()).arg(xml.lineNumber())};
    if (xml.hasError())
        throw XReadError{QStringLiteral("内容项\"%1\"的 XML 不完整").arg(entry)};
}

// The text of all <t> elements inside the current element (a rich or plain string), phonetic runs left out.
QString readStringItem(QXmlStreamReader& xml)
{
    QString text;
    // The reader already stands inside the item, hence 1. In
    // <si><r><t>A</t></r><r><t>B</t></r></si> the depth goes 2, 3, 2, 1 for each run and the text
    // becomes "AB"; the end of the item brings it to 0 and ends the loop.
    int depth = 1;
    bool inPhonetic = false;
    while (!xml.atEnd() && depth > 0) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++depth;
            if (xml.name() == QLatin1String("rPh"))
                inPhonetic = true;
            else if (xml.name() == QLatin1String("t") && !inPhonetic) {
                // readElementText consumes the end tag of <t> too, so the end branch below never
                // sees it and the depth is taken back here.
                text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
                --depth;
            }
        } else if (xml.isEndElement()) {
            --depth;
            if (xml.name() == QLatin1String("rPh"))
                inPhonetic = false;
        }
        if (text.size() > XXlsxDocument::MAX_ENTRY_BYTES)
            break;
    }
    return text;
}

QStringList parseSharedStrings(const QByteArray& data, const QString& entry)
{
    QStringList strings;
    QXmlStreamReader xml(data);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("si")) {
            if (strings.size() >= MAX_SHARED_STRINGS)
                throw XReadError{QStringLiteral("共享字符串超过 %1 条").arg(MAX_SHARED_STRINGS)};
            // Cells refer to a string by its position, so an item without text must be appended as
            // well; leaving it out would shift the strings after it.
            strings.append(readStringItem(xml));
        }
    }
    checkXml(xml, entry);
    return strings;
}

// "B12" → row 12, column 2; false when the reference is not a cell inside the sheet's limits.
bool parseCellRef(const QStringRef& ref, int* row, int* column)
{
    int i = 0;
    qint64 col = 0;
    while (i < ref.size() && ref.at(i).isLetter() && ref.at(i).unicode() < 128) {
        // The letters are digits of base 26 that run from 1 to 26: "B" is 2, "Z" is 26 and "AA" is
        // 1 * 26 + 1 = 27. Checking the limit after each letter also keeps a long run of letters
        // from overflowing.
        col = col * 26 + (ref.at(i).toUpper().unicode() - 'A' + 1);
        if (col > XXlsxDocument::MAX_COLUMNS)
            return false;
        ++i;
    }
    // Both parts are needed: "12" has no letters and "B" has no row. This test also makes the
    // later look at the character at `i` valid.
    if (i == 0 || i == ref.size())
        return false;
    bool ok = false;
    const qint64 r = ref.mid(i).toLongLong(&ok);
    // The conversion alone would take a sign, so "B+5" would pass as row 5; the first character
    // after the letters must be a digit.
    if (!ok || r < 1 || r > XXlsxDocument::MAX_ROWS || !ref.at(i).isDigit())
        return false;
    *row = int(r);
    *column = int(col);
    return true;
}

// Day 0 of the workbook's date serials (the 1900 date system as spreadsheet programs count it).
const QDate SERIAL_EPOCH(1899, 12, 30);

// A date serial (days since the epoch, the fraction the time of day) as a local date-time, to the
// millisecond; invalid outside the years 1 to 9999.
QDateTime dateTimeFromSerial(double serial)
{
    // The bounds are the serials of the first day of year 1 and of the day after the last one of
    // year 9999. Testing them first also keeps the multiplication below within 64 bits.
    if (!std::isfinite(serial) || serial < -693593.0 || serial >= 2958466.0)
        return QDateTime();
    qint64 msecs = qint64(std::llround(serial * 86400000.0));
    qint64 days = msecs / 86400000;
    msecs %= 86400000;
    // Division truncates towards zero, so a negative serial leaves a negative time of day. For
    // -0.25 the remainder is -21600000; adding a day gives 64800000, which is 18:00, and the day
    // count drops from 0 to -1.
    if (msecs < 0) {
        msecs += 86400000;
        --days;
    }
    return QDateTime(SERIAL_EPOCH.addDays(days), QTime::fromMSecsSinceStartOfDay(int(msecs)));
}

// The inverse of dateTimeFromSerial: whole days from the epoch plus the part of the day that has
// passed. Noon two days after the epoch gives 2 + 43200000 / 86400000 = 2.5. The clock reading is
// used as it stands, without any time zone.
double serialFromDateTime(const QDateTime& value)
{
    return double(SERIAL_EPOCH.daysTo(value.date())) + value.time().msecsSinceStartOfDay() / 86400000.0;
}

// Whether a number format shows a date or a time: the built-in date and time formats, or a code with
// a year, day, hour or second part outside quoted text and brackets.
bool isDateFormat(int id, const QString& code)
{
    if ((id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) || (id >= 50 && id <= 58))
        return true;
    bool quoted = false;
    bool bracket = false;
    for (int i = 0; i < code.size(); ++i) {
        const QChar c = code.at(i);
        // A backslash makes the next character literal, so both are skipped: the d in 0\d does not
        // make a date.
        if (c == QLatin1Char('\\')) {
            ++i;
        } else if (c == QLatin1Char('"')) {
            quoted = !quoted;
        } else if (!quoted && c == QLatin1Char('[')) {
            // Brackets hold colours and conditions, whose letters say nothing about dates:
            // "[Red]0.00" has a d but is a number format.
            bracket = true;
        } else if (!quoted && c == QLatin1Char(']')) {
            bracket = false;
        } else if (!quoted && !bracket) {
            // The letter m is not among the tests, since it stands for months as well as minutes;
            // a code such as "yyyy-mm" is already recognised by its y.
            const QChar lower = c.toLower();
            if (lower == QLatin1Char('y') || lower == QLatin1Char('d') || lower == QLatin1Char('h') || lower == QLatin1Char('s'))
                return true;
        }
    }
    return false;
}

// The indexes of the cell formats (<cellXfs>) of styles.xml that show dates or times.
QSet<int> parseDateStyles(const QByteArray& data, const QString& entry)
{
    QHash<int, QString> codes;
    QSet<int> dates;
    QXmlStreamReader xml(data);
    // <xf> elements also stand in <cellStyleXfs>, which has a numbering of its own. Only those
    // inside <cellXfs> are what a cell's s attribute refers to.
    bool inCellXfs = false;
    int index = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("cellXfs"))
            inCellXfs = false;
        if (!xml.isStartElement())
            continue;
        const auto a = xml.attributes();
        if (xml.name() == QLatin1String("numFmt")) {
            if (codes.size() < MAX_ZIP_ENTRIES)
                codes.insert(a.value(QLatin1String("numFmtId")).toInt(), a.value(QLatin1String("formatCode")).toString());
        } else if (xml.name() == QLatin1String("cellXfs")) {
            inCellXfs = true;
            index = 0;
        } else if (inCellXfs && xml.name() == QLatin1String("xf")) {
            const int id = a.value(QLatin1String("numFmtId")).toInt();
            // A built-in format has no code in the file, so the lookup gives an empty string and
            // the id alone decides. A custom code is found because <numFmts> stands before
            // <cellXfs> in the part.
            if (isDateFormat(id, codes.value(id)) && dates.size() < MAX_ZIP_ENTRIES)
                dates.insert(index);
            // Each <xf> counts, whether it shows a date or not, because cells name formats by
            // position. In the styles written by stylesXml index 0 has format 0 and index 1 has
            // the custom date code, so the set becomes {1}.
            ++index;
        }
    }
    checkXml(xml, entry);
    return dates;
}

// The value of a cell element <c> (the reader stands on its start), by the cell's type; a number in
// a date or time format (`dateStyles`) is a QDateTime.
QVariant readCellValue(QXmlStreamReader& xml, const QStringList& shared, const QString& entry, const QSet<int>& dateStyles,
                       bool* uncomputed)
{
    *uncomputed = false;
    bool hasFormula = false;
    const QString type = xml.attributes().value(QLatin1String("t")).toString();
    bool styled = false;
    const int style = xml.attributes().value(QLatin1String("s")).toInt(&styled);
    const bool isDate = styled && dateStyles.contains(style);
    QString raw;
    bool hasValue = false;
    QString inlineText;
    bool hasInline = false;
    while (!xml.atEnd()) {
        xml.readNext();
        // The loop consumes the cell up to its end tag, and the child elements are read or skipped
        // whole. parseSheet can therefore go on with the next element as if it had read only a
        // start tag.
        if (xml.isEndElement() && xml.name() == QLatin1String("c"))
            break;
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("v")) {
            raw = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            hasValue = true;
        } else if (xml.name() == QLatin1String("is")) {
            inlineText = readStringItem(xml);
            hasInline = true;
        } else if (xml.name() == QLatin1String("f")) {
            hasFormula = true;
            // The formula's text is not kept; that there was one matters only when no result was
            // saved with it.
            xml.skipCurrentElement();
        } else {
            xml.skipCurrentElement();
        }
    }
    // The checks come before the value is judged, so a cell cut off in the middle is an error and
    // not an empty cell.
    checkXml(xml, entry);
    if (type == QLatin1String("inlineStr"))
        return hasInline ? QVariant(inlineText) : QVariant();
    // A formula saved without its result (openpyxl writes an empty <v/>; others none): the cell
    // has a value that nobody has computed. A text result (t="str") may be empty.
    if (hasFormula && type != QLatin1String("str") && raw.trimmed().isEmpty()) {
        *uncomputed = true;
        return QVariant();
    }
    // A cell that carries only a style has no <v> and gives an invalid variant, which parseSheet
    // does not store.
    if (!hasValue)
        return QVariant();
    if (type == QLatin1String("s")) {
        bool ok = false;
        const int index = raw.trimmed().toInt(&ok);
        // An index outside the table refuses the whole workbook; a blank cell in its place would
        // hide that a text is lost. With three strings the indexes 0 to 2 are accepted.
        if (!ok || index < 0 || index >= shared.size())
            throw XReadError{QStringLiteral("内容项\"%1\"引用了不存在的共享字符串 %2").arg(entry, raw.left(32))};
        return shared.at(index);
    }
    if (type == QLatin1String("b"))
        return QVariant(raw.trimmed() == QLatin1String("1") || raw.trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0);
    if (type == QLatin1String("d")) {
        const QDateTime value = QDateTime::fromString(raw.trimmed(), Qt::ISODateWithMs);
        // A date that does not parse is kept as its text, so the content of the cell is still
        // there for the caller.
        return value.isValid() ? QVariant(value) : QVariant(raw);
    }
    if (type == QLatin1String("str") || type == QLatin1String("e"))
        return raw;
    // What remains is a number, the type of a cell without a t attribute. Text that is not a
    // finite number is returned unchanged.
    bool ok = false;
    const double number = raw.trimmed().toDouble(&ok);
    if (ok && std::isfinite(number)) {
        // A serial outside the range of dateTimeFromSerial stays a plain number, even if the cell
        // has a date format.
        if (isDate) {
            const QDateTime value = dateTimeFromSerial(number);
            if (value.isValid())
                return value;
        }
        return number;
    }
    return raw;
}

struct XParsedSheet
{
    // Keyed by (row, column) from 1. The map sorts by row, then column, which readRow, lastRow and
    // worksheetXml rely on.
    QMap<QPair<int, int>, QVariant> cells;
    // Cells with a formula but no saved result; they have no value to put in `cells`, yet must not
    // pass for blank ones.
    QSet<QPair<int, int>> uncomputed;
    // ((first column, last column), width) as in the file; load spreads the ranges over single
    // columns.
    std::vector<std::pair<std::pair<int, int>, double>> widthRanges;
};

XParsedSheet parseSheet(const QByteArray& data, const QStringList& shared, const QSet<int>& dateStyles, const QString& entry,
                        qint64* cellBudget)
{
    XParsedSheet sheet;
    QXmlStreamReader xml(data);
    // The position of the last row and cell seen. The r attribute is optional on both elements,
    // and one without it follows its predecessor: after a cell "B5" an unnamed cell is C5. Zero
    // stands for "before the first".
    int row = 0;
    int column = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QStringRef name = xml.name();
        if (name == QLatin1String("col")) {
            const auto a = xml.attributes();
            bool okMin = false, okMax = false, okWidth = false;
            const int first = a.value(QLatin1String("min")).toInt(&okMin);
            const int last = a.value(QLatin1String("max")).toInt(&okMax);
            const double width = a.value(QLatin1String("width")).toDouble(&okWidth);
            // An unusable width entry is passed over, unlike a bad cell, since no data hangs on
            // it. The width is brought into 0 to 255, the range setColumnWidth accepts.
            if (okMin && okMax && okWidth && first >= 1 && first <= last && last <= XXlsxDocument::MAX_COLUMNS && std::isfinite(width)
                && sheet.widthRanges.size() < size_t(XXlsxDocument::MAX_COLUMNS))
                sheet.widthRanges.push_back({{first, last}, qBound(0.0, width, 255.0)});
        } else if (name == QLatin1String("row")) {
            const QStringRef r = xml.attributes().value(QLatin1String("r"));
            if (r.isEmpty()) {
                ++row;
            } else {
                bool ok = false;
                row = r.toInt(&ok);
                if (!ok || row < 1 || row > XXlsxDocument::MAX_ROWS)
                    throw XReadError{QStringLiteral("内容项\"%1\"的行号 %2 超出范围").arg(entry, r.left(32).toString())};
            }
            // The explicit number was checked above; this catches a row without a number that
            // follows the last permitted one.
            if (row > XXlsxDocument::MAX_ROWS)
                throw XReadError{QStringLiteral("内容项\"%1\"的行数超出范围").arg(entry)};
            column = 0;
        } else if (name == QLatin1String("c")) {
            const QStringRef ref = xml.attributes().value(QLatin1String("r"));
            int cellRow = row;
            int cellColumn = column + 1;
            if (!ref.isEmpty() && !parseCellRef(ref, &cellRow, &cellColumn))
                throw XReadError{QStringLiteral("内容项\"%1\"的单元格\"%2\"超出范围").arg(entry, ref.left(32).toString())};
            // A cell outside any row and without a reference still has row 0, and one counted on
            // from the last column lies beyond the limit; parseCellRef has seen neither.
            if (cellRow < 1 || cellColumn > XXlsxDocument::MAX_COLUMNS)
                throw XReadError{QStringLiteral("内容项\"%1\"的单元格超出范围").arg(entry)};
            // The cell's own reference moves the position, so a following cell without one
            // continues from there.
            row = cellRow;
            column = cellColumn;
            bool uncomputed = false;
            const QVariant value = readCellValue(xml, shared, entry, dateStyles, &uncomputed);
            if (value.isValid() || uncomputed) {
                // The budget belongs to the caller and runs on from sheet to sheet, so the limit
                // holds for the workbook as a whole. Cells without content cost nothing; a formula
                // without a result counts like a value.
                if (--*cellBudget < 0)
                    throw XReadError{QStringLiteral("单元格超过 %1 个").arg(XXlsxDocument::MAX_CELLS)};
                if (uncomputed)
                    sheet.uncomputed.insert({cellRow, cellColumn});
                else
                    sheet.cells.insert({cellRow, cellColumn}, value);
            }
        }
    }
    checkXml(xml, entry);
    return sheet;
}

// Relationship id → entry path (relative targets resolved against "xl/").
QHash<QString, QString> parseRelationships(const QByteArray& data, const QString& entry, QString* sharedStringsPath,
                                           QString* stylesPath)
{
    QHash<QString, QString> targets;
    QXmlStreamReader xml(data);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != QLatin1String("Relationship"))
            continue;
        const auto a = xml.attributes();
        QString target = a.value(QLatin1String("Target")).toString();
        // A target is relative to the folder of the workbook part or, with a leading slash, to the
        // root of the zip: "worksheets/sheet1.xml" and "/xl/worksheets/sheet1.xml" both become
        // "xl/worksheets/sheet1.xml". Zip entries have no leading slash.
        target = target.startsWith(QLatin1Char('/')) ? target.mid(1) : QStringLiteral("xl/") + target;
        target = QDir::cleanPath(target);
        if (targets.size() < MAX_ZIP_ENTRIES)
            targets.insert(a.value(QLatin1String("Id")).toString(), target);
        // Only the end of the type is compared, so the part is found whichever namespace precedes
        // it. When there is no such relationship the caller's default path stays as it was.
        if (a.value(QLatin1String("Type")).endsWith(QLatin1String("/sharedStrings")))
            *sharedStringsPath = target;
        if (a.value(QLatin1String("Type")).endsWith(QLatin1String("/styles")))
            *stylesPath = target;
    }
    checkXml(xml, entry);
    return targets;
}

// (name, relationship id) of every sheet in workbook order.
QList<QPair<QString, QString>> parseWorkbook(const QByteArray& data, const QString& entry)
{
    QList<QPair<QString, QString>> sheets;
    QXmlStreamReader xml(data);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != QLatin1String("sheet"))
            continue;
        QString id;
        for (const QXmlStreamAttribute& a : xml.attributes()) {
            // The attribute wanted is the prefixed one, r:id as a rule. The test of the qualified
            // name admits files that bind the prefix to another namespace, while a plain id
            // attribute is not taken.
            if (a.name() == QLatin1String("id") && (a.namespaceUri() == REL_NS || a.qualifiedName().endsWith(QLatin1String(":id"))))
                id = a.value().toString();
        }
        const QString name = xml.attributes().value(QLatin1String("name")).toString();
        if (name.isEmpty())
            throw XReadError{QStringLiteral("工作表没有名称")};
        if (sheets.size() >= XXlsxDocument::MAX_SHEETS)
            throw XReadError{QStringLiteral("工作表超过 %1 个").arg(XXlsxDocument::MAX_SHEETS)};
        sheets.append({name, id});
    }
    checkXml(xml, entry);
    // Together with the append above this ensures that a loaded workbook has at least one sheet,
    // so index 0 is valid as the current one.
    if (sheets.isEmpty())
        throw XReadError{QStringLiteral("没有工作表")};
    return sheets;
}

// Bool is left out on purpose of the list: write tests for it separately and keeps it as a truth
// value instead of turning it into 0 or 1.
bool isNumber(const QVariant& value)
{
    switch (int(value.type())) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

// The rules spreadsheet programs set for sheet names: 1 to 31 characters, none of the forbidden
// ones, no apostrophe at either end. Both addSheet and writeFile ask here, as names that came from
// a file did not pass through addSheet.
bool validSheetName(const QString& name)
{
    static const QString forbidden = QStringLiteral("[]:*?/\\");
    if (name.isEmpty() || name.size() > MAX_SHEET_NAME || name.startsWith(QLatin1Char('\'')) || name.endsWith(QLatin1Char('\'')))
        return false;
    for (const QChar c : name) {
        if (forbidden.contains(c))
            return false;
    }
    return true;
}

const QString MAIN_NS = QStringLiteral("http://schemas.openxmlformats.org/spreadsheetml/2006/main");
const QString PACKAGE_REL_NS = QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships");
constexpr int MAX_CELL_TEXT = 32767;

QByteArray contentTypesXml(int sheetCount)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    xml.writeStartElement(QStringLiteral("Types"));
    xml.writeDefaultNamespace(QStringLiteral("http://schemas.openxmlformats.org/package/2006/content-types"));
    const auto add = [&](const QString& element, const QString& key, const QString& keyValue, const QString& type) {
        xml.writeEmptyElement(element);
        xml.writeAttribute(key, keyValue);
        xml.writeAttribute(QStringLiteral("ContentType"), type);
    };
    add(QStringLiteral("Default"), QStringLiteral("Extension"), QStringLiteral("rels"), QStringLiteral("application/vnd.openxmlformats-package.relationships+xml"));
    add(QStringLiteral("Default"), QStringLiteral("Extension"), QStringLiteral("xml"), QStringLiteral("application/xml"));
    add(QStringLiteral("Override"), QStringLiteral("PartName"), QStringLiteral("/xl/workbook.xml"),
        QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"));
    add(QStringLiteral("Override"), QStringLiteral("PartName"), QStringLiteral("/xl/styles.xml"),
        QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"));
    // The part names must be those writeFile gives the sheets, numbered from 1; a sheet without
    // its entry here would count as plain XML by the default above.
    for (int i = 1; i <= sheetCount; ++i)
        add(QStringLiteral("Override"), QStringLiteral("PartName"), QStringLiteral("/xl/worksheets/sheet%1.xml").arg(i),
            QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"));
    xml.writeEndDocument();
    return out;
}

void writeRelationship(QXmlStreamWriter& xml, const QString& id, const QString& type, const QString& target)
{
    xml.writeEmptyElement(QStringLiteral("Relationship"));
    xml.writeAttribute(QStringLiteral("Id"), id);
    xml.writeAttribute(QStringLiteral("Type"), REL_NS + QLatin1Char('/') + type);
    xml.writeAttribute(QStringLiteral("Target"), target);
}

QByteArray rootRelsXml()
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    xml.writeStartElement(QStringLiteral("Relationships"));
    xml.writeDefaultNamespace(PACKAGE_REL_NS);
    writeRelationship(xml, QStringLiteral("rId1"), QStringLiteral("officeDocument"), QStringLiteral("xl/workbook.xml"));
    xml.writeEndDocument();
    return out;
}

// The ids tie workbookXml to the parts: sheet i has rId i, and the styles take the next free one.
// With three sheets these are rId1 to rId3 and rId4. There is no shared strings part because texts
// are written inside their cells.
QByteArray workbookRelsXml(int sheetCount)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    xml.writeStartElement(QStringLiteral("Relationships"));
    xml.writeDefaultNamespace(PACKAGE_REL_NS);
    for (int i = 1; i <= sheetCount; ++i)
        writeRelationship(xml, QStringLiteral("rId%1").arg(i), QStringLiteral("worksheet"), QStringLiteral("worksheets/sheet%1.xml").arg(i));
    writeRelationship(xml, QStringLiteral("rId%1").arg(sheetCount + 1), QStringLiteral("styles"), QStringLiteral("styles.xml"));
    xml.writeEndDocument();
    return out;
}

// The order of the two cell formats matters: index 0 is the general one that cells without an s
// attribute use, and index 1 is the date-time format that worksheetXml names with s="1". A new
// format must go after them.
QByteArray stylesXml()
{
    return QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<numFmts count=\"1\"><numFmt numFmtId=\"164\" formatCode=\"yyyy-mm-dd hh:mm:ss\"/></numFmts>"
        "<fonts count=\"1\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font></fonts>"
        "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill><fill><patternFill patternType=\"gray125\"/></fill></fills>"
        "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
        "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
        "<cellXfs count=\"2\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
        "<xf numFmtId=\"164\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/></cellXfs>"
        "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
        "</styleSheet>");
}

// "A1" style reference of a cell (1-based).
QString cellRef(int row, int column)
{
    QString letters;
    // The reverse of the sum in parseCellRef. As there is no digit zero, 1 is taken off before
    // each step: 28 gives 27 % 26 = 1, "B", then 27 / 26 = 1, "A", so "AB"; 26 gives "Z" and
    // stops.
    for (int c = column; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar('A' + (c - 1) % 26));
    return letters + QString::number(row);
}

// Text that XML 1.0 can hold: control characters and broken surrogate pairs are left out.
QString xmlText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A valid pair is copied as two units and the index moves past the second, which would
        // otherwise be dropped as a lone surrogate by the next branch.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out.append(c).append(text.at(++i));
        } else if (c.isSurrogate() || (c.unicode() < 0x20 && c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r'))
                   || c.unicode() == 0xFFFE || c.unicode() == 0xFFFF) {
            continue;
        } else {
            out.append(c);
        }
    }
    return out;
}

} // namespace

// An empty result means failure, with the cause in `reason`. A sheet without cells still yields
// the elements around them, so the two cannot be confused.
QByteArray XXlsxDocument::worksheetXml(const XSheet& sheet, QString* reason)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    xml.writeStartElement(QStringLiteral("worksheet"));
    xml.writeDefaultNamespace(MAIN_NS);
    // <cols> has to stand before <sheetData>, and the format does not allow it to be empty, so it
    // is left out when no width is set.
    if (!sheet.widths.isEmpty()) {
        xml.writeStartElement(QStringLiteral("cols"));
        // Equal widths of neighbouring columns become one range.
        for (auto it = sheet.widths.cbegin(); it != sheet.widths.cend();) {
            const int first = it.key();
            int last = first;
            const double width = it.value();
            ++it;
            // Widths 10, 10 and 12 of columns 1 to 3 become the ranges 1 to 2 and 3 to 3. A gap in
            // the columns ends a range too, as the key must be the next number.
            while (it != sheet.widths.cend() && it.key() == last + 1 && it.value() == width) {
                last = it.key();
                ++it;
            }
            xml.writeEmptyElement(QStringLiteral("col"));
            xml.writeAttribute(QStringLiteral("min"), QString::number(first));
            xml.writeAttribute(QStringLiteral("max"), QString::number(last));
            xml.writeAttribute(QStringLiteral("width"), QString::number(width, 'g', QLocale::FloatingPointShortest));
            xml.writeAttribute(QStringLiteral("customWidth"), QStringLiteral("1"));
        }
        xml.writeEndElement();
    }
    xml.writeStartElement(QStringLiteral("sheetData"));
    // The row whose element is open; 0 means none, since rows start at 1. One pass is enough
    // because the map is sorted and the cells of a row lie together.
    int openRow = 0;
    for (auto it = sheet.cells.cbegin(); it != sheet.cells.cend(); ++it) {
        const int row = it.key().first;
        if (row != openRow) {
            if (openRow)
                xml.writeEndElement();
            xml.writeStartElement(QStringLiteral("row"));
            xml.writeAttribute(QStringLiteral("r"), QString::number(row));
            openRow = row;
        }
        const QVariant& value = it.value();
        xml.writeStartElement(QStringLiteral("c"));
        xml.writeAttribute(QStringLiteral("r"), cellRef(row, it.key().second));
        if (value.type() == QVariant::Bool) {
            xml.writeAttribute(QStringLiteral("t"), QStringLiteral("b"));
            xml.writeTextElement(QStringLiteral("v"), value.toBool() ? QStringLiteral("1") : QStringLiteral("0"));
        } else if (value.type() == QVariant::Double) {
            // A number needs no t attribute, being the default type. The shortest form that reads
            // back as the same double is written, so saving does not round it.
            xml.writeTextElement(QStringLiteral("v"), QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest));
        } else if (value.type() == QVariant::DateTime) {
            // A number in the date-time format of the workbook's second cell format.
            xml.writeAttribute(QStringLiteral("s"), QStringLiteral("1"));
            xml.writeTextElement(QStringLiteral("v"),
                                 QString::number(serialFromDateTime(value.toDateTime()), 'g', QLocale::FloatingPointShortest));
        } else {
            const QString text = xmlText(value.toString());
            // The length is taken after xmlText has dropped what cannot be written, so only
            // characters that reach the file count.
            if (text.size() > MAX_CELL_TEXT) {
                *reason = QStringLiteral("单元格 %1 的文字超过 %2 个字符").arg(cellRef(row, it.key().second)).arg(MAX_CELL_TEXT);
                return QByteArray();
            }
            xml.writeAttribute(QStringLiteral("t"), QStringLiteral("inlineStr"));
            xml.writeStartElement(QStringLiteral("is"));
            xml.writeStartElement(QStringLiteral("t"));
            // Without this attribute a program reading the file may drop spaces at the start and
            // end of the text.
            xml.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
            xml.writeCharacters(text);
            xml.writeEndElement();
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    if (openRow)
        xml.writeEndElement();
    xml.writeEndDocument();
    return out;
}

QByteArray XXlsxDocument::workbookXml(const std::vector<XSheet>& sheets)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    xml.writeStartElement(QStringLiteral("workbook"));
    xml.writeDefaultNamespace(MAIN_NS);
    xml.writeNamespace(REL_NS, QStringLiteral("r"));
    xml.writeStartElement(QStringLiteral("sheets"));
    for (size_t i = 0; i < sheets.size(); ++i) {
        xml.writeEmptyElement(QStringLiteral("sheet"));
        xml.writeAttribute(QStringLiteral("name"), sheets[i].name);
        xml.writeAttribute(QStringLiteral("sheetId"), QString::number(i + 1));
        // The id must match the one workbookRelsXml gives to the sheet at the same position;
        // parseWorkbook reads it back to find the part.
        xml.writeAttribute(REL_NS, QStringLiteral("id"), QStringLiteral("rId%1").arg(i + 1));
    }
    xml.writeEndDocument();
    return out;
}

// An empty name begins a new workbook without an error. A file that does not exist sets the error
// but not m_readFailed, so a workbook can be filled and saved under that name. A file that exists
// but cannot be read sets both, and saveAs then refuses to write over it.
XXlsxDocument::XXlsxDocument(const QString& fileName) : m_fileName(fileName)
{
    if (fileName.isEmpty())
        return;
    QFileInfo info(fileName);
    if (!info.exists()) {
        m_error = QStringLiteral("工作簿\"%1\"不存在").arg(fileName);
        return;
    }
    if (!info.isFile() || info.size() > MAX_FILE_BYTES) {
        m_readFailed = true;
        m_error = QStringLiteral("工作簿\"%1\"无法读取：%2").arg(fileName, info.isFile() ? QStringLiteral("文件超过大小上限") : QStringLiteral("不是文件"));
        return;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        m_readFailed = true;
        m_error = QStringLiteral("工作簿\"%1\"无法读取：%2").arg(fileName, file.errorString());
        return;
    }
    m_loaded = load(&file);
    m_readFailed = !m_loaded;
}

// Everything is built in local variables and moved into the members only after the last sheet was
// parsed. A failure on the way therefore leaves the sheets as they were and sets only the error.
bool XXlsxDocument::load(QIODevice* device)
{
    try {
        QuaZip zip(device);
        if (!zip.open(QuaZip::mdUnzip))
            throw XReadError{QStringLiteral("不是 xlsx 工作簿（无法打开压缩包）")};
        if (zip.getEntriesCount() > MAX_ZIP_ENTRIES)
            throw XReadError{QStringLiteral("压缩包内容项超过 %1 个").arg(MAX_ZIP_ENTRIES)};
        bool found = false;
        const QString workbookEntry = QStringLiteral("xl/workbook.xml");
        const auto sheetList = parseWorkbook(readEntry(zip, workbookEntry, true, &found), workbookEntry);
        QString sharedPath = QStringLiteral("xl/sharedStrings.xml");
        const QString relsEntry = QStringLiteral("xl/_rels/workbook.xml.rels");
        const QByteArray relsData = readEntry(zip, relsEntry, false, &found);
        QString stylesPath = QStringLiteral("xl/styles.xml");
        // This may replace both default paths, so it has to run before the shared strings and
        // styles are looked up. `found` is reused by each readEntry and must be tested before the
        // next call.
        const auto targets = found ? parseRelationships(relsData, relsEntry, &sharedPath, &stylesPath) : QHash<QString, QString>();
        const QByteArray sharedData = readEntry(zip, sharedPath, false, &found);
        const QStringList shared = found ? parseSharedStrings(sharedData, sharedPath) : QStringList();
        const QByteArray stylesData = readEntry(zip, stylesPath, false, &found);
        const QSet<int> dateStyles = found ? parseDateStyles(stylesData, stylesPath) : QSet<int>();
        qint64 cellBudget = MAX_CELLS;
        std::vector<XSheet> sheets;
        for (int i = 0; i < sheetList.size(); ++i) {
            // Without a matching relationship the usual name by position is tried: the second
            // sheet falls back to xl/worksheets/sheet2.xml. The entry is required, so a sheet
            // without its part fails the load.
            const QString entry = targets.value(sheetList.at(i).second, QStringLiteral("xl/worksheets/sheet%1.xml").arg(i + 1));
            XParsedSheet parsed = parseSheet(readEntry(zip, entry, true, &found), shared, dateStyles, entry, &cellBudget);
            XSheet sheet;
            sheet.name = sheetList.at(i).first;
            sheet.cells = std::move(parsed.cells);
            sheet.uncomputed = std::move(parsed.uncomputed);
            for (const auto& range : parsed.widthRanges) {
                // Where ranges overlap, the later one in the file sets the width of the shared
                // columns.
                for (int c = range.first.first; c <= range.first.second; ++c)
                    sheet.widths.insert(c, range.second);
            }
            sheets.push_back(std::move(sheet));
        }
        zip.close();
        m_sheets = std::move(sheets);
        m_current = 0;
        m_error.clear();
        return true;
    } catch (const XReadError& e) {
        m_error = QStringLiteral("工作簿\"%1\"无法读取：%2").arg(m_fileName, e.reason);
        return false;
    }
}

bool XXlsxDocument::GetIsLoaded() const
{
    return m_loaded;
}

QString XXlsxDocument::GetError() const
{
    return m_error;
}

QStringList XXlsxDocument::sheetNames() const
{
    QStringList names;
    for (const XSheet& sheet : m_sheets)
        names.append(sheet.name);
    return names;
}

// The name must match in case as well. If it is not found the current sheet stays selected, so the
// result has to be looked at before reading on.
bool XXlsxDocument::selectSheet(const QString& name)
{
    for (size_t i = 0; i < m_sheets.size(); ++i) {
        if (m_sheets[i].name == name) {
            m_current = int(i);
            return true;
        }
    }
    return false;
}

bool XXlsxDocument::addSheet(const QString& name)
{
    if (!validSheetName(name) || m_sheets.size() >= size_t(MAX_SHEETS))
        return false;
    for (const XSheet& sheet : m_sheets) {
        // Names that differ only in case count as the same, as they do in spreadsheet programs;
        // writeFile applies this rule again.
        if (sheet.name.compare(name, Qt::CaseInsensitive) == 0)
            return false;
    }
    m_sheets.push_back(XSheet{name, {}, {}, {}});
    // The new sheet becomes the current one, so writes that follow go to it.
    m_current = int(m_sheets.size()) - 1;
    return true;
}

// The form for changes: an empty workbook gets its first sheet here, so the result is never null.
// The pointer leads into the vector and must not be kept across addSheet, which may move the
// sheets.
XXlsxDocument::XSheet* XXlsxDocument::current()
{
    if (m_sheets.empty())
        addSheet(QStringLiteral("Sheet1"));
    return &m_sheets[size_t(m_current)];
}

// The form for reading adds nothing and gives null when there is no sheet; its callers must test
// for that.
const XXlsxDocument::XSheet* XXlsxDocument::current() const
{
    return m_sheets.empty() ? nullptr : &m_sheets[size_t(m_current)];
}

// Blank cells and formulas without a result both give an invalid variant; isUncomputed tells them
// apart.
QVariant XXlsxDocument::read(int row, int column) const
{
    const XSheet* sheet = current();
    return sheet ? sheet->cells.value({row, column}) : QVariant();
}

int XXlsxDocument::lastRow() const
{
    const XSheet* sheet = current();
    if (!sheet)
        return 0;
    int last = sheet->cells.isEmpty() ? 0 : sheet->cells.lastKey().first;
    // Formulas without a result count as used rows: with values down to row 8 and such a formula
    // in row 10 the answer is 10. Without this a loop up to the last row would pass it by.
    for (const QPair<int, int>& cell : sheet->uncomputed)
        last = qMax(last, cell.first);
    return last;
}

bool XXlsxDocument::isUncomputed(int row, int column) const
{
    const XSheet* sheet = current();
    return sheet && sheet->uncomputed.contains({row, column});
}

QList<QPair<int, int>> XXlsxDocument::uncomputedCells() const
{
    const XSheet* sheet = current();
    QList<QPair<int, int>> cells = sheet ? sheet->uncomputed.values() : QList<QPair<int, int>>();
    // The set has no fixed order; sorting gives the cells by row, then column, so the result is
    // the same on each call.
    std::sort(cells.begin(), cells.end());
    return cells;
}

QMap<int, QVariant> XXlsxDocument::readRow(int row) const
{
    QMap<int, QVariant> values;
    const XSheet* sheet = current();
    if (!sheet)
        return values;
    // Columns start at 1, so (row, 0) lies before the first cell of the row, and the walk ends at
    // the first cell of another row without going through the rest of the sheet.
    for (auto it = sheet->cells.lowerBound({row, 0}); it != sheet->cells.cend() && it.key().first == row; ++it)
        values.insert(it.key().second, it.value());
    return values;
}

QDateTime XXlsxDocument::readDateTime(int row, int column) const
{
    const QVariant value = read(row, column);
    if (value.type() == QVariant::DateTime)
        return value.toDateTime();
    // A number is taken as a date serial even if its cell has no date format, so 2.5 gives noon
    // two days after the epoch.
    if (value.type() == QVariant::Double)
        return dateTimeFromSerial(value.toDouble());
    const QString text = value.toString().trimmed();
    if (text.isEmpty())
        return QDateTime();
    // The formats are tried in order and must fit the whole text. Those with single letters also
    // take numbers without a leading zero, such as a month 3 or an hour 8.
    for (const QString& format : {QStringLiteral("yyyy-MM-dd hh:mm:ss"), QStringLiteral("yyyy-MM-dd hh:mm"),
                                  QStringLiteral("yyyy/M/d h:mm:ss"), QStringLiteral("yyyy/M/d h:mm")}) {
        const QDateTime parsed = QDateTime::fromString(text, format);
        if (parsed.isValid())
            return parsed;
    }
    const QDateTime iso = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (iso.isValid())
        return iso;
    const QDate day = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    return day.isValid() ? QDateTime(day, QTime(0, 0)) : QDateTime();
}

bool XXlsxDocument::write(int row, int column, const QVariant& value)
{
    if (row < 1 || row > MAX_ROWS || column < 1 || column > MAX_COLUMNS)
        return false;
    if (isNumber(value) && !std::isfinite(value.toDouble()))
        return false;
    // The tests above come first because current() adds a sheet to an empty workbook, which a
    // refused position or number should not do.
    XSheet* sheet = current();
    // The new value, or the clearing, takes the place of a formula without a result, so the cell
    // is no longer reported as uncomputed.
    sheet->uncomputed.remove({row, column});
    // Writing a null value empties the cell: its key is removed, so lastRow and readRow no longer
    // see it.
    if (value.isNull() || !value.isValid()) {
        sheet->cells.remove({row, column});
        return true;
    }
    if (value.type() == QVariant::Bool || isNumber(value)) {
        // Each kind of number is stored as a double. worksheetXml recognises only that type as a
        // number and would write an int as text.
        sheet->cells.insert({row, column}, value.type() == QVariant::Bool ? value : QVariant(value.toDouble()));
    } else if (value.type() == QVariant::DateTime || value.type() == QVariant::Date) {
        const QDateTime time = value.type() == QVariant::Date ? QDateTime(value.toDate(), QTime(0, 0)) : value.toDateTime();
        // The same upper bound as in dateTimeFromSerial, so a date that is accepted here can be
        // turned back from its serial. A date without a time was set to midnight above.
        if (!time.isValid() || time.date().year() < 1 || serialFromDateTime(time) >= 2958466.0)
            return false;
        sheet->cells.insert({row, column}, time);
    } else {
        sheet->cells.insert({row, column}, value.toString());
    }
    return true;
}

bool XXlsxDocument::setColumnWidth(int column, double width)
{
    if (column < 1 || column > MAX_COLUMNS || !std::isfinite(width) || width < 0 || width > 255)
        return false;
    current()->widths.insert(column, width);
    return true;
}

// Records the reason in the document and, if wanted, for the caller. It returns false so that a
// failing method can end with a single return.
bool XXlsxDocument::fail(const QString& reason, QString* why)
{
    m_error = reason;
    if (why)
        *why = reason;
    return false;
}

bool XXlsxDocument::save(QString* why)
{
    if (m_fileName.isEmpty())
        return fail(QStringLiteral("工作簿没有文件名"), why);
    return saveAs(m_fileName, why);
}

bool XXlsxDocument::saveAs(const QString& fileName, QString* why)
{
    if (fileName.isEmpty())
        return fail(QStringLiteral("工作簿没有文件名"), why);
    // A workbook whose file could not be read holds nothing of that file: writing over it would lose it.
    if (m_readFailed && QFileInfo(fileName).absoluteFilePath() == QFileInfo(m_fileName).absoluteFilePath())
        return fail(m_error, why);
    if (!writeFile(fileName, why))
        return false;
    // The new name is adopted only after the file was written; a failed save leaves the document
    // tied to its old one. The file now holds this document's content, so the bar on overwriting
    // is lifted.
    m_fileName = fileName;
    m_readFailed = false;
    m_error.clear();
    return true;
}

bool XXlsxDocument::writeFile(const QString& fileName, QString* why)
{
    const auto failed = [&](const QString& reason) { return fail(QStringLiteral("工作簿\"%1\"无法保存：%2").arg(fileName, reason), why); };
    // A copy, so the sheet added below for an empty workbook goes into the file but not into the
    // document. The format requires at least one sheet.
    std::vector<XSheet> sheets = m_sheets;
    if (sheets.empty())
        sheets.push_back(XSheet{QStringLiteral("Sheet1"), {}, {}, {}});
    QList<QPair<QString, QByteArray>> parts;
    parts.append({QStringLiteral("[Content_Types].xml"), contentTypesXml(int(sheets.size()))});
    parts.append({QStringLiteral("_rels/.rels"), rootRelsXml()});
    parts.append({QStringLiteral("xl/workbook.xml"), workbookXml(sheets)});
    parts.append({QStringLiteral("xl/_rels/workbook.xml.rels"), workbookRelsXml(int(sheets.size()))});
    parts.append({QStringLiteral("xl/styles.xml"), stylesXml()});
    for (size_t i = 0; i < sheets.size(); ++i) {
        if (!validSheetName(sheets[i].name))
            return failed(QStringLiteral("工作表名称\"%1\"无效").arg(sheets[i].name));
        // Each sheet is compared with those before it, which covers each pair once. Names from a
        // loaded file were not checked for duplicates when they were read.
        for (size_t j = 0; j < i; ++j) {
            if (sheets[j].name.compare(sheets[i].name, Qt::CaseInsensitive) == 0)
                return failed(QStringLiteral("工作表名称\"%1\"重复").arg(sheets[i].name));
        }
        QString reason;
        const QByteArray xml = worksheetXml(sheets[i], &reason);
        if (xml.isEmpty())
            return failed(reason);
        parts.append({QStringLiteral("xl/worksheets/sheet%1.xml").arg(i + 1), xml});
    }

    // The zip is made in memory and the file replaced only when it is complete.
    QByteArray bytes;
    {
        // The inner block ends the zip and its buffer before `bytes` is written out.
        QBuffer buffer(&bytes);
        QuaZip zip(&buffer);
        if (!zip.open(QuaZip::mdCreate))
            return failed(QStringLiteral("无法建立压缩包"));
        for (const auto& part : parts) {
            QuaZipFile file(&zip);
            if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(part.first)) || file.write(part.second) != part.second.size())
                return failed(QStringLiteral("无法写入内容项\"%1\"").arg(part.first));
            file.close();
            // Closing an entry flushes the last compressed data, so an error can still appear
            // after a write that took all the bytes.
            if (file.getZipError() != ZIP_OK)
                return failed(QStringLiteral("无法写入内容项\"%1\"").arg(part.first));
        }
        // Closing writes the directory of the zip, without which the entries cannot be found, so
        // the error is asked for once more afterwards.
        zip.close();
        if (zip.getZipError() != ZIP_OK)
            return failed(QStringLiteral("无法完成压缩包"));
    }
    QSaveFile out(fileName);
    if (!out.open(QIODevice::WriteOnly))
        return failed(out.errorString());
    // A file not written whole is not committed: the save file drops it, the old one stays.
    QString reason;
    // Commit is reached only if Write succeeded. On a failure of either, `reason` goes into the
    // message and saveAs keeps the old name and state.
    if (!XFileTool::Write(out, bytes, &reason) || !XFileTool::Commit(out, &reason))
        return failed(reason);
    return true;
}

} // namespace qav::core
