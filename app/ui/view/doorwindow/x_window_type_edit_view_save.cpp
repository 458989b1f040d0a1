// The window-type editor view: the design widget's events, the basic data, saving, reset and close.
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/service/ui/x_users_log_service.h"
#include "api_cpp/tool/x_file_tool.h"
#include "api_cpp/ui/opengl/x_opengl_es2_0_widget.h"
#include "api_cpp/ui/opengl/x_opengl_user_input_widget.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_cpp/ui/widget/x_string_edit_widget.h"
#include "api_cpp/ui/widget/x_tab_widget.h"
#include "ui/dockwidget/x_base_dockwidget.h"
#include "ui/view/doorwindow/x_window_type_edit_view.h"
#include "ui/view/doorwindow/x_window_type_view.h"
#include <QBuffer>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QSplitter>

namespace qav::ui::view {

using qav::core::XInfo;
using qav::core::XLanguage;

namespace {
// Settings key under which AnButtonState stores whether the panel is hidden.
constexpr int SETTING_PANEL_HIDDEN = 81;
// Most characters of formula text shown in the question of OnPelDelEntity; the three dots of a cut
// text come on top.
constexpr int QUESTION_LIMIT = 2000;
} // namespace

// Gives true when the accepting button was clicked. The other button has the reject role, so
// Escape or closing the box counts as a no, while Enter triggers the default button and means yes.
bool XWindowTypeEditView::AskYes(const QString& text)
{
    QMessageBox box(QMessageBox::Information, XLanguage::Tr(18), text, QMessageBox::NoButton, this);
    QPushButton* yes = box.addButton(XLanguage::Tr(15), QMessageBox::AcceptRole);
    box.addButton(XLanguage::Tr(16), QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    qav::ui::custom::XModalHook::Exec(&box);
    return box.clickedButton() == yes;
}

// The counterpart of AskYes for plain messages: a single button, and no answer to evaluate.
void XWindowTypeEditView::ShowResult(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::NoButton, this);
    box.addButton(XLanguage::Tr(15), QMessageBox::AcceptRole);
    qav::ui::custom::XModalHook::Exec(&box);
}

// The list is a copy, the entities in it are not. The first argument is true here, whereas the
// formula help calls GetSubList with false.
QList<qav::core::XBaseEntity*> XWindowTypeEditView::LiveElements() const
{
    const QVector<qav::core::XBaseEntity*> all = windowType->GetSubList(true, false);
    return QList<qav::core::XBaseEntity*>(all.begin(), all.end());
}

// If the view has no dock, or one of another class, the cast gives null and the refresh is
// dropped.
void XWindowTypeEditView::RefreshPropertyDockAll()
{
    if (auto* dock = qobject_cast<qav::ui::dockwidget::XBaseDockwidget*>(GetViewDockwidget()))
        emit dock->OnPropertyRefreshAllEntity(LiveElements());
}

// On success the base version of Changed is called on purpose: the view's own version would set
// isChangedBesidesHistory, and undoing this change could then no longer unmark the view. On
// failure nothing is marked, and the caller has info for the reason.
bool XWindowTypeEditView::PropertyChanged(const QVector<QString>& ids, const QVector<QString>& names,
                                          const QVector<QVariant>& values, XInfo& info)
{
    if (!designWidget || !designWidget->PropertyChanged(ids, names, values, info))
        return false;
    // The design view keeps the change in its undo history.
    XBaseView::Changed();
    return true;
}

void XWindowTypeEditView::PropertySelectedEntity(const QString& id)
{
    if (designWidget)
        designWidget->SelectedEntity(id);
}

// The design view's open tool takes the line as if typed into its input box.
bool XWindowTypeEditView::TypedInput(const QString& text)
{
    return designWidget && designWidget->GetInputWidget() && designWidget->GetInputWidget()->EnterText(text);
}

// For edits that the design history does not hold, such as names, titles and removed formulas.
// Once the flag is set, no undo step can unmark the view until Save clears it.
void XWindowTypeEditView::Changed()
{
    isChangedBesidesHistory = true;
    XBaseView::Changed();
}

// Only an undo or redo step unmarks the view, when it lands on the save point and nothing outside the
// design history changed since; a design change that added no history group counts as outside it.
void XWindowTypeEditView::OpenglChanged()
{
    // Suppose the view was saved at mark 5. An edit moves the mark to 6 and marks the view;
    // undoing it is a history step back to 5, so the view is unmarked. An edit that leaves the
    // mark at 5 sets the flag, and the same undo keeps the view marked.
    const quint64 mark = designWidget ? designWidget->GetOperationMark() : 0;
    const bool historyStep = designWidget && designWidget->GetIsHistoryStep();
    if (!historyStep && mark == seenOperationMark)
        isChangedBesidesHistory = true;
    // Must follow the comparison above, which needs the mark of the previous call.
    seenOperationMark = mark;
    if (historyStep && !isChangedBesidesHistory && mark == savedOperationMark)
        Unchanged();
    else
        XBaseView::Changed();
    RefreshPropertyDockAll();
}

// Refreshes the properties without touching the changed state, unlike OpenglChanged.
void XWindowTypeEditView::OpenglEdit()
{
    RefreshPropertyDockAll();
}

// An empty selection clears the remembered names but leaves the dock showing what it had. The
// formula table is reloaded just when its page is the current tab.
void XWindowTypeEditView::OpenglSelected(const QVector<qav::core::XBaseEntity*>& entities)
{
    selectedNames.clear();
    for (qav::core::XBaseEntity* entity : entities)
        selectedNames.append(entity->GetName());
    if (!entities.isEmpty()) {
        if (auto* dock = qobject_cast<qav::ui::dockwidget::XBaseDockwidget*>(GetViewDockwidget()))
            emit dock->SendPropertyRefreshEntity(entities);
    }
    if (tabWidget && tabWidget->currentWidget() == formulaPage)
        PagingFormula();
    curPropertyName.clear();
}

// Keeps the button 30 pixels left of the right edge and 10 below the top: at a width of 800 it
// sits at x 770. The button must not exist without the design widget.
void XWindowTypeEditView::OpenglWidgetResized()
{
    if (panelButton)
        panelButton->move(designWidget->width() - 30, 10);
}

void XWindowTypeEditView::AnButtonState(qav::ui::custom::XAnButton::AnState state)
{
    // Any state other than zero counts as hidden. The same flag drives the splitter and the stored
    // setting, so the two agree.
    const bool hidden = state != 0;
    SetSplitterSizes(hidden);
    qav::service::ui::XUiConfigService::GetService().SetVal(SETTING_PANEL_HIDDEN, hidden);
}

void XWindowTypeEditView::CurCoordinate(const QVector3D& point)
{
    // Six significant digits for each coordinate: 1234.5678 is shown as 1234.57.
    const QString text = QStringLiteral("x:") + QString::number(point.x(), 'g', 6) + QStringLiteral(",y:")
                         + QString::number(point.y(), 'g', 6) + QStringLiteral(",z:")
                         + QString::number(point.z(), 'g', 6);
    if (auto* dock = qobject_cast<qav::ui::dockwidget::XBaseDockwidget*>(GetViewDockwidget()))
        emit dock->OnStatusInfo(text);
}

// Formulas naming a deleted element may go with it. An element without a name names nothing, so
// it takes no formula (an empty name would be contained in every formula text).
void XWindowTypeEditView::OnPelDelEntity(const QVector<qav::core::XBaseEntity*>& entities)
{
    if (entities.isEmpty())
        return;
    QStringList names;
    for (qav::core::XBaseEntity* entity : entities)
        if (!entity->GetName().isEmpty())
            names << entity->GetName();
    QList<QVariant> ids;
    QStringList texts;
    // Each formula is taken at most once, even if it names several deleted elements, because the
    // inner loop stops at the first hit. The ids and the texts shown in the question therefore
    // stay in step.
    for (const auto& formula : windowType->GetFormulaVector()) {
        for (const QString& name : names) {
            if (formula.formula.contains(name)) {
                ids << formula.id;
                texts << formula.formula;
                break;
            }
        }
    }
    if (!ids.isEmpty()) {
        QString joined = texts.join(QLatin1Char(';'));
        if (joined.size() > QUESTION_LIMIT)
            joined = joined.left(QUESTION_LIMIT) + QStringLiteral("...");
        // The formulas go only after a yes. The table is then reloaded, and the view's own Changed
        // is used since this removal is made on the window type and not through the design widget.
        if (AskYes(XLanguage::Tr(10026) + QStringLiteral("->") + joined)) {
            windowType->RemoveFormula(ids);
            PagingFormula();
            Changed();
        }
    }
    // Reached whether or not a formula was found and whatever the answer was.
    curPropertyName.clear();
}

void XWindowTypeEditView::OnOpenSubWindowTypeView(const QString& id)
{
    emit SendCommand(6, 306, QMap<QString, QVariant>{{QStringLiteral("curEntityId"), id}});
}

// Writes the edited text straight to the window type, picked by the property name of the edit
// field. Storage is not touched before Save.
void XWindowTypeEditView::OnStringEditTextEdited(const QString& property, const QVariant& value)
{
    const QString text = value.toString();
    if (property == QLatin1String("name"))
        windowType->SetName(text);
    else if (property == QLatin1String("code"))
        windowType->SetCode(text);
    else if (property == QLatin1String("left_symmetric_title"))
        windowType->SetLeftSymmetricTitle(text);
    else if (property == QLatin1String("right_symmetric_title"))
        windowType->SetRightSymmetricTitle(text);
    else if (property == QLatin1String("remark"))
        windowType->SetRemark(text);
    Changed();
}

void XWindowTypeEditView::OnIsSymmetricToggled(bool symmetricButton, bool checked)
{
    // A call with checked false, as a button sends when it is switched off, writes nothing to the
    // type; the button switched on decides. The side titles can be edited just for a symmetric
    // type, but their texts are kept when disabled.
    if (checked) {
        leftTitleEdit->setEnabled(symmetricButton);
        rightTitleEdit->setEnabled(symmetricButton);
        windowType->SetIsSymmetric(symmetricButton);
    }
    Changed();
}

// The button is recognised by its translated caption, so it must be labelled from the same
// language entry, 151. Other captions go to the base view.
void XWindowTypeEditView::ViewExtendBtn(const QString& caption)
{
    if (caption != XLanguage::Tr(151)) {
        XBaseView::ViewExtendBtn(caption);
        return;
    }
    if (!AskYes(XLanguage::Tr(10009)))
        return;
    // The design is reset first, so that the formula and parameter refresh works on the result.
    designWidget->Resetting();
    OnFormulaAndParamRefresh();
    Changed();
}

// Each check that can stop the save returns before XBaseView::Save, so a failed save leaves the
// view marked as changed.
void XWindowTypeEditView::Save()
{
    if (!windowType)
        return;
    // Formulas refer to elements by name, so a repeated name would be ambiguous. The test comes
    // before anything is stored, and the message lists the names.
    const QList<qav::core::XBaseEntity*> repeated = windowType->GetRepeatNameSubList();
    if (!repeated.isEmpty()) {
        QStringList names;
        for (qav::core::XBaseEntity* entity : repeated)
            names << entity->GetName();
        XInfo info(XLanguage::Tr(10149).arg(windowType->GetName()) + QStringLiteral(":") + names.join(','));
        info.SetError();
        emit SendCommandMsg(info);
        return;
    }
    // Script edits count as unsaved changes of the view: the same save stores them.
    if (scriptsUnsaved && !SaveScripts())
        return;
    windowType->InitListToFormula();
    // The log call is made before the outcome of the save is known.
    qav::service::ui::XUsersLogService::GetService().Info(windowType);
    XInfo info;
    if (!windowType->Save(info)) {
        info.SetError();
        emit SendCommandMsg(info);
        return;
    }
    XBaseView::Save();
    // The current mark becomes the save point that OpenglChanged compares with. The seen mark is
    // set along with it, so the next design event is measured from here.
    savedOperationMark = seenOperationMark = designWidget ? designWidget->GetOperationMark() : 0;
    isChangedBesidesHistory = false;
    // The tab names the type as stored, and the series' tiles and pickers show what was saved.
    SetTitle(XLanguage::Tr(695) + QStringLiteral("[") + windowType->GetName() + QStringLiteral("]"));
    emit OnEditTabTitle(GetTitle());
    // The window type is already stored at this point; a failed picture is reported but does not
    // undo the save.
    if (designWidget && !WriteThumbnail()) {
        XInfo failed(10158);
        failed.SetError();
        emit SendCommandMsg(failed);
    }
}

// Gives false when the type has no path, the folder cannot be made, or grabbing, encoding or
// writing the picture fails.
bool XWindowTypeEditView::WriteThumbnail()
{
    const QString path = windowType->GetPath();
    if (path.isEmpty() || !qav::core::XDataRoot::MakeFolder(qav::entity::doorwindow::XWindowTypeEntity::GetDir()))
        return false;
    panelButton->hide();
    const QImage image = designWidget->grabFramebuffer();
    panelButton->show();
    // QSaveFile writes to a temporary file and replaces the target on commit. If any step of the
    // chain below fails, the later ones are skipped and the previous picture stays in place.
    QSaveFile file(path);
    return !image.isNull() && file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && qav::core::XFileTool::Commit(file);
}

// The thumbnail shows what is stored: it is written at each save and when the view closes with
// nothing unsaved, so closing with "Do not save" keeps the picture of the stored window type.
void XWindowTypeEditView::Close()
{
    if (windowType && designWidget && !GetIsChanged()) {
        const bool written = WriteThumbnail();
        // The outcome is reported either way, as an error if the picture was not written.
        XInfo info(written ? 10157 : 10158);
        if (!written)
            info.SetError();
        emit SendCommandMsg(info);
    }
    // The parent view is addressed by its class name and the series id, so a type without a series
    // sends no refresh.
    if (!seriesId.isEmpty())
        emit SendRefreshParentView(QString::fromLatin1(XWindowTypeView::staticMetaObject.className()), seriesId,
                                   QMap<QString, QVariant>());
    // The base close comes last because the steps above still use the design widget and the view's
    // signals.
    XBaseView::Close();
}

} // namespace qav::ui::view
