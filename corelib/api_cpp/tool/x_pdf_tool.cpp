// Repairs of the PDF files the program's printer writes.
#include "api_cpp/tool/x_pdf_tool.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/tool/x_file_tool.h"
#include <QFile>
#include <QPaintEngine>
#include <QPrinter>
#include <QSaveFile>
#include <QVector>
#include <algorithm>
#include <iterator>

namespace qav::core {

namespace {

// CJK radicals supplement: the unified ideograph each one is drawn with (Unicode's equivalent
// unified ideographs, as the CJK fonts of Debian share their glyphs). Kangxi radicals decompose to
// theirs and need no table.
constexpr struct
{
    ushort radical;
    ushort ideograph;
} SUPPLEMENT[] = {
    {0x2E82, 0x4E5B}, {0x2E83, 0x4E5A}, {0x2E85, 0x4EBB}, {0x2E89, 0x5202}, {0x2E8B, 0x353E}, {0x2E8E, 0x5140},
    {0x2E8F, 0x5C23}, {0x2E90, 0x5C22}, {0x2E92, 0x5DF3}, {0x2E93, 0x5E7A}, {0x2E94, 0x5F51}, {0x2E95, 0x5F50},
    {0x2E96, 0x5FC4}, {0x2E98, 0x624C}, {0x2E99, 0x6535}, {0x2E9B, 0x65E1}, {0x2E9E, 0x6B7A}, {0x2E9F, 0x6BCD},
    {0x2EA0, 0x6C11}, {0x2EA1, 0x6C35}, {0x2EA3, 0x706C}, {0x2EA4, 0x722B}, {0x2EA6, 0x4E2C}, {0x2EA8, 0x72AD},
    {0x2EAB, 0x7F52}, {0x2EAD, 0x793B}, {0x2EAF, 0x7CF9}, {0x2EB0, 0x7E9F}, {0x2EB1, 0x7F53}, {0x2EB2, 0x7F52},
    {0x2EB3, 0x34C1}, {0x2EB9, 0x8002}, {0x2EBA, 0x8080}, {0x2EBE, 0x8279}, {0x2EBF, 0x8279}, {0x2EC1, 0x864E},
    {0x2EC2, 0x8864}, {0x2EC3, 0x8980}, {0x2EC4, 0x897F}, {0x2EC5, 0x89C1}, {0x2EC6, 0x89D2}, {0x2EC8, 0x8BA0},
    {0x2EC9, 0x8D1D}, {0x2ECB, 0x8F66}, {0x2ECC, 0x8FB6}, {0x2ECD, 0x8FB6}, {0x2ECE, 0x8FB6}, {0x2ED0, 0x9485},
    {0x2ED1, 0x9577}, {0x2ED2, 0x9578}, {0x2ED3, 0x957F}, {0x2ED4, 0x95E8}, {0x2ED6, 0x961D}, {0x2ED8, 0x9752},
    {0x2ED9, 0x97E6}, {0x2EDA, 0x9875}, {0x2EDB, 0x98CE}, {0x2EDC, 0x98DE}, {0x2EDD, 0x98DF}, {0x2EDF, 0x98E0},
    {0x2EE0, 0x9963}, {0x2EE2, 0x9A6C}, {0x2EE3, 0x9AA8}, {0x2EE4, 0x9B3C}, {0x2EE5, 0x9C7C}, {0x2EE6, 0x9E1F},
    {0x2EE7, 0x5364}, {0x2EE8, 0x9EA6}, {0x2EE9, 0x9EC4}, {0x2EEA, 0x9EFE}, {0x2EEB, 0x6589}, {0x2EEC, 0x9F50},
    {0x2EED, 0x6B6F}, {0x2EEE, 0x9F7F}, {0x2EEF, 0x7ADC}, {0x2EF0, 0x9F99}, {0x2EF1, 0x9F9C}, {0x2EF2, 0x4E80},
    {0x2EF3, 0x9F9F},
};

// These markers are searched as plain bytes, so a map is found only where it stands uncompressed
// in the PDF. The map name limits the rewriting to maps that carry it.
const QByteArray CMAP_START = QByteArrayLiteral("/CMapName /Adobe-Identity-UCS def");
const QByteArray CMAP_END = QByteArrayLiteral("endcmap");
const QByteArray RANGES_START = QByteArrayLiteral("beginbfrange");
const QByteArray RANGES_END = QByteArrayLiteral("endbfrange");

// A "<hhhh>" token of a map line: where its digits start and its value.
struct XHexToken
{
    // An offset into the whole PDF, not into the line, so WriteHex can use it directly.
    int digits = 0;
    uint value = 0;
};

// Collects the tokens of the half-open range from `from` to `to`; one whose closing bracket lies
// beyond the range is ignored.
QVector<XHexToken> HexTokens(const QByteArray& pdf, int from, int to)
{
    QVector<XHexToken> tokens;
    for (int i = from; i < to; ++i) {
        if (pdf.at(i) != '<')
            continue;
        const int close = pdf.indexOf('>', i);
        if (close < 0 || close >= to)
            break;
        bool ok = false;
        const uint value = pdf.mid(i + 1, close - i - 1).toUInt(&ok, 16);
        // Tokens of another length are left out, such as an eight-digit surrogate pair, since
        // WriteHex replaces exactly four digits.
        if (ok && close - i - 1 == 4)
            tokens.append({i + 1, value});
        i = close;
    }
    return tokens;
}

// Writes `value` over the four hex digits at `at`, in the case the engine wrote them.
void WriteHex(QByteArray& pdf, int at, uint value)
{
    // Digits without any letter show no case and count as lower case: "2F6C" becomes "76EE", but
    // "2f6c" becomes "76ee".
    bool upper = false;
    for (int k = 0; k < 4; ++k)
        upper = upper || (pdf.at(at + k) >= 'A' && pdf.at(at + k) <= 'F');
    // Padding to four digits keeps the replacement as long as the token, on which the offsets held
    // by the callers depend.
    QByteArray digits = QByteArray::number(value, 16).rightJustified(4, '0');
    if (upper)
        digits = digits.toUpper();
    pdf.replace(at, 4, digits);
}

// One line of a bfrange section: "<from> <to> <first>" or "<from> <to> [<each> ...]". A single
// glyph and the listed targets are rewritten; a run of consecutive targets stays as it is, since
// its ideographs would not be consecutive (no engine writes radicals in such a run in practice).
int RestoreLine(QByteArray& pdf, int from, int to)
{
    const QVector<XHexToken> tokens = HexTokens(pdf, from, to);
    // The first two tokens are glyph codes and targets start at the third, so a shorter line, also
    // the empty rest after "beginbfrange", has nothing to rewrite.
    if (tokens.size() < 3)
        return 0;
    // indexOf searches on to the end of the PDF, so a bracket counts only when it lies before
    // `to`; otherwise a later line's list would be taken for this one's.
    const bool listed = pdf.indexOf('[', from) >= 0 && pdf.indexOf('[', from) < to;
    if (!listed && (tokens.size() != 3 || tokens.at(0).value != tokens.at(1).value))
        return 0;
    int changed = 0;
    // For "<0010> <0012> [<2F00> <0041> <2F08>]" the loop visits the last three tokens: 2F00
    // becomes 4E00, 0041 stays, 2F08 becomes 4EBA, and the result is 2.
    for (int k = 2; k < tokens.size(); ++k) {
        const uint ideograph = XPdfTool::GetIdeograph(tokens.at(k).value);
        if (ideograph == tokens.at(k).value)
            continue;
        WriteHex(pdf, tokens.at(k).digits, ideograph);
        ++changed;
    }
    return changed;
}

// Cuts the section into lines because RestoreLine judges an entry by its token count, which would
// be wrong across several entries. A last line without a newline ends at `to`.
int RestoreRanges(QByteArray& pdf, int from, int to)
{
    int changed = 0;
    for (int line = from; line < to;) {
        int end = pdf.indexOf('\n', line);
        if (end < 0 || end > to)
            end = to;
        changed += RestoreLine(pdf, line, end);
        line = end + 1;
    }
    return changed;
}

} // namespace

// Handles the two radical blocks differently: Kangxi radicals go through Unicode's compatibility
// normalization, the supplement through the table. RestoreLine relies on getting the same value
// back to recognise an entry that needs no change.
uint XPdfTool::GetIdeograph(uint codePoint)
{
    if (codePoint >= 0x2F00 && codePoint <= 0x2FD5) {
        const QString ideograph = QString(QChar(ushort(codePoint))).normalized(QString::NormalizationForm_KC);
        // Only a result of one UTF-16 unit fits the four digits of a map entry; anything else
        // keeps the original code point.
        return ideograph.size() == 1 ? ideograph.at(0).unicode() : codePoint;
    }
    const auto* found = std::find_if(std::begin(SUPPLEMENT), std::end(SUPPLEMENT),
                                     [codePoint](const auto& entry) { return entry.radical == codePoint; });
    return found != std::end(SUPPLEMENT) ? found->ideograph : codePoint;
}

// Walks from each map to its sections and from there to lines and tokens. The positions found stay
// valid during the rewriting because every replacement has the length of what it replaces. The
// result is 0 when no map matches or no radical is found, and the file overload uses that to skip
// writing.
int XPdfTool::RestoreIdeographs(QByteArray& pdf)
{
    int changed = 0;
    for (int map = pdf.indexOf(CMAP_START); map >= 0; map = pdf.indexOf(CMAP_START, map + 1)) {
        const int mapEnd = pdf.indexOf(CMAP_END, map);
        if (mapEnd < 0)
            break;
        // The search is not bounded by itself, so the test against `mapEnd` keeps it from running
        // into the next map's sections.
        for (int section = pdf.indexOf(RANGES_START, map); section >= 0 && section < mapEnd;
             section = pdf.indexOf(RANGES_START, section + 1)) {
            const int sectionEnd = pdf.indexOf(RANGES_END, section);
            // A section without its end inside this map is left alone, since its extent is
            // unknown.
            if (sectionEnd < 0 || sectionEnd > mapEnd)
                break;
            changed += RestoreRanges(pdf, section + RANGES_START.size(), sectionEnd);
        }
    }
    return changed;
}

bool XPdfTool::RestoreIdeographs(const QString& file, QString* error)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        if (error)
            *error = in.errorString();
        return false;
    }
    QByteArray pdf = in.readAll();
    // Closed before writing, because the save below replaces this same file.
    in.close();
    if (RestoreIdeographs(pdf) == 0)
        return true;
    // QSaveFile collects the data in a temporary file and replaces the target only on commit, so a
    // failure halfway keeps the old PDF.
    QSaveFile out(file);
    QString why;
    if (!out.open(QIODevice::WriteOnly) || !XFileTool::Write(out, pdf, &why) || !XFileTool::Commit(out, &why)) {
        // `why` is still empty when open itself failed, as the helpers were then not called; the
        // device's own error text is used instead.
        if (error)
            *error = why.isEmpty() ? out.errorString() : why;
        return false;
    }
    return true;
}

void XPdfTool::RestoreIdeographs(QPrinter* printer)
{
    // A null printer ends up here as a null engine and returns quietly.
    const QPaintEngine* engine = printer ? printer->paintEngine() : nullptr;
    // The engine type and the output format both have to say PDF, and a file name has to be set,
    // before a file on disk is touched.
    if (!engine || engine->type() != QPaintEngine::Pdf || printer->outputFormat() != QPrinter::PdfFormat
        || printer->outputFileName().isEmpty())
        return;
    QString error;
    if (!RestoreIdeographs(printer->outputFileName(), &error))
        X_LOG_WARNING << QStringLiteral("PDF文本层修复失败：") + printer->outputFileName() + QLatin1Char(' ') + error;
}

} // namespace qav::core
