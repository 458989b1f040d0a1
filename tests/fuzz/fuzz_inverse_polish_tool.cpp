// libFuzzer target of the formula evaluator: any text converts, substitutes and evaluates without
// crashing or hanging; a failure always carries a message and a success never yields a
// non-finite number.
#include "api_cpp/tool/x_inverse_polish_tool.h"
#include <QHash>
#include <QString>
#include <cmath>
#include <cstddef>
#include <cstdint>

using qav::core::XFormulaEntitySource;
using qav::core::XInfo;
using qav::core::XInversePolishTool;

namespace {

// Two named sub-entities: "l0" gives "length", "l1" fails every property.
class FuzzEntities : public XFormulaEntitySource
{
public:
    bool ReadEntityProperty(const QString& entityName, const QString& propertyName,
                            XInfo& info) const override
    {
        if (entityName == QLatin1String("l0") && propertyName == QLatin1String("length")) {
            info.SetIsFunResult(true);
            info.AppendParam(QStringLiteral("value"), 1250.5);
            return true;
        }
        if (entityName == QLatin1String("l0") || entityName == QLatin1String("l1")) {
            info.Append(QStringLiteral("no property"));
            info.SetIsFunResult(false);
            return true;
        }
        return false;
    }
};

const QHash<QString, QVariant>& Variables()
{
    static const QHash<QString, QVariant> variables{
        {QStringLiteral("W"), 1500}, {QStringLiteral("H"), 1800.5}, {QStringLiteral("L"), QStringLiteral("a,b")},
        {QStringLiteral("T"), QStringLiteral("+")}, {QStringLiteral("Z"), 0}, {QStringLiteral("P"), QStringLiteral("(")}};
    return variables;
}

bool IsFiniteResult(const QVariant& result)
{
    if (result.userType() == QMetaType::Double)
        return std::isfinite(result.toDouble());
    if (result.userType() == QMetaType::Float)
        return std::isfinite(result.toFloat());
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    static const FuzzEntities entities;

    QVariant result;
    XInfo info;
    const bool ok = XInversePolishTool::BeginResult(text, Variables(), entities, result, info);
    if (!ok && info.GetIsEmpty())
        __builtin_trap(); // a failure without a message
    if (ok && !IsFiniteResult(result))
        __builtin_trap(); // a non-finite number reported as success

    QVector<QVariant> sequence;
    XInversePolishTool::FormulaToInversePolish(text, sequence);
    XInfo sequenceInfo;
    XInversePolishTool::BeginCalculateInversePolish(sequence, result, sequenceInfo);

    QString replaced;
    XInversePolishTool::ReplaceOperate(text, QStringLiteral("[W]"), QStringLiteral("12"), replaced);
    XInversePolishTool::GetEquation(text);
    XInversePolishTool::GetEquationName(text);
    return 0;
}
