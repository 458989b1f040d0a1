// Calculator for the figures of a circular arc.
#pragma once
#include "api_cpp/ui/dialog/x_base_dialog.h"
#include <QString>

class QLabel;

namespace qav::ui::custom {
class XNumberEditWidget;
}

namespace qav::ui::dialog {

// Works out, beside the design work, the central angle, arc length, arc height and segment area
// of an arc given by its chord and radius; each result follows the formula that produces it.
class XGeometricCalculatorDialog : public XBaseDialog
{
    Q_OBJECT
public:
    explicit XGeometricCalculatorDialog(QWidget* parent);
    ~XGeometricCalculatorDialog() override;

public slots:
    // Recomputes the section whose editor sent the change.
    void OnUsersChanged();

private:
    void BuildFormulas();
    void ComputeCenterAngle();
    void ComputeArchHeight();
    void ComputeArcuateArea();
    qav::ui::custom::XNumberEditWidget* NewEditor(const QString& title);

    QString centerAngleFormula;
    QString arcLengthFormula;
    QString archHeightFormula;
    QString arcuateAreaFormula;

    // Section 1: chord, radius; section 2: chord, radius; section 3: chord, radius, arc length, arc height.
    qav::ui::custom::XNumberEditWidget* chord1 = nullptr;
    qav::ui::custom::XNumberEditWidget* radius1 = nullptr;
    qav::ui::custom::XNumberEditWidget* chord2 = nullptr;
    qav::ui::custom::XNumberEditWidget* radius2 = nullptr;
    qav::ui::custom::XNumberEditWidget* chord3 = nullptr;
    qav::ui::custom::XNumberEditWidget* radius3 = nullptr;
    qav::ui::custom::XNumberEditWidget* arcLength3 = nullptr;
    qav::ui::custom::XNumberEditWidget* archHeight3 = nullptr;

    QLabel* centerAngleLabel = nullptr;
    QLabel* arcLengthLabel = nullptr;
    QLabel* archHeightLabel = nullptr;
    QLabel* arcuateAreaLabel = nullptr;
    QLabel* heading1 = nullptr;
    QLabel* heading2 = nullptr;
    QLabel* heading3 = nullptr;
};

} // namespace qav::ui::dialog
