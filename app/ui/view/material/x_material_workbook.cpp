// The file steps that the material views' workbook exchanges share.
#include "ui/view/material/x_material_workbook.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/tool/x_file_tool.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "tool/x_xlsx_document.h"
#include <QFileInfo>
#include <QStandardPaths>

namespace qav::ui::view {

namespace {
QString Desktop() { return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation); }
} // namespace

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

} // namespace qav::ui::view
