// The window-type drawings of one engineering job.
#include "ui/view/produce/x_window_type_draw_view.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/print/x_print_template_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/customer/x_engineering_service.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/ui/widget/x_combo_box.h"
#include "api_cpp/ui/widget/x_combo_box_widget.h"
#include "api_cpp/ui/widget/x_image_label.h"
#include "api_h/tool/x_bean_tool.h"
#include "x_application.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace qav::ui::view {

using qav::core::XFormatTool;
using qav::core::XLanguage;
using qav::entity::doorwindow::XDoorWindowEntity;

// Shows one engineering job's door/window instances as picture cards and keeps the chosen print
// template in setting 254. InitUiAndData loads the project by the job's id, takes the first job in
// it, runs every window type it finds and only then builds the chooser and the cards, because the
// card texts use the size and area those runs produce. The project loaded there is kept in
// project_, and Print later hands its first job on. The card lists are filled in one loop, so an
// index means the same instance in the images, texts and positions.
XWindowTypeDrawView::XWindowTypeDrawView(const QString& engineeringId, QWidget* parent)
    : XBaseView(114, parent), engineeringId(engineeringId)
{
    SetHelpType(87);
}

XWindowTypeDrawView::~XWindowTypeDrawView() { delete project_; }

bool XWindowTypeDrawView::InitUiAndData(qav::core::XInfo& info)
{
    // The steps run in a fixed order: load, evaluate, then build widgets. Both failure returns
    // come before the layout is created, so a view that fails to open has no half-built cards.
    auto& settings = qav::service::ui::XUiConfigService::GetService();
    QList<qav::entity::print::XPrintTemplateEntity*> templates;
    if (qav::X_APPLICATION.enterprise)
        for (auto* printTemplate : qav::X_APPLICATION.enterprise->GetPrintTemplateList())
            if (printTemplate->GetType() == 4)
                templates.append(printTemplate);
    printTemplateId_ = settings.GetStrVal(254);

    // The query starts from the job id and returns its project, so the job is reached through
    // GetEngineeringList(). An unknown job shows up as a null project or an empty list, and both
    // end with message 10074.
    project_ = qav::service::customer::XProjectService::GetService().QueryParamAndParent(
        engineeringId, QStringLiteral("e_p"), qav::core::XBeanTool::InitLoadMap({QStringLiteral("pm"), QStringLiteral("pp")}));
    if (!project_ || project_->GetEngineeringList().isEmpty()) {
        info.Append(10074);
        info.SetError();
        return false;
    }
    project_->SetEnterpriseEntity(qav::X_APPLICATION.enterprise);
    auto* job = project_->GetEngineeringList().first();
    SetTitle(XLanguage::Tr(263) + QStringLiteral("[") + job->GetName() + QStringLiteral("]"));
    SetEntityId(job->GetId());
    // One id is made for the whole load and passed with each progress signal, so the steps 20, 40,
    // 60 and 100 belong to the same progress display.
    const QString progressId = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(progressId, GetTitle(), 20);
    qav::service::customer::XEngineeringService::GetService().QueryParam(
        {job}, qav::core::XBeanTool::InitLoadMap({QStringLiteral("edw"), QStringLiteral("dwi"), QStringLiteral("dwpv"),
                                                  QStringLiteral("dwppv"), QStringLiteral("rms"), QStringLiteral("ams"),
                                                  QStringLiteral("wt"), QStringLiteral("wtp"), QStringLiteral("pel"),
                                                  QStringLiteral("subWt")}));
    emit SendInitProgress(progressId, GetTitle(), 40);
    // Each window type's result is read from info right after its run, because the next pass uses
    // the same info again. An instance without a window type is skipped here but still gets a
    // card, with the size text and area it was loaded with.
    for (XDoorWindowEntity* doorWindow : job->GetDoorWindowList()) {
        auto* windowType = doorWindow->GetWindowTypeEntity();
        if (!windowType)
            continue;
        windowType->BeginProperty(info);
        if (!info.GetIsFunResult()) {
            // Progress has already been started at this point, so it must be sent to 100 before
            // leaving. The earlier return needs no such signal, as it happens before the first
            // one.
            emit SendInitProgress(progressId, GetTitle(), 100);
            return false;
        }
        // The results are written to the loaded instance in memory, where the card loop reads them
        // back through GetSpecsFormula() and GetUnitArea().
        doorWindow->SetSpecsFormula(info.GetParam(QStringLiteral("specs")).toString());
        doorWindow->SetUnitArea(info.GetParam(QStringLiteral("area")).toDouble());
    }
    emit SendInitProgress(progressId, GetTitle(), 60);

    layout_ = new QVBoxLayout(this);
    topLayout_ = new QHBoxLayout;
    chooser_ = new qav::ui::custom::XComboBoxWidget(XLanguage::Tr(1385), this);
    chooser_->GetComboBox()->addItem(XLanguage::Tr(818), QString());
    for (auto* printTemplate : templates)
        chooser_->GetComboBox()->addItem(printTemplate->GetName(), printTemplate->GetId());
    // The stored choice is selected before the signal is connected, so restoring it cannot reach
    // OnPrintTemplateChanged and write the setting again.
    chooser_->GetComboBox()->SetCurrentIndexByUserData(printTemplateId_);
    connect(chooser_->GetComboBox(), qOverload<int>(&qav::ui::custom::XComboBox::SendUserChanged), this,
            &XWindowTypeDrawView::OnPrintTemplateChanged);
    topLayout_->addWidget(chooser_);
    topLayout_->addStretch();
    layout_->addLayout(topLayout_);

    const QSize pictureSize(settings.GetIntVal(501), settings.GetIntVal(502));
    const int decimals = settings.GetIntVal(77);
    const QList<XDoorWindowEntity*>& doorWindows = job->GetDoorWindowList();
    QHBoxLayout* row = nullptr;
    for (int i = 0; i < doorWindows.size(); ++i) {
        XDoorWindowEntity* doorWindow = doorWindows.at(i);
        // A new row starts at every fourth instance. With six instances, rows start at i = 0 and i
        // = 4, giving cards 0 to 3 and then 4 and 5.
        if (i % 4 == 0) {
            row = new QHBoxLayout;
            cardRows_.append(row);
            layout_->addLayout(row);
        }
        auto* card = new QVBoxLayout;
        auto* picture = new qav::ui::custom::XImageLabel(doorWindow->GetDefImage(pictureSize), 300, 240, this);
        cardImages_.append(picture);
        card->addWidget(picture);
        const QString gap = QStringLiteral("  ");
        // The area shown is the unit area times the count from GetAmoundByWindowType(), not the
        // area of one piece: 1.5 with a count of 4 is shown as 6, formatted with the decimals of
        // setting 77.
        auto* text = new QLabel(doorWindow->GetCode() + gap + doorWindow->GetName() + gap + doorWindow->GetSpecsFormula() + gap
                                    + doorWindow->GetStrAmound() + XLanguage::Tr(365) + gap
                                    + XFormatTool::FormatDouble(doorWindow->GetUnitArea() * doorWindow->GetAmoundByWindowType(),
                                                                decimals)
                                    + XLanguage::Tr(271) + gap,
                                this);
        cardTexts_.append(text);
        card->addWidget(text);
        auto* position = new QLabel(XLanguage::Tr(249) + QStringLiteral(":") + GetPositionText(doorWindow), this);
        cardPositions_.append(position);
        card->addWidget(position);
        row->addLayout(card);
        // Fills up a last row that is not full, so its cards are not stretched over the whole
        // width. With six instances the last i is 5 and 5 % 4 is 1, so the spacer is added; with
        // eight it is 7 % 4 = 3 and the row is already full.
        if (i == doorWindows.size() - 1 && i % 4 != 3)
            row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    }
    layout_->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    AppendViewExtendBtn(81);
    emit SendInitProgress(progressId, GetTitle(), 100);
    return true;
}

QString XWindowTypeDrawView::GetPositionText(const XDoorWindowEntity* doorWindow)
{
    // A part is added only for a count above zero. For position "A1" with 2 left and 0 right, the
    // result is "A1," followed by the left title, 2 and text 365, with nothing for the right side.
    // Types that are not symmetric return the plain position.
    QString text = doorWindow->GetPosition();
    auto* windowType = doorWindow->GetWindowTypeEntity();
    if (!windowType || !windowType->GetIsSymmetric())
        return text;
    if (doorWindow->GetAmound() > 0)
        text += QStringLiteral(",") + windowType->GetLeftSymmetricTitle() + QString::number(doorWindow->GetAmound())
            + XLanguage::Tr(365);
    if (doorWindow->GetRightSymmetricAmound() > 0)
        text += QStringLiteral(",") + windowType->GetRightSymmetricTitle()
            + QString::number(doorWindow->GetRightSymmetricAmound()) + XLanguage::Tr(365);
    return text;
}

QString XWindowTypeDrawView::GetCardText(int index) const
{
    // QList::value() gives a null pointer for an index outside the list, so a negative or too
    // large index returns an empty string instead of reaching at().
    return cardTexts_.value(index) ? cardTexts_.at(index)->text() : QString();
}

QString XWindowTypeDrawView::GetCardPositionText(int index) const
{
    return cardPositions_.value(index) ? cardPositions_.at(index)->text() : QString();
}

void XWindowTypeDrawView::OnPrintTemplateChanged(int index)
{
    // The member is updated along with the setting because Print reads the member; the next view
    // opened picks the choice up from the setting.
    printTemplateId_ = chooser_->GetComboBox()->itemData(index).toString();
    qav::service::ui::XUiConfigService::GetService().SetVal(254, printTemplateId_);
}

void XWindowTypeDrawView::Print()
{
    // The job stays null when no project has been loaded, and the command is still sent. Otherwise
    // the loaded job object itself travels in the command, already carrying the evaluated sizes
    // and areas.
    QObject* job = project_ && !project_->GetEngineeringList().isEmpty() ? project_->GetEngineeringList().first() : nullptr;
    emit SendCommand(6, 836,
                     {{QStringLiteral("baseEntity"), QVariant::fromValue<QObject*>(job)},
                      {QStringLiteral("curEntityId"), printTemplateId_},
                      {QStringLiteral("XPrintTemplateType"), 4}});
}

} // namespace qav::ui::view
