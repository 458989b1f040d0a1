// The frame shared by the purchase-sale-inventory document views.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/other/x_page.h"
#include "api_cpp/repository/x_object_repository.h"
#include "api_cpp/service/x_statement_error_scope.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/widget/x_base_view.h"
#include "api_h/service/x_base_service_decl.h"
#include <QList>
#include <QMap>
#include <QVariant>
#include <functional>

class QDropEvent;

namespace qav::core {
class XShownNames;
} // namespace qav::core

namespace qav::entity::material {
class XMaterialEntity;
class XMaterialTypeEntity;
} // namespace qav::entity::material

namespace qav::ui::view {

// What every document view of approvals, cost applications, collections and stock shares: the
// progress steps of InitUiAndData, paged tables read from settings 79, 80 and 500, paging through
// the view's own entity cache, money shown and typed in the application's money unit, the refusal
// of operations on unsaved records, the refresh request a closing child view sends its parents and
// the material a drop names. The views keep their own slots; tables are told apart by the
// connection each table has, never by the sender.
class XJxcDocumentView : public XBaseView
{
    Q_OBJECT
public:
    XJxcDocumentView(int viewType, QWidget* parent);
    XJxcDocumentView(int viewType, const QString& entityId, QWidget* parent);
    ~XJxcDocumentView() override;

    // An int setting of the settings catalogue, `fallback` without a settings service.
    int Setting(int type, int fallback) const;
    // The money cell value of `hundredths`: the amount times the money unit.
    static double MoneyShown(qint64 hundredths);
    // A typed amount in currency units as the value a "_int64" money property takes: the amount
    // divided by the money unit; the property system rounds it to the nearest hundredth.
    static QVariant MoneyTyped(const QVariant& amount);
    // The "materialId" a drop's text names (a JSON object), empty for anything else.
    static QString DroppedMaterialId(const QDropEvent* event);
    // The current enterprise's material a drop names, for a new line: one deleted in the catalogue
    // (saved or not) is not taken; null for anything else.
    static qav::entity::material::XMaterialEntity* DroppedMaterial(const QDropEvent* event);
    // RefuseMoneyOutOfRange below for the editors of other views, `view` showing the error.
    static void RefuseMoneyOutOfRange(XBaseView* view, qav::ui::custom::XEnhanceTableWidget* table,
                                      const QString& entityId, const QString& propertyName, const QVariant& kept,
                                      const QString& reason = QString());
    // The refusal of a figure `title` names (a line's subtotal, a document's total) beyond the money
    // range of a document line, in the words the table gives a cell's range:
    // "<title>：超出范围->0~999999999999999".
    static QString MoneyRangeRefusal(const QString& title);
    // A unit price typed into a money cell, in hundredths: a text exactly as typed money is read
    // (digits past the hundredth cut), a number through its decimal text. False for neither.
    static bool TypedMoney(const QVariant& value, qint64& hundredths);

    // The current enterprise's material of `id`, and a material's type, from the enterprise's
    // in-memory lists; null when not found.
    static qav::entity::material::XMaterialEntity* FindMaterial(const QString& id);
    static qav::entity::material::XMaterialTypeEntity* FindMaterialType(const qav::entity::material::XMaterialEntity* material);
    // A material's title (empty without material).
    static QString MaterialTitle(qav::entity::material::XMaterialEntity* material);
    // Tells `shown` how the `number`-th row shows `line` of the material `materialId`, for the words
    // refusing its save: by the material's name (the material named by it too), by the number alone
    // where no material of the enterprise is found.
    static void ShowLine(qav::core::XShownNames& shown, const qav::core::XBaseEntity* line, const QString& materialId,
                         int number);
    // The title of a document list's column that counts the document's lines (not their amounts).
    static QString LineCountTitle();
    // Asks through the modal hook for the parameter values of `material` of `type`, starting from the
    // parameter group `current`; false when cancelled, else `chosen` is the chosen group.
    static bool AskMaterialParam(qav::entity::material::XMaterialEntity* material,
                                 qav::entity::material::XMaterialTypeEntity* type, const QString& current,
                                 QString& chosen);

    // The class name of `metaObject` as parent view class names are written.
    static QString ClassNameOf(const QMetaObject& metaObject) { return QString::fromLatin1(metaObject.className()); }

protected:
    // Starts the progress of InitUiAndData (a new task id, `percent`), then reports further steps.
    void BeginProgress(int percent);
    void ReportProgress(int percent);

    // The main paged table: row numbers, an add button (when `isAdd`), row delete buttons (when
    // `isDel`), paging with five buttons in the styles of settings 79 and 80, framed by its title.
    qav::ui::custom::XEnhanceTableWidget* CreatePagedTable(const QString& title,
                                                           const QList<qav::ui::custom::XTableColumn>& columns,
                                                           bool isAdd, bool isDel,
                                                           const QList<QString>& operationButtons,
                                                           const QList<qav::ui::custom::XTableScreen>& screens,
                                                           const QList<qav::ui::custom::XTableExtfun*>& extfuns = {});
    // Limits `query` to the view's enterprise, newest first.
    void EnterpriseQuery(qav::core::XQueryObject& query) const;

    // The page the table asks for: FindIdByCache on the table's query and page, taking what
    // `cache` holds and appending the entities it had to read. A failed read shows the
    // database's message, leaves the table's rows as they were and gives false.
    template <typename T>
    bool PageEntities(qav::core::XBaseService<T>& service, qav::core::XObjectRepository& repository,
                      qav::ui::custom::XEnhanceTableWidget* table, QList<T*>& cache,
                      const QMap<QString, QVariant>& loadMap, QList<T*>& shown)
    {
        qav::core::XInfo info;
        {
            qav::core::XStatementErrorScope scope(repository, info);
            shown = service.FindIdByCache(table->GetQueryObject(), table->GetPage(), cache, loadMap);
            if (!scope.GetIsFailed())
                return true;
        }
        shown.clear();
        info.SetError();
        emit SendCommandMsg(info);
        return false;
    }

    // One row per entity of `shown` that is not marked for deletion, numbered from the page's
    // first row: a marked entity keeps its number slot. `fill` appends the row's cells.
    template <typename T>
    static QList<qav::ui::custom::XTableRow*> BuildRows(const qav::core::XPage& page, const QList<T*>& shown,
                                                        const std::function<void(T*, qav::ui::custom::XTableRow*)>& fill)
    {
        QList<qav::ui::custom::XTableRow*> rows;
        for (int i = 0; i < shown.size(); ++i) {
            T* entity = shown.at(i);
            if (!entity || entity->GetIsDelEntityState())
                continue;
            auto* row = new qav::ui::custom::XTableRow(entity->GetId(), page.GetFirstResultNum() + i + 1);
            fill(entity, row);
            rows << row;
        }
        return rows;
    }

    // The entity of `list` with `id`, or null.
    template <typename T>
    static T* FindIn(const QList<T*>& list, const QString& id)
    {
        for (T* entity : list)
            if (entity && entity->GetId() == id)
                return entity;
        return nullptr;
    }

    // Lists `document`, made from lines another view handed over, and stores it at once. When that
    // fails the message is shown and the document stays listed, unsaved, with the view changed:
    // the lines are the user's work, and the next save stores them with it.
    template <typename T>
    void ListAndStore(QList<T*>& list, T* document)
    {
        list << document;
        qav::core::XInfo info;
        if (!document->Save(info)) {
            info.SetError();
            ShowInfo(info);
            Changed();
        }
    }

    // A cell edit: "money_int64" values are typed in currency units; the entity validates and
    // keeps the value (the view is then changed) or refuses it (its message is shown).
    bool ApplyPropertyChange(qav::core::XBaseEntity* entity, const QString& propertyName, const QVariant& value);
    // False, with text 10310 shown, when `entity` has changes that are not stored yet.
    bool RefuseUnsaved(const qav::core::XBaseEntity* entity);
    // Asks each parent view class in turn to reload this view's document, named under `key`.
    void AskParentsRefresh(const QString& key);
    // Shows `info` as it is; `warning` makes it a warning first.
    void ShowInfo(qav::core::XInfo& info, bool warning = false);
    // Refuses a typed amount, price or subtotal that would take a line's money or its document's
    // sum out of 64 bits, as a refused cell value: the error "金额超出范围" (or `reason`, where the
    // view names the range left) in the dock, the record untouched and the cell showing `kept`,
    // the record's value, again.
    void RefuseMoneyOutOfRange(qav::ui::custom::XEnhanceTableWidget* table, const QString& entityId,
                               const QString& propertyName, const QVariant& kept, const QString& reason = QString());
    // Plays the main window's "+1" at the button `caption` of the row of `entityId` in `table`, where
    // the user just handed something over; nothing when the button is not shown or the view is not
    // in the main window.
    void PlusOneAtButton(qav::ui::custom::XEnhanceTableWidget* table, const QString& entityId, const QString& caption);
    // Asks `text` through the modal hook in an information box titled "提示" with the buttons "确定"
    // and "取消"; true only for "确定".
    bool AskConfirm(const QString& text);

private:
    QString progressId_;
};

} // namespace qav::ui::view
