// The property dock: the properties of the selected entities, edited in a table.
#include "ui/dockwidget/x_property_dockwidget.h"
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_entity_property.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_column.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/widget/x_combo_box.h"
#include "ui/dockwidget/x_dock_main_widget.h"
#include <QCollator>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QPixmap>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>
#include <QSplitter>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <algorithm>

namespace qav::ui::dockwidget {

using qav::core::XEntityProperty;

namespace {

// Gives the rows without `sort` the free numbers from 0 upwards, in the order the entity gave them,
// then orders all rows by number.
void NumberAndSort(QVector<XEntityProperty>& rows)
{
    // Numbers already taken are collected first, so a free number never collides with one given
    // further down. With sort values -1, 0, -1, 3, -1 the set starts as {0, 3} and the three open
    // rows get 1, 2 and 4.
    QSet<int> used;
    for (const XEntityProperty& row : rows)
        if (row.sort != -1)
            used.insert(row.sort);
    int next = 0;
    for (XEntityProperty& row : rows) {
        if (row.sort != -1)
            continue;
        // The search resumes where the last row left off, because every number below it is taken
        // by then.
        while (used.contains(next))
            ++next;
        row.sort = next;
        used.insert(next);
    }
    // The stable sort keeps rows that came with the same explicit number in the order the entity
    // gave them.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const XEntityProperty& a, const XEntityProperty& b) { return a.sort < b.sort; });
}

// The caption of one option: its language text or its text, with the key in parentheses unless the
// row shows the text alone.
QString OptionCaption(const QVariant& key, const QVariant& display, bool textOnly)
{
    // The conversion also succeeds for a string made of digits, so a display text of "12" is
    // looked up as language text 12 and not shown as it stands.
    bool isNumber = false;
    const int id = display.toInt(&isNumber);
    QString caption = isNumber ? qav::core::XLanguage::Tr(id) : display.toString();
    // Key 3 with the text "Left" gives "Left(3)", or plain "Left" when textOnly is set.
    if (!textOnly)
        caption += QStringLiteral("(") + key.toString() + QStringLiteral(")");
    return caption;
}

} // namespace

XPropertyDockwidget::XPropertyDockwidget(QWidget* parent) : XBaseDockwidget(parent)
{
    setWindowTitle(qav::core::XLanguage::Tr(9));
    SetHelpType(9);

    layout = new QVBoxLayout(mainWidget);
    entitySelector = new qav::ui::custom::XComboBox(this);
    connect(entitySelector, &qav::ui::custom::XComboBox::SendActivated, this, &XPropertyDockwidget::OnEntityActivated);
    layout->addWidget(entitySelector);

    splitter = new QSplitter(Qt::Vertical, mainWidget);
    layout->addWidget(splitter);

    QList<qav::ui::custom::XTableColumn> columns{
        qav::ui::custom::XTableColumn(qav::core::XLanguage::Tr(9), 1.5),
        qav::ui::custom::XTableColumn(qav::core::XLanguage::Tr(134), 2.0)};
    propertyTable = new qav::ui::custom::XEnhanceTableWidget(this, QString(), columns, false, false, false, false);
    propertyTable->SetUseRowProperty(true);
    splitter->addWidget(propertyTable);
    using Table = qav::ui::custom::XEnhanceTableWidget;
    // Both the signal and the slot are overloaded, so each pair has to be picked by its argument
    // list: this one carries a single entity id, the next one a vector of ids.
    connect(propertyTable, qOverload<const QString&, const QString&, const QVariant&>(&Table::SendEdit), this,
            qOverload<const QString&, const QString&, const QVariant&>(&XPropertyDockwidget::PropertyEdited));
    connect(propertyTable, qOverload<const QVector<QString>&, const QString&, const QVariant&>(&Table::SendEdit), this,
            qOverload<const QVector<QString>&, const QString&, const QVariant&>(&XPropertyDockwidget::PropertyEdited));
    connect(propertyTable, &Table::SendRowInfo, this, &XPropertyDockwidget::RowInfo);
    // This connects a signal to a signal: the table's refusals leave the dock by the same way as
    // the messages PropertyEdited emits.
    connect(propertyTable, &Table::SendRefusal, this, &XPropertyDockwidget::SendCommandMsg);
    connect(propertyTable, &Table::SendSelectedUnitPropertyName, this, &XPropertyDockwidget::OnCurPropertyName);

    infoArea = new QScrollArea(this);
    infoArea->setWidgetResizable(true);
    infoFrame = new QFrame(infoArea);
    infoLayout = new QVBoxLayout(infoFrame);
    // The frame already has its layout at this point; a layout given to it after setWidget would
    // leave the content without a proper size.
    infoArea->setWidget(infoFrame);
    splitter->addWidget(infoArea);
    // The spacer starts outside any layout and belongs to this dock until RowInfo places it.
    // infoSpacerPlaced records which of the two owns it.
    infoSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);

    // Flag 14 of the UI configuration decides whether the dock starts out visible.
    if (!uiConfigService->GetBoolVal(14))
        hide();
}

// A layout deletes the items it holds, so the spacer is deleted here only while it is not placed.
// Deleting it in both places would free it twice.
XPropertyDockwidget::~XPropertyDockwidget()
{
    if (!infoSpacerPlaced)
        delete infoSpacer;
}

// The signal carries just the entity list, so the lambda binds the dock that sent it. Call this
// once per dock, since a second connection would process each offer twice.
void XPropertyDockwidget::ConnectSourceDock(XBaseDockwidget* dock)
{
    if (!dock)
        return;
    connect(dock, &XBaseDockwidget::OnPropertyRefreshAllEntity, this,
            [this, dock](const QList<qav::core::XBaseEntity*>& list) { PropertyRefreshAllEntityFrom(dock, list); });
}

// Each resize sets the split back to 70 to 30, so a position dragged by the user lasts until the
// next one. A height of 500 asks for 350 and 150; the splitter itself is lower than the dock and
// shares out its real height in that proportion.
void XPropertyDockwidget::resizeEvent(QResizeEvent* event)
{
    XBaseDockwidget::resizeEvent(event);
    const int h = height();
    splitter->setSizes({int(h * 0.7), int(h * 0.3)});
}

// The choice is only passed on to the source dock; the table is not filled here. sourceDock is a
// QPointer, so it reads as null after that dock is destroyed as well as after an offer without a
// source.
void XPropertyDockwidget::OnEntityActivated(int index)
{
    if (sourceDock)
        sourceDock->PropertySelectedEntity(entitySelector->itemData(index).toString());
}

void XPropertyDockwidget::PropertyRefreshAllEntity(const QList<qav::core::XBaseEntity*>& entityList)
{
    // Without a known source the offer cannot be answered: edits would have nowhere to go.
    PropertyRefreshAllEntityFrom(nullptr, entityList);
}

// The three are cleared together because they describe the same list. If offeredTitles survived,
// an identical next offer would be taken as already listed while the selector is empty.
void XPropertyDockwidget::ClearSelector()
{
    entitySelector->clear();
    selectorIndexById.clear();
    offeredTitles.clear();
}

// Finds an entry through the hash, so that checking a large selection does not scan the selector
// once per entity. An id missing from the hash counts as not listed, with no further search.
int XPropertyDockwidget::SelectorIndexOf(const QString& id) const
{
    const auto found = selectorIndexById.constFind(id);
    if (found == selectorIndexById.constEnd())
        return -1;
    // The stored index is trusted only if the entry there still carries the id; otherwise a
    // linear, case-sensitive search finds the entry's present position.
    if (found.value() < entitySelector->count() && entitySelector->itemData(found.value()).toString() == id)
        return found.value();
    return entitySelector->findData(id, Qt::UserRole, Qt::MatchFixedString | Qt::MatchCaseSensitive);
}

// Takes over a new offer: it empties the table, brings the selector in line with the list, then
// shows the previously selected entity again if the offer still holds it.
void XPropertyDockwidget::PropertyRefreshAllEntityFrom(XBaseDockwidget* source,
                                                       const QList<qav::core::XBaseEntity*>& entityList)
{
    sourceDock = source;
    // The selected id and the scroll position have to be read before the table and the selector
    // are emptied below.
    const QString rememberedId = entitySelector->currentData().toString();
    savedScrollPosition = propertyTable->GetSliderPosition();
    QList<qav::ui::custom::XTableRow*> noRows;
    propertyTable->Refresh(noRows);
    // With nothing to list, or no dock to send edits to, the selector is emptied too, so no stale
    // entry can be chosen.
    if (entityList.isEmpty() || !sourceDock) {
        ClearSelector();
        return;
    }

    QVector<QPair<QString, QString>> offered;
    offered.reserve(entityList.size());
    qav::core::XBaseEntity* remembered = nullptr;
    for (qav::core::XBaseEntity* entity : entityList) {
        qav::core::XInfo info;
        entity->ToTitle(info);
        offered.append({entity->GetId(), info.GetInfo()});
        // If two entities share an id the first one wins, which matches the index kept for the
        // selector.
        if (!remembered && offered.last().first == rememberedId)
            remembered = entity;
    }

    // Signals stay blocked while entries come and go, so listeners do not see the passing index
    // changes as selections.
    entitySelector->blockSignals(true);
    if (offered == offeredTitles) {
        // The mouse entered the tree again and nothing was renamed, added or removed: the selector
        // already lists these titles in their sorted order; only a "多个" entry (always the last) goes.
        const int multipleIndex = SelectorIndexOf(qav::core::NULL_STRING);
        if (multipleIndex >= 0) {
            entitySelector->removeItem(multipleIndex);
            selectorIndexById.remove(qav::core::NULL_STRING);
        }
        entitySelector->setCurrentIndex(0);
    } else {
        entitySelector->clear();
        selectorIndexById.clear();
        // Numeric mode compares runs of digits by value, so "W2" comes before "W10"; a plain text
        // comparison would put "W10" first.
        QCollator collator{QLocale(QLocale::English)};
        collator.setNumericMode(true);
        // Holds a title's sort key, computed once instead of in each comparison, and the position
        // of its entry in the offer. Sorting these leaves the offer itself in its original order.
        struct Keyed
        {
            QCollatorSortKey key;
            int at;
        };
        std::vector<Keyed> keyed;
        keyed.reserve(size_t(offered.size()));
        for (int i = 0; i < offered.size(); ++i)
            keyed.push_back({collator.sortKey(offered.at(i).second), i});
        std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.key.compare(b.key) < 0; });

        // All entries go into the selector's model in one insertion: thousands of single insertions
        // would each tell the view about a new row.
        QList<QStandardItem*> items;
        items.reserve(int(keyed.size()));
        selectorIndexById.reserve(int(keyed.size()) + 1);
        for (const Keyed& k : keyed) {
            const QPair<QString, QString>& entry = offered.at(k.at);
            auto* item = new QStandardItem(entry.second);
            item->setData(entry.first, Qt::UserRole);
            // The size before the append is the row this item will get. For a repeated id the
            // first row is kept.
            if (!selectorIndexById.contains(entry.first))
                selectorIndexById.insert(entry.first, items.size());
            items.append(item);
        }
        // The model takes ownership of the appended items. In the other branch the selector only
        // gets the text and the id, so each temporary item is deleted there.
        if (auto* model = qobject_cast<QStandardItemModel*>(entitySelector->model()))
            model->invisibleRootItem()->appendRows(items);
        else
            for (QStandardItem* item : items) {
                entitySelector->addItem(item->text(), item->data(Qt::UserRole));
                delete item;
            }
        // Kept in the offered order, not the sorted one, because the next offer is compared with
        // it element by element. The move has to come after the loop above, which still reads from
        // the offer.
        offeredTitles = std::move(offered);
        entitySelector->setCurrentIndex(0);
    }
    entitySelector->blockSignals(false);
    // This has to wait until the selector is filled, since PropertyRefreshEntity drops entities
    // the selector does not list. If the remembered entity is gone, the table stays empty although
    // the first entry is shown.
    if (remembered)
        PropertyRefreshEntity(remembered);
}

void XPropertyDockwidget::PropertyRefreshEntity(qav::core::XBaseEntity* entity)
{
    if (entity)
        PropertyRefreshEntity(QVector<qav::core::XBaseEntity*>{entity});
}

// Fills the table for one or several entities. Null entities and those the selector does not list
// are left out; if none remain, the table and the selector stay as they are.
void XPropertyDockwidget::PropertyRefreshEntity(const QVector<qav::core::XBaseEntity*>& entityVector)
{
    QVector<qav::core::XBaseEntity*> kept;
    for (qav::core::XBaseEntity* entity : entityVector)
        if (entity && SelectorIndexOf(entity->GetId()) >= 0)
            kept.append(entity);
    if (kept.isEmpty())
        return;

    // The marker takes the place of an entity id in the data of the entry that stands for several
    // entities.
    const QString multiple = qav::core::NULL_STRING;
    int multipleIndex = SelectorIndexOf(multiple);
    if (kept.size() > 1) {
        if (multipleIndex < 0) {
            entitySelector->addItem(qav::core::XLanguage::Tr(490), multiple);
            multipleIndex = entitySelector->count() - 1;
            selectorIndexById.insert(multiple, multipleIndex);
        }
        entitySelector->SetCurrentIndex(multipleIndex);
    } else {
        // The entry for several entities is the last one, so removing it shifts no other index in
        // the hash.
        if (multipleIndex >= 0) {
            entitySelector->removeItem(multipleIndex);
            selectorIndexById.remove(multiple);
        }
        entitySelector->SetCurrentIndex(SelectorIndexOf(kept.first()->GetId()));
    }

    QVector<QVector<XEntityProperty>> rowsPerEntity;
    rowsPerEntity.reserve(kept.size());
    for (qav::core::XBaseEntity* entity : kept) {
        QVector<XEntityProperty> rows;
        entity->GetEntityProperty(rows);
        NumberAndSort(rows);
        rowsPerEntity.append(rows);
    }

    QVector<QString> allIds;
    for (qav::core::XBaseEntity* entity : kept)
        allIds.append(entity->GetId());

    QList<qav::ui::custom::XTableRow*> tableRows;
    // The first entity supplies the rows, their order and the shown values; the others only decide
    // whether a row stays. For a single entity the inner loop does not run and all its rows are
    // shown.
    for (const XEntityProperty& p : rowsPerEntity.first()) {
        bool shared = true;
        for (int e = 1; e < rowsPerEntity.size() && shared; ++e) {
            // Each further entity has to prove the match anew, by the same property name and the
            // same value type. If "width" is a double in two entities and an int in a third, the
            // row is dropped.
            shared = false;
            for (const XEntityProperty& other : rowsPerEntity.at(e)) {
                if (other.propertyName == p.propertyName) {
                    shared = other.value.userType() == p.value.userType();
                    break;
                }
            }
        }
        if (!shared)
            continue;
        auto* row = new qav::ui::custom::XTableRow();
        row->SetPropertyName(p.propertyName);
        row->SetBottom(p.bottom);
        row->SetTop(p.top);
        auto* caption = new qav::ui::custom::XTableUnit(p.title.GetInfo(), false);
        if (!p.info.GetIsEmpty())
            caption->SetInfo(p.info);
        row->AppendUnit(caption);
        // A value that is a language text id is replaced by its text for display; the entity's own
        // value is not touched.
        QVariant value = p.value;
        if (p.isValueTextId)
            value = qav::core::XLanguage::Tr(p.value.toInt());
        auto* valueUnit = new qav::ui::custom::XTableUnit(value, false);
        // Only editable rows get the entity ids, and they get the ids of all kept entities, so one
        // edit applies to the whole selection.
        if (!p.isReadOnly) {
            row->SetEntityIdVector(allIds);
            if (p.isEnum)
                valueUnit->SetStyle(qav::ui::custom::XTUS_Enum);
            valueUnit->SetIsEnumMult(p.isEnumMult);
            valueUnit->SetIsEdit(true);
        }
        // Keys and display texts are parallel lists read by the same position, so there must be at
        // least as many texts as keys.
        const QList<QVariant>& keys = p.enumParams.GetKeys();
        const QList<QVariant>& displays = p.enumParams.GetValues();
        for (int k = 0; k < keys.size(); ++k)
            valueUnit->AppendEnumParam(keys.at(k), OptionCaption(keys.at(k), displays.at(k), p.isEnumTextOnly));
        row->AppendUnit(valueUnit);
        tableRows.append(row);
    }
    // The rows go in before the position is restored, because an empty table has no range to
    // scroll in. The position is the one saved at the last offer.
    propertyTable->Refresh(tableRows);
    propertyTable->SetSliderPosition(savedScrollPosition);
}

// Changes only the visible text. The entry keeps its place and offeredTitles the old title, so a
// later offer with the new title no longer compares equal and the list is rebuilt and sorted
// again.
void XPropertyDockwidget::RenameSelectorItem(const QString& entityId, const QString& text)
{
    const int index = SelectorIndexOf(entityId);
    if (index >= 0)
        entitySelector->setItemText(index, text);
}

// Hands an edit to the source dock. If that returns false, its message is emitted and the selector
// keeps the old title; an accepted change of "name" is also shown in the selector.
void XPropertyDockwidget::PropertyEdited(const QString& entityId, const QString& propertyName, const QVariant& value)
{
    if (!sourceDock)
        return;
    qav::core::XInfo info;
    if (!sourceDock->PropertyChanged(entityId, propertyName, value, info)) {
        emit SendCommandMsg(info);
        return;
    }
    if (propertyName == QLatin1String("name"))
        RenameSelectorItem(entityId, value.toString());
}

// The same path for several entities: the source gets all ids in one call, and an accepted "name"
// is written to the entry of each.
void XPropertyDockwidget::PropertyEdited(const QVector<QString>& entityIds, const QString& propertyName,
                                         const QVariant& value)
{
    if (!sourceDock)
        return;
    X_LOG_DEBUG << "属性修改槽：" << propertyName;
    qav::core::XInfo info;
    if (!sourceDock->PropertyChanged(entityIds, propertyName, value, info)) {
        emit SendCommandMsg(info);
        return;
    }
    if (propertyName == QLatin1String("name"))
        for (const QString& id : entityIds)
            RenameSelectorItem(id, value.toString());
}

// Replaces the hint area: the old labels are deleted and the spacer is taken out before new ones
// are added, so the spacer always ends up below them.
void XPropertyDockwidget::RowInfo(const QList<qav::core::XInfo>& infoList)
{
    for (QWidget* widget : infoWidgets) {
        infoLayout->removeWidget(widget);
        widget->setParent(nullptr);
        delete widget;
    }
    infoWidgets.clear();
    // removeItem does not delete the spacer but gives it back, so the flag has to change along
    // with it.
    if (infoSpacerPlaced) {
        infoLayout->removeItem(infoSpacer);
        infoSpacerPlaced = false;
    }
    // Pictures are fitted into a square of this width with their proportions kept: at 200, a 400
    // by 100 picture becomes 200 by 50, and a smaller one is enlarged. They are not scaled again
    // when the dock is resized.
    const int w = infoArea->viewport()->width();
    bool shown = false;
    for (const qav::core::XInfo& info : infoList) {
        if (info.GetIsEmpty())
            continue;
        QLabel* picture = nullptr;
        if (!info.GetImagePath().isEmpty()) {
            QPixmap pixmap(info.GetImagePath());
            if (!pixmap.isNull()) {
                picture = new QLabel(infoFrame);
                picture->setPixmap(pixmap.scaled(w, w, Qt::KeepAspectRatio, Qt::SmoothTransformation));
            }
        }
        QLabel* text = nullptr;
        if (!info.GetInfo().isEmpty()) {
            text = new QLabel(info.GetInfo(), infoFrame);
            text->setWordWrap(true);
        }
        // Either pointer may be null, when there is no text or the image could not be loaded; the
        // loop below skips those.
        QList<QLabel*> order = info.GetIsFirstShowImage() ? QList<QLabel*>{picture, text} : QList<QLabel*>{text, picture};
        for (QLabel* label : order) {
            if (!label)
                continue;
            infoLayout->addWidget(label);
            infoWidgets.append(label);
            shown = true;
        }
    }
    // The spacer takes up the free height and holds the labels at the top. From addItem on, the
    // layout owns it.
    if (shown) {
        infoLayout->addItem(infoSpacer);
        infoSpacerPlaced = true;
    }
}

void XPropertyDockwidget::OnCurPropertyName(const QString& propertyName)
{
    emit SendCurPropertyName(propertyName);
}

} // namespace qav::ui::dockwidget
