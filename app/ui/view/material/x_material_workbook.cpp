// The file steps that the material views' workbook exchanges share.
#include "ui/view/material/x_material_workbook.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/tool/x_file_tool.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_cpp/ui/widget/x_base_view.h"
#include "tool/x_workbook_import.h"
#include "tool/x_xlsx_document.h"
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>

namespace qav::ui::view {

namespace {
QString Desktop() { return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation); }
// A record's caption in a message, cut as every quoted value is (without the quote's brackets): a
// name of thousands of characters must not fill the dock.
QString ShortValue(const QString& caption) { return qav::core::XFormatTool::QuoteValue(caption).chopped(1).mid(1); }
} // namespace

void XMaterialWorkbook::ShowError(XBaseView* view, const QString& text)
{
    qav::core::XInfo info(text);
    info.SetError();
    emit view->SendCommandMsg(info);
}

QMap<int, int> XMaterialWorkbook::Repeats(const QStringList& keys, bool caseSensitive)
{
    QHash<QString, int> first;
    QMap<int, int> repeats;
    for (int k = 0; k < keys.size(); ++k) {
        const QString key = caseSensitive ? keys.at(k) : keys.at(k).toLower();
        if (key.isEmpty())
            continue;
        const auto held = first.constFind(key);
        if (held == first.cend())
            first.insert(key, k);
        else
            repeats.insert(k, held.value());
    }
    return repeats;
}

bool XMaterialWorkbook::CheckUnique(XBaseView* view, qav::core::XWorkbookImport& rows, int keyColumn,
                                    const QStringList& listKeys, const QStringList& listCaptions, bool caseSensitive)
{
    QStringList keys = listKeys;
    for (int row : rows.GetRows())
        keys << rows.Text(row, keyColumn);
    const QMap<int, int> repeats = Repeats(keys, caseSensitive);
    QMap<int, QString> whyByRow;
    for (auto it = repeats.cbegin(); it != repeats.cend(); ++it) {
        if (it.key() < listKeys.size())
            continue; // the list's own repeats are the save's to refuse
        const int row = rows.GetRows().at(it.key() - listKeys.size());
        const QString held = it.value() < listKeys.size()
                                 ? QStringLiteral("已有") + ShortValue(listCaptions.value(it.value()))
                                 : QStringLiteral("与第%1行相同").arg(rows.GetRows().at(it.value() - listKeys.size()));
        whyByRow.insert(row, QStringLiteral("“") + keys.at(it.key()).left(32) + QStringLiteral("”重复，") + held);
    }
    rows.Refuse(keyColumn, whyByRow);
    if (!rows.GetIsValid())
        ShowError(view, qav::core::XLanguage::Tr(10343) + QStringLiteral("：") + rows.GetError());
    return rows.GetIsValid();
}

bool XMaterialWorkbook::CheckUnique(XBaseView* view, qav::core::XLanguageContentType keyTitle, const QStringList& keys,
                                    const QStringList& captions, bool caseSensitive)
{
    const QMap<int, int> repeats = Repeats(keys, caseSensitive);
    if (repeats.isEmpty())
        return true;
    QStringList named;
    for (auto it = repeats.cbegin(); it != repeats.cend() && named.size() < qav::core::XWorkbookImport::MAX_NAMED_ROWS; ++it)
        named << QStringLiteral("第%1行%2与第%3行%4重复")
                     .arg(it.key() + 1)
                     .arg(ShortValue(captions.value(it.key())))
                     .arg(it.value() + 1)
                     .arg(ShortValue(captions.value(it.value())));
    ShowError(view, qav::core::XLanguage::Tr(10343) + QStringLiteral(":") + qav::core::XLanguage::Tr(keyTitle) +
                        QStringLiteral(",") + named.join(QStringLiteral("；")) +
                        (repeats.size() > named.size() ? QStringLiteral("等%1行").arg(repeats.size()) : QString()) +
                        QStringLiteral("，未保存"));
    return false;
}

bool XMaterialWorkbook::CheckRows(XBaseView* view, qav::core::XWorkbookImport& rows, int keyColumn)
{
    for (int row : rows.GetRows())
        if (rows.Text(row, keyColumn).isEmpty())
            rows.Refuse(row, keyColumn, QStringLiteral("为空"));
    if (!rows.GetIsValid())
        ShowError(view, rows.GetError());
    return rows.GetIsValid();
}

void XMaterialWorkbook::ShowImported(XBaseView* view, const qav::core::XWorkbookImport& rows)
{
    qav::core::XInfo info;
    info.Append(687);
    info.Append(130);
    info.Append(QStringLiteral("：") + rows.GetSummary());
    emit view->SendCommandMsg(info);
}

QString XMaterialWorkbook::AskSaveFile(QWidget* parent)
{
    QString path = qav::ui::custom::XModalHook::GetSaveFileName(parent, qav::core::XLanguage::Tr(10412), Desktop(),
                                                                QStringLiteral("Excel(*.xlsx *.xls)"));
    if (!path.isEmpty() && !path.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive))
        path += QStringLiteral(".xlsx");
    return path;
}

QString XMaterialWorkbook::AskOpenFile(QWidget* parent)
{
    const QString path = qav::ui::custom::XModalHook::GetOpenFileName(parent, qav::core::XLanguage::Tr(10133), Desktop(),
                                                                      QStringLiteral("Excel(*.xls *.xlsx)"));
    if (path.isEmpty() || !qav::core::XFileTool::IsExcelFile(path).isExcel)
        return QString();
    return path;
}

std::unique_ptr<qav::core::XXlsxDocument> XMaterialWorkbook::OpenForWriting(const QString& path, bool keepCells,
                                                                           QString& why)
{
    if (!QFileInfo::exists(path))
        return std::make_unique<qav::core::XXlsxDocument>();
    auto book = std::make_unique<qav::core::XXlsxDocument>(path);
    if (!book->GetIsLoaded()) {
        why = book->GetError().isEmpty() ? path : book->GetError();
        return nullptr;
    }
    if (book->sheetNames().size() > 1) {
        why = QStringLiteral("工作簿\"%1\"有%2个工作表，不能覆盖").arg(path).arg(book->sheetNames().size());
        return nullptr;
    }
    if (!keepCells)
        return std::make_unique<qav::core::XXlsxDocument>();
    return book;
}

std::unique_ptr<qav::core::XXlsxDocument> XMaterialWorkbook::OpenForReading(const QString& path, QString& why)
{
    auto book = std::make_unique<qav::core::XXlsxDocument>(path);
    if (!book->GetIsLoaded()) {
        why = book->GetError().isEmpty() ? path : book->GetError();
        return nullptr;
    }
    return book;
}

bool XMaterialWorkbook::Export(XBaseView* view, bool keepCells, qav::core::XLanguageContentType done,
                               const std::function<void(qav::core::XXlsxDocument&)>& fill)
{
    const QString path = AskSaveFile(view);
    if (path.isEmpty())
        return false;
    QString why;
    std::unique_ptr<qav::core::XXlsxDocument> book = OpenForWriting(path, keepCells, why);
    if (!book) {
        ShowError(view, why);
        return false;
    }
    fill(*book);
    if (!book->saveAs(path, &why)) {
        ShowError(view, why.isEmpty() ? path : why);
        return false;
    }
    qav::core::XInfo info;
    info.Append(done);
    info.Append(130);
    emit view->SendCommandMsg(info);
    return true;
}

std::unique_ptr<qav::core::XXlsxDocument> XMaterialWorkbook::AskAndRead(XBaseView* view)
{
    const QString path = AskOpenFile(view);
    if (path.isEmpty())
        return nullptr;
    QString why;
    std::unique_ptr<qav::core::XXlsxDocument> book = OpenForReading(path, why);
    if (!book) {
        ShowError(view, why);
        return nullptr;
    }
    qav::core::XInfo started(10057);
    emit view->SendCommandMsg(started);
    return book;
}

} // namespace qav::ui::view
