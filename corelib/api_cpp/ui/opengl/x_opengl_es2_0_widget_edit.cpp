// The window design view's edits: property changes, selection, clipboard, delete with its undo
// history (which also gives converted polylines back), undo and redo, typed input and material
// renaming. Every completed edit is one undo group; the host is told and the window type
// evaluated again.
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_sep_entity.h"
#include "api_cpp/entity/doorwindow/x_slab_material_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/x_opengl_base_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/ui/opengl/x_opengl_es2_0_widget.h"
#include "api_cpp/ui/opengl/x_opengl_user_input_widget.h"
#include <QScopedValueRollback>
#include <QSet>
#include <algorithm>

namespace qav::ui::custom {

using namespace qav::core;
using qav::entity::doorwindow::XPolylineEntity;
using qav::entity::doorwindow::XSlabMaterialEntity;

void XOpenglEs20Widget::NotifyAndEvaluate()
{
    emit OnChanged();
    emit SendEdit();
    emit SendFormulaAndParamRefresh();
    BeginWindowTypeProperty();
    UpdateBuffer();
}

// ---- property changes

bool XOpenglEs20Widget::PropertyChanged(const QVector<QString>& ids, const QVector<QString>& names,
                                        const QVector<QVariant>& values, XInfo& info)
{
    if (!windowType) {
        info.Append(XLanguageContentType(10084));
        return false;
    }
    const int count = std::min({ids.size(), names.size(), values.size()});
    // One open record per entity for the whole call, so that the call is one step of each entity's
    // history and a refusal can give every change of this call back.
    QVector<XBaseEntity*> group;
    auto closeAll = [&group]() {
        for (XBaseEntity* entity : qAsConst(group))
            entity->AddGiveUpAndRedo(3);
    };
    for (int i = 0; i < count; ++i) {
        XBaseEntity* entity = windowType->GetSubById(ids.at(i));
        if (!entity)
            continue;
        if (!group.contains(entity)) {
            group.append(entity);
            entity->AddGiveUpAndRedo(2);
        }
        if (!entity->SetPropertyVal(names.at(i), values.at(i), info)) {
            closeAll();
            for (int j = group.size() - 1; j >= 0; --j) {
                group.at(j)->GiveUp();
                // Drops the given-up record, so that no later redo can apply the refused change.
                group.at(j)->AddGiveUpAndRedo(3);
            }
            // The redo groups may name these entities, whose redo records are gone now.
            if (operationIndex < operationList.size() - 1) {
                operationList.resize(operationIndex + 1);
                operationSerials.resize(operationIndex + 1);
            }
            return false;
        }
    }
    closeAll();
    if (group.isEmpty())
        return true;
    if (info.GetParamsMap().contains(QStringLiteral("clearSelectedEntity")) && info.GetParamByBool(QStringLiteral("clearSelectedEntity")))
        selectedEntityList.clear();
    DropUnreachableDeleteRecords(true);
    AddOperation(group);
    // A region's type decides what the script builds in it (a sash, glass): the script runs again.
    QVector<XPolylineEntity*> retyped;
    for (int i = 0; i < count; ++i) {
        auto* polyline = qobject_cast<XPolylineEntity*>(windowType->GetSubById(ids.at(i)));
        if (polyline && names.at(i) == QLatin1String("region_type") && !retyped.contains(polyline->GetRoot()))
            retyped.append(polyline->GetRoot());
    }
    for (XPolylineEntity* outline : qAsConst(retyped))
        RefreshPolylineScriptAndEvaluate(outline);
    // A divider's position is bound to its parameter (W0 by "po0.sep_i0.value=W0"): the parameter
    // takes the typed position, or the evaluation would put the divider back where it was.
    for (int i = 0; i < count; ++i) {
        static const QSet<QString> positions{QStringLiteral("value"), QStringLiteral("x"), QStringLiteral("y")};
        if (positions.contains(names.at(i))
            && qobject_cast<qav::entity::doorwindow::XPolylineSepEntity*>(windowType->GetSubById(ids.at(i)))) {
            windowType->UpdatePostWtp();
            break;
        }
    }
    NotifyAndEvaluate();
    return true;
}

// ---- selection

void XOpenglEs20Widget::SelectedEntity(const QString& id)
{
    if (!windowType)
        return;
    XBaseEntity* entity = windowType->GetSubById(id);
    if (!entity)
        return;
    if (!selectedEntityList.contains(entity)) {
        selectedEntityList = {entity};
        isAuxiliaryBufferDirty = true;
        update();
    }
    emit SendSelected(QVector<XBaseEntity*>{entity});
}

void XOpenglEs20Widget::GetSelectedEntity(QVector<XBaseEntity*>& out) const { out = selectedEntityList; }

// ---- clipboard

void XOpenglEs20Widget::ClearClipboard()
{
    qDeleteAll(clipboard);
    clipboard.clear();
}

void XOpenglEs20Widget::AppendClipboard(QList<QObject*>& objects)
{
    ClearClipboard();
    clipboard = objects;
    objects.clear();
}

void XOpenglEs20Widget::CopySelection()
{
    if (selectedEntityList.isEmpty())
        return;
    QList<QObject*> clones;
    for (XBaseEntity* entity : qAsConst(selectedEntityList))
        clones.append(entity->Clone());
    const int n = clones.size();
    AppendClipboard(clones);
    XInfo info(XLanguageContentType(10147));
    info.Insert(0, 0, QString::number(n));
    emit SendCommandMsg(info);
}

void XOpenglEs20Widget::PasteClipboard()
{
    if (!windowType)
        return;
    QVector<XBaseEntity*> group;
    for (QObject* object : qAsConst(clipboard)) {
        auto* source = qobject_cast<XOpenglBaseEntity*>(object);
        if (!source)
            continue;
        if (group.isEmpty())
            selectedEntityList.clear();
        XBaseEntity* clone = source->Clone();
        clone->UpdateNewEntity();
        // The index is taken anew for each object, so that the clones of one paste differ.
        clone->SetName(source->GetName() + QLatin1Char('_') + QString::number(windowType->GetSubMaxIndex() + 1));
        windowType->AppendSub(clone);
        selectedEntityList.append(clone);
        clone->AddGiveUpAndRedo(1);
        group.append(clone);
    }
    if (group.isEmpty())
        return;
    DropUnreachableDeleteRecords(true);
    AddOperation(group);
    emit OnChanged();
    emit SendEdit();
    XInfo info(XLanguageContentType(10148));
    info.Insert(0, 0, QString::number(group.size()));
    emit SendCommandMsg(info);
    StateSwitch(Move);
    BeginWindowTypeProperty();
    UpdateBuffer();
}

// ---- delete and its history

void XOpenglEs20Widget::RemoveFromWindowType(XDeletedEntity& deleted)
{
    if (deleted.outline) {
        HandOutlineToSheet(deleted);
        return;
    }
    if (!deleted.isDirectSub || deleted.stateBefore != 0 || deleted.isOwned)
        return;
    // A never-saved entity leaves the window type: the history owns it while it stays deleted. A
    // saved one stays in the sub list marked deleted, so that saving the window type removes its row.
    windowType->DelSubByList(static_cast<XOpenglBaseEntity*>(deleted.entity));
    deleted.isOwned = true;
}

void XOpenglEs20Widget::ReturnToWindowType(XDeletedEntity& deleted)
{
    if (deleted.isOwned) {
        windowType->AppendSub(deleted.entity);
        deleted.isOwned = false;
    }
    // A save since the delete took the stored row away, and the undo made the entity new again:
    // it goes back as a new row, not as an update of the row that is gone.
    const bool rowGone = deleted.stateBefore != 0 && deleted.entity->GetEntityState() == 0;
    if (!rowGone && deleted.entity->GetEntityState() != deleted.stateBefore)
        deleted.entity->SetEntityState(deleted.stateBefore);
}

// The polyline leaves the window type's sub list and becomes the sheet's outline (the sheet owns
// it and frees its own default outline); the link names the sheet's present id.
void XOpenglEs20Widget::HandOutlineToSheet(XDeletedEntity& converted)
{
    auto* sheet = qobject_cast<XSlabMaterialEntity*>(converted.entity);
    XPolylineEntity* polyline = converted.outline;
    if (!sheet || !polyline || sheet->GetPolylineEntity() == polyline)
        return;
    windowType->DelSubByList(polyline);
    polyline->SetSlabMaterialId(sheet->GetId());
    sheet->SetPolylineEntity(polyline);
}

// Undoing a conversion: the sheet lets go of the polyline (keeping a stand-in outline, so it never
// frees it) and the polyline goes back to the window type unlinked. Done before the sheet's creation
// is given up, which marks the sheet's outline (then the stand-in) deleted with the sheet.
void XOpenglEs20Widget::ReturnOutlineToWindowType(XDeletedEntity& converted)
{
    auto* sheet = qobject_cast<XSlabMaterialEntity*>(converted.entity);
    if (!sheet || !converted.outline || sheet->GetPolylineEntity() != converted.outline)
        return;
    XPolylineEntity* polyline = sheet->TakePolylineEntity();
    polyline->SetSlabMaterialId(converted.outlineSlabMaterialIdBefore);
    windowType->AppendSub(polyline);
}

void XOpenglEs20Widget::ClearDeleteHistory()
{
    for (XDeleteRecord& record : deleteHistory) {
        for (XDeletedEntity& deleted : record.entities) {
            if (deleted.isOwned)
                delete deleted.entity;
        }
    }
    deleteHistory.clear();
    presetHistory.clear();
    // The remaining groups name entities of the window type that is being replaced or reset.
    operationList.clear();
    operationSerials.clear();
    operationIndex = -1;
}

// A record is reachable while the undo group at its index still is the group it recorded. The
// base drops groups beyond the undo index whenever a new group is stored.
void XOpenglEs20Widget::DropUnreachableDeleteRecords(bool beforeNewGroup)
{
    auto stale = [this, beforeNewGroup](const XDeleteRecord& record) {
        if (record.operation < 0 || record.operation >= operationList.size())
            return true;
        // A new group replaces the redo tail: the records beyond the undo index are doomed.
        if (beforeNewGroup && record.operation > operationIndex)
            return true;
        const auto& group = operationList.at(record.operation);
        if (group.size() != int(record.entities.size()) + record.changedAlong)
            return true;
        for (int i = 0; i < int(record.entities.size()); ++i) {
            if (group.at(i).data() != record.entities.at(size_t(i)).entity)
                return true;
        }
        return false;
    };
    DropUnreachablePresetRecords(beforeNewGroup);
    for (auto it = deleteHistory.begin(); it != deleteHistory.end();) {
        if (stale(*it)) {
            for (XDeletedEntity& deleted : it->entities) {
                if (deleted.isOwned)
                    delete deleted.entity;
            }
            it = deleteHistory.erase(it);
        } else {
            ++it;
        }
    }
}

int XOpenglEs20Widget::GetDeleteHistoryOwnedCount() const
{
    int count = 0;
    for (const XDeleteRecord& record : deleteHistory)
        count += int(std::count_if(record.entities.begin(), record.entities.end(),
                                   [](const XDeletedEntity& d) { return d.isOwned; }));
    return count;
}

void XOpenglEs20Widget::DeleteSelection()
{
    if (!windowType || selectedEntityList.isEmpty())
        return;
    QVector<QVariant> ids;
    QMap<XBaseEntity*, XEntityState> statesBefore;
    for (XBaseEntity* entity : qAsConst(selectedEntityList)) {
        ids.append(entity->property("id"));
        statesBefore.insert(entity, entity->GetEntityState());
    }
    const QVector<XBaseEntity*> removed = windowType->DelSubEntityByIdList(ids);
    if (removed.isEmpty())
        return;
    const QVector<XBaseEntity*> directSubs = windowType->GetSubList(false, true);
    XDeleteRecord record;
    for (XBaseEntity* entity : removed) {
        entity->AddGiveUpAndRedo(4);
        XDeletedEntity deleted;
        deleted.entity = entity;
        // A state the selection did not tell follows from the deleted mark: 4 was new, 3 was saved.
        deleted.stateBefore = statesBefore.value(entity, entity->GetEntityState() == 4 ? 0 : 1);
        deleted.isDirectSub = directSubs.contains(entity);
        record.entities.push_back(deleted);
    }
    emit SendDelEntity(removed);
    QVector<XBaseEntity*> group = removed;
    const QVector<XBaseEntity*> shown = ShowOutlinesWithoutSeparators(removed);
    group += shown;
    record.changedAlong = shown.size();
    DropUnreachableDeleteRecords(true);
    AddOperation(group);
    record.operation = operationIndex;
    for (XDeletedEntity& deleted : record.entities)
        RemoveFromWindowType(deleted);
    deleteHistory.push_back(std::move(record));
    selectedEntityList.clear();
    highlightEntity = nullptr;
    // The outlines lose the deleted dividers' mullions, panes and formulas as undo and redo do.
    AfterSeparatorChange(group);
    NotifyAndEvaluate();
}

// The outline's own fill gave way to its panes' when its first separator was placed; with its
// last separator deleted it is the one pane again and shows its fill, as an undone placement does.
QVector<XBaseEntity*> XOpenglEs20Widget::ShowOutlinesWithoutSeparators(const QVector<XBaseEntity*>& removed)
{
    QVector<XBaseEntity*> shown;
    for (XBaseEntity* entity : removed) {
        auto* sep = qobject_cast<qav::entity::doorwindow::XPolylineSepEntity*>(entity);
        XPolylineEntity* outline = sep && sep->GetPolyline() ? sep->GetPolyline()->GetRoot() : nullptr;
        if (!outline || outline->GetIsDelEntityState() || outline->GetRegionIsShow() || shown.contains(outline)
            || outline->GetSepCount(false, false) > 0)
            continue;
        outline->AddGiveUpAndRedo(2);
        outline->SetRegionIsShow(true);
        outline->AddGiveUpAndRedo(3);
        shown.append(outline);
    }
    return shown;
}

// ---- undo and redo

void XOpenglEs20Widget::GiveUp()
{
    const QScopedValueRollback<bool> stepping(isHistoryStep, true);
    DropUnreachableDeleteRecords();
    const int index = operationIndex;
    if (index >= 0 && windowType) {
        // The polylines of an undone conversion leave their sheets first, so that giving up the
        // sheets' creation marks only the sheets deleted; the sheets are gone.
        for (XDeleteRecord& record : deleteHistory) {
            if (record.operation != index)
                continue;
            for (XDeletedEntity& deleted : record.entities) {
                if (!deleted.outline)
                    continue;
                selectedEntityList.removeAll(deleted.entity);
                if (highlightEntity == deleted.entity)
                    highlightEntity = nullptr;
                ReturnOutlineToWindowType(deleted);
            }
        }
    }
    XOpenGLWidget::GiveUp();
    if (index < 0 || !windowType)
        return;
    for (XDeleteRecord& record : deleteHistory) {
        if (record.operation != index)
            continue;
        for (XDeletedEntity& deleted : record.entities) {
            if (!deleted.outline)
                ReturnToWindowType(deleted);
        }
    }
    RestorePreset(index, false);
    AfterSeparatorHistory(index);
    NotifyAndEvaluate();
}

void XOpenglEs20Widget::Redo()
{
    const QScopedValueRollback<bool> stepping(isHistoryStep, true);
    DropUnreachableDeleteRecords();
    const int index = operationIndex + 1;
    if (index >= operationList.size())
        return;
    XOpenGLWidget::Redo();
    if (!windowType)
        return;
    for (XDeleteRecord& record : deleteHistory) {
        if (record.operation != index)
            continue;
        for (XDeletedEntity& deleted : record.entities) {
            selectedEntityList.removeAll(deleted.entity);
            if (highlightEntity == deleted.entity)
                highlightEntity = nullptr;
            RemoveFromWindowType(deleted);
        }
    }
    RestorePreset(index, true);
    AfterSeparatorHistory(index);
    NotifyAndEvaluate();
}

// A separator's undo step is more than the separator: its position parameter and formula
// (W1 with "po0.sep_i1.value=W1") and what the script built on its regions (bars, sheets and their
// formulas) go and come back with it.
void XOpenglEs20Widget::AfterSeparatorHistory(int operation)
{
    if (!windowType || operation < 0 || operation >= operationList.size())
        return;
    // A preset's own undo record runs the script itself.
    if (IsPresetOperation(operation))
        return;
    QVector<XBaseEntity*> entities;
    for (const QPointer<XBaseEntity>& entity : operationList.at(operation)) {
        if (entity)
            entities.append(entity.data());
    }
    AfterSeparatorChange(entities);
}

void XOpenglEs20Widget::AfterSeparatorChange(const QVector<XBaseEntity*>& entities)
{
    if (!windowType)
        return;
    QVector<XPolylineEntity*> outlines;
    bool separators = false;
    for (XBaseEntity* entity : entities) {
        XPolylineEntity* polyline = nullptr;
        if (auto* sep = qobject_cast<qav::entity::doorwindow::XPolylineSepEntity*>(entity)) {
            polyline = sep->GetPolyline();
            separators = true;
        } else if (auto* region = qobject_cast<XPolylineEntity*>(entity)) {
            // An edited region or outline (its type, its points): what the script built follows.
            polyline = region->GetIsDelEntityState() ? nullptr : region;
        }
        if (!polyline)
            continue;
        polyline->SetUpdateFormePostRegion(true);
        XPolylineEntity* outline = polyline->GetRoot();
        if (!outline->GetIsDelEntityState() && !outlines.contains(outline))
            outlines.append(outline);
    }
    if (separators)
        windowType->UpdatePostWtp();
    for (XPolylineEntity* outline : qAsConst(outlines))
        RefreshPolylineScriptAndEvaluate(outline);
}

void XOpenglEs20Widget::OnOperationPoint(QVector<XOpenglBaseEntity*>& entities)
{
    Q_UNUSED(entities);
    emit SendFormulaAndParamRefresh();
    BeginWindowTypeProperty();
    UpdateBuffer();
}

// ---- typed input and cancel

void XOpenglEs20Widget::UserInput(const QList<QVariant>& values)
{
    XOpenGLWidget::UserInput(values);
    const bool three = values.size() == 3;
    const bool one = values.size() == 1;
    const QVector3D point = three
        ? QVector3D(values.at(0).toFloat(), values.at(1).toFloat(), values.at(2).toFloat()) : QVector3D();
    const QVector3D first = one ? QVector3D(values.at(0).toFloat(), 0, 0) : QVector3D();
    const QString word = one ? values.at(0).toString() : QString();
    switch (state) {
    case CreateLine:
        if (three)
            BeginCreateLine(TypedInput, point);
        break;
    case CreateCurve:
        if (three)
            BeginCreateCurve(TypedInput, point);
        break;
    case CreateRect:
        if (three)
            BeginCreateRect(TypedInput, point);
        break;
    case CreateArc:
        // One value is the arch height at the last step.
        if (three || one)
            BeginCreateArc(TypedInput, three ? point : first);
        break;
    case CreatePolyline:
        if (three || one)
            BeginCreatePolyline(TypedInput, point, values);
        break;
    case TagLine:
    case TagAlign: BeginCreateTagLine(TypedInput, three ? point : first); break;
    case TagAngle:
    case TagArcLength:
        if (three)
            BeginCreateTagAngleAndArcLength(TypedInput, point);
        break;
    case TagRadius:
    case TagDiam:
        if (three)
            BeginCreateTagRadius(TypedInput, point);
        break;
    case SectionPreview:
        if (three)
            BeginSectionPreview(TypedInput, point);
        break;
    case CreateLineMaterial:
        if (one || three)
            BeginCreateMaterialOfState(TypedInput, point, word);
        break;
    case CreateSlabMaterial:
    case CreatePartsMaterial:
    case CreateGlueMaterial: BeginCreateMaterialOfState(TypedInput, point, word); break;
    case CreateHPostByPolyline:
    case CreateVPostByPolyline:
        if (one)
            BeginCreatePostByPolyline(TypedInput, values);
        break;
    case InputParam:
        if (values.size() == 1 && windowType) {
            texturesParamMap.insert(QStringLiteral("inputValue"), values.at(0));
            XInfo info;
            windowType->GetParamChangedValueByTexturesParam(texturesParamMap, info);
            emit SendWtParamChanged(info);
        }
        texturesParamMap.clear();
        inputWidget->SetState(XOpenglUserInputWidget::Hide, QString());
        StateSwitch(Select);
        break;
    case CreateHPost:
    case CreateVPost:
    case Retired56:
    case Retired57: RetiredCommand(); break;
    default: break;
    }
    update();
}

void XOpenglEs20Widget::UserInputCancel()
{
    XOpenGLWidget::UserInputCancel();
    // Tools that keep something across steps give it up themselves; the others lose their
    // unfinished entity in the switch to Select.
    switch (state) {
    case CreateHPostByPolyline:
    case CreateVPostByPolyline: BeginCreatePostByPolyline(Cancel); break;
    case CreatePolyline: BeginCreatePolyline(Cancel, QVector3D(), {}); break;
    case CreateLineMaterial:
    case CreateSlabMaterial:
    case CreatePartsMaterial:
    case CreateGlueMaterial: BeginCreateMaterialOfState(Cancel, QVector3D(), QString()); break;
    default: break;
    }
    if (state != Select)
        StateSwitch(Select);
    isAuxiliaryBufferDirty = true;
    update();
}

// ---- material names in formulas

QString XOpenglEs20Widget::ReplaceEntityNameInFormula(const QString& formula, const QString& oldName,
                                                      const QString& newName)
{
    if (oldName.isEmpty())
        return formula;
    const QString pattern = oldName + QLatin1Char('.');
    auto isNameChar = [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); };
    QString out;
    int from = 0;
    for (;;) {
        const int at = formula.indexOf(pattern, from);
        if (at < 0)
            break;
        out += formula.midRef(from, at - from);
        if (at > 0 && isNameChar(formula.at(at - 1)))
            out += pattern;
        else
            out += newName + QLatin1Char('.');
        from = at + pattern.size();
    }
    out += formula.midRef(from);
    return out;
}

bool XOpenglEs20Widget::RenameMaterial(XOpenglBaseEntity* material, const QString& newName, XInfo& info)
{
    if (!windowType || !material || !windowType->GetSubList(false, false).contains(material)) {
        info.Append(XLanguageContentType(10084));
        return false;
    }
    const QString oldName = material->GetName();
    if (newName == oldName)
        return true;
    if (newName.isEmpty() || windowType->GetSubByName(newName)) {
        info.Append(QStringLiteral("名称无效或已被使用：") + newName);
        return false;
    }
    const auto formulas = windowType->GetFormulaVector();
    for (const auto& formula : formulas) {
        const QString rewritten = ReplaceEntityNameInFormula(formula.formula, oldName, newName);
        if (rewritten != formula.formula)
            windowType->SetFormulaProperty(formula.id, QStringLiteral("c"), rewritten);
    }
    material->SetName(newName);
    emit SendFormulaAndParamRefresh();
    return true;
}

} // namespace qav::ui::custom
