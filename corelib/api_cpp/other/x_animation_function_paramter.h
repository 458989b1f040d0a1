// One parsed "f_anim" call of a window type's animation formulas.
#pragma once
#include <QList>
#include <QMatrix4x4>
#include <QString>
#include <QVector3D>
#include <QVector>
#include <utility>

namespace qav::core {

class XBaseEntity;

// The formula texts of one animation and the run-time data that playing it needs.
struct X_ANIMATION_FUNCTION_PARAMTER
{
    X_ANIMATION_FUNCTION_PARAMTER() = default;
    X_ANIMATION_FUNCTION_PARAMTER(const QString& functionName, const QString& targetName,
                                  const QList<QString>& keyList, const QList<QString>& endValueFormulaList,
                                  QString startTimeFormula, QString endTimeFormula, const QString& baseXFormula,
                                  const QString& baseYFormula, const QString& baseZFormula)
        : functionName(functionName),
          targetName(targetName),
          keyList(keyList),
          endValueFormulaList(endValueFormulaList),
          startTimeFormula(std::move(startTimeFormula)),
          endTimeFormula(std::move(endTimeFormula)),
          baseXFormula(baseXFormula),
          baseYFormula(baseYFormula),
          baseZFormula(baseZFormula),
          frameCount(endFrame - startFrame)
    {
    }

    QString functionName;
    QString targetName;
    QString targetId; // left empty by the constructors
    QList<QString> keyList;
    QList<QString> endValueFormulaList;
    QString startTimeFormula;
    QString endTimeFormula;
    QString baseXFormula;
    QString baseYFormula;
    QString baseZFormula;
    int startTime = 0;
    int endTime = 1;
    bool isSubEntity = true;
    QVector<XBaseEntity*> entityList; // not owned
    QVector3D basePoint;
    QVector<QMatrix4x4> frameMatrixList;
    int startFrame = 0;
    int endFrame = 1;
    int frameCount = 1;
    QList<double> endValueList;
};

} // namespace qav::core
