// Calculator for the figures of a circular arc.
#include "ui/dialog/x_geometric_calculator_dialog.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/ui/widget/x_number_edit_widget.h"
#include <QGridLayout>
#include <QLabel>
#include <cfloat>
#include <cmath>

namespace qav::ui::dialog {

using qav::core::XLanguage;
using qav::core::XFormatTool;
using qav::core::XGeometricTool;
using qav::ui::custom::XNumberEditWidget;

XGeometricCalculatorDialog::XGeometricCalculatorDialog(QWidget* parent) : XBaseDialog(parent)
{
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setModal(false);
    setWindowTitle(XLanguage::Tr(429));
    BuildFormulas();

    chord1 = NewEditor(XLanguage::Tr(563));
    radius1 = NewEditor(XLanguage::Tr(100));
    chord2 = NewEditor(XLanguage::Tr(563));
    radius2 = NewEditor(XLanguage::Tr(100));
    chord3 = NewEditor(XLanguage::Tr(563));
    radius3 = NewEditor(XLanguage::Tr(100));
    arcLength3 = NewEditor(XLanguage::Tr(564));
    archHeight3 = NewEditor(XLanguage::Tr(562));

    heading1 = new QLabel(QStringLiteral("1、") + XLanguage::Tr(10051), this);
    heading2 = new QLabel(QStringLiteral("2、") + XLanguage::Tr(10042), this);
    heading3 = new QLabel(QStringLiteral("3、") + XLanguage::Tr(10015), this);
    centerAngleLabel = new QLabel(centerAngleFormula, this);
    arcLengthLabel = new QLabel(arcLengthFormula, this);
    archHeightLabel = new QLabel(archHeightFormula, this);
    arcuateAreaLabel = new QLabel(arcuateAreaFormula, this);

    auto* grid = new QGridLayout(this);
    grid->addWidget(heading1, 0, 0, 1, 2);
    grid->addWidget(centerAngleLabel, 1, 0, 1, 2);
    grid->addWidget(arcLengthLabel, 2, 0, 1, 2);
    grid->addWidget(chord1, 3, 0);
    grid->addWidget(radius1, 3, 1);
    grid->addWidget(heading2, 4, 0, 1, 2);
    grid->addWidget(archHeightLabel, 5, 0, 1, 2);
    grid->addWidget(chord2, 6, 0);
    grid->addWidget(radius2, 6, 1);
    grid->addWidget(heading3, 7, 0, 1, 2);
    grid->addWidget(arcuateAreaLabel, 8, 0, 1, 2);
    grid->addWidget(chord3, 9, 0);
    grid->addWidget(radius3, 9, 1);
    grid->addWidget(arcLength3, 10, 0);
    grid->addWidget(archHeight3, 10, 1);
}

XGeometricCalculatorDialog::~XGeometricCalculatorDialog() = default;

XNumberEditWidget* XGeometricCalculatorDialog::NewEditor(const QString& title)
{
    auto* editor = new XNumberEditWidget(title, FLT_MAX, -FLT_MAX, 2, 1, 0, this);
    connect(editor, &XNumberEditWidget::SendUsersChanged, this, &XGeometricCalculatorDialog::OnUsersChanged);
    return editor;
}

void XGeometricCalculatorDialog::BuildFormulas()
{
    const QString angle = XLanguage::Tr(722);
    const QString chord = XLanguage::Tr(563);
    const QString radius = XLanguage::Tr(100);
    const QString arc = XLanguage::Tr(564);
    const QString height = XLanguage::Tr(562);
    centerAngleFormula = angle + QStringLiteral(" = 2 × arcsin( ") + chord + QStringLiteral(" / ( 2 × ") + radius
                         + QStringLiteral(") )");
    arcLengthFormula = arc + QStringLiteral(" = ") + angle + QStringLiteral(" × ") + radius;
    archHeightFormula = height + QStringLiteral(" = ") + radius + QStringLiteral(" -") + QStringLiteral(" √[ ")
                        + radius + QStringLiteral("² - ( ") + chord + QStringLiteral(" ÷ 2 )² ]");
    arcuateAreaFormula = XLanguage::Tr(424) + QStringLiteral(" = ") + QStringLiteral("( ") + radius
                         + QStringLiteral(" × ") + arc + QStringLiteral(" - ") + chord + QStringLiteral(" × ( ")
                         + radius + QStringLiteral(" - ") + height + QStringLiteral(" ) ) / 2");
}

void XGeometricCalculatorDialog::OnUsersChanged()
{
    // The spin boxes of one section share one computation; the sender tells which section it is.
    QObject* editor = sender();
    if (editor == chord1 || editor == radius1)
        ComputeCenterAngle();
    else if (editor == chord2 || editor == radius2)
        ComputeArchHeight();
    else if (editor == chord3 || editor == radius3 || editor == arcLength3 || editor == archHeight3)
        ComputeArcuateArea();
}

void XGeometricCalculatorDialog::ComputeCenterAngle()
{
    const double r = radius1->GetDoubleValue();
    const double angle = XGeometricTool::GetCenterAngle(std::fabs(chord1->GetDoubleValue()), std::fabs(r));
    centerAngleLabel->setText(centerAngleFormula + QStringLiteral(" = ") + XFormatTool::FormatDouble(angle, 2)
                              + QStringLiteral("[") + XLanguage::Tr(430) + QStringLiteral("]"));
    // The signed radius: a negative radius gives a negative arc length.
    arcLengthLabel->setText(arcLengthFormula + QStringLiteral(" = ") + XFormatTool::FormatDouble(r * angle, 2));
}

void XGeometricCalculatorDialog::ComputeArchHeight()
{
    double height = 0;
    qav::core::XInfo discarded;
    if (!XGeometricTool::GetArchHeight(chord2->GetDoubleValue(), radius2->GetDoubleValue(), height, discarded))
        height = 0;
    archHeightLabel->setText(archHeightFormula + QStringLiteral(" = ") + XFormatTool::FormatDouble(height, 2));
}

void XGeometricCalculatorDialog::ComputeArcuateArea()
{
    const double area = XGeometricTool::GetArcuateArea(chord3->GetDoubleValue(), radius3->GetDoubleValue(),
                                                       arcLength3->GetDoubleValue(), archHeight3->GetDoubleValue());
    arcuateAreaLabel->setText(arcuateAreaFormula + QStringLiteral(" = ") + XFormatTool::FormatDouble(area, 2));
}

} // namespace qav::ui::dialog
