// The start page of the workspace.
#include "ui/view/x_welcome_view.h"
#include "api_cpp/entity/x_base_entity.h"
#include "x_application.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace qav::ui::view {

using qav::core::XLanguage;

XWelcomeView::XWelcomeView(QWidget* parent) : XBaseView(10003, parent)
{
    SetTitle(XLanguage::Tr(392));
    SetHelpType(48);
}

XWelcomeView::~XWelcomeView() = default;

bool XWelcomeView::InitUiAndData(qav::core::XInfo&)
{
    const QString taskId = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(taskId, GetTitle(), 20);
    InitUi();
    for (int step : {40, 60, 80, 100})
        emit SendInitProgress(taskId, GetTitle(), step);
    return true;
}

void XWelcomeView::InitUi()
{
    mainLayout = new QVBoxLayout(this);
    logoLabel = new QLabel(this);
    logoLabel->setObjectName(QStringLiteral("logoLabel"));
    const QPixmap logo(QStringLiteral(":/img/transverseLogo2.png"));
    if (!logo.isNull())
        logoLabel->setPixmap(logo.scaled(281, 59, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    mainLayout->addWidget(logoLabel, 1);
    QFont areaFont = logoLabel->font();
    areaFont.setPixelSize(20);

    centreLayout = new QHBoxLayout();
    mainLayout->addLayout(centreLayout, 5);
    leftLayout = new QVBoxLayout();
    rightLayout = new QVBoxLayout();
    centreLayout->addLayout(leftLayout, 1);
    centreLayout->addLayout(rightLayout, 3);
    auto addArea = [this, &areaFont](QVBoxLayout*& area, QLabel*& label, QVBoxLayout* column, int textId) {
        area = new QVBoxLayout();
        label = new QLabel(XLanguage::Tr(textId), this);
        label->setFont(areaFont);
        area->addWidget(label);
        area->addStretch(1);
        column->addLayout(area);
    };
    if (qav::X_APPLICATION.moduleFlags & (0x1 | 0x2 | 0x4)) {
        addArea(startLayout, startLabel, leftLayout, 71);
        startLayout->setContentsMargins(20, 20, 80, 20);
    }
    addArea(latelyLayout, latelyLabel, leftLayout, 637);
    addArea(helpLayout, helpLabel, rightLayout, 638);
    addArea(newsLayout, newsLabel, rightLayout, 639);
}

void XWelcomeView::OnCreateBtn(bool)
{
}

void XWelcomeView::TrigerMenu(QAction*)
{
}

} // namespace qav::ui::view
