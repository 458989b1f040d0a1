// The file steps that the material views' workbook exchanges share.
#pragma once
#include "api_cpp/other/x_language.h"
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QWidget;

namespace qav::core {
class XWorkbookImport;
class XXlsxDocument;
}

namespace qav::ui::view {

class XBaseView;

// File dialogs through the modal hook, starting in the desktop folder, and the checks before a
// workbook is read or written: nothing is imported from, or written over, a file that cannot be
// read, and a workbook of more than one sheet is never overwritten.
class XMaterialWorkbook
{
public:
    // The save dialog (text 10412); empty when cancelled. A name without ".xlsx" gets it.
    static QString AskSaveFile(QWidget* parent);
    // The open dialog (text 10133); empty when cancelled or when the file is no Excel file.
    static QString AskOpenFile(QWidget* parent);
    // The workbook to write to `path`: with `keepCells` an existing file is read first so that only
    // the cells written change; without, a new workbook replaces it. Null (with `why` naming the
    // file) when an existing file cannot be read or has more than one sheet.
    static std::unique_ptr<qav::core::XXlsxDocument> OpenForWriting(const QString& path, bool keepCells, QString& why);
    // The workbook read from `path`; null (with `why` naming the file) when it cannot be read.
    static std::unique_ptr<qav::core::XXlsxDocument> OpenForReading(const QString& path, QString& why);

    // A whole export from `view`: asks for the file, opens it (see OpenForWriting), lets `fill`
    // write the cells and saves it. A failure is shown as the view's error, a success as `done`
    // followed by text 130. False when cancelled or failed.
    static bool Export(XBaseView* view, bool keepCells, qav::core::XLanguageContentType done,
                       const std::function<void(qav::core::XXlsxDocument&)>& fill);
    // The start of an import into `view`: asks for the file and reads it. An unreadable workbook is
    // shown as the view's error; a readable one is announced (text 10057). Null when cancelled or
    // unreadable, so that nothing is imported.
    static std::unique_ptr<qav::core::XXlsxDocument> AskAndRead(XBaseView* view);
    // The text as the view's error (a refused import names its row in it).
    static void ShowError(XBaseView* view, const QString& text);
    // Refuses a data row whose `keyColumn` is empty; false (the refusal shown as the view's error)
    // when the import is refused, so that nothing is imported.
    static bool CheckRows(XBaseView* view, qav::core::XWorkbookImport& rows, int keyColumn);
    // The positions of `keys` (0-based) whose key an earlier position holds, each with the first
    // such position. Empty keys never repeat; without `caseSensitive` "Ab" repeats "ab".
    static QMap<int, int> Repeats(const QStringList& keys, bool caseSensitive);
    // Refuses an import whose key (column `keyColumn`) repeats the key of a record already in the
    // list (`listKeys`, shown as `listCaptions`) or of an earlier row, naming every such row;
    // false (the refusal shown as the view's error) when refused, so that nothing is imported.
    static bool CheckUnique(XBaseView* view, qav::core::XWorkbookImport& rows, int keyColumn, const QStringList& listKeys,
                            const QStringList& listCaptions, bool caseSensitive);
    // Refuses a save that would store two records of one key: `keys` and `captions` in the order
    // the view lists them, `keyTitle` the key's column title. False (the refusal, naming each repeat
    // with its list row, shown as the view's error) when refused, so that nothing is saved.
    static bool CheckUnique(XBaseView* view, qav::core::XLanguageContentType keyTitle, const QStringList& keys,
                            const QStringList& captions, bool caseSensitive);
    // "导入完成：导入N行，跳过M行（空行：…）" as the view's message.
    static void ShowImported(XBaseView* view, const qav::core::XWorkbookImport& rows);
};

} // namespace qav::ui::view
