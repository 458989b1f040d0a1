// libFuzzer target of the formula evaluator: any text converts, substitutes and evaluates without
// crashing or hanging; a failure always carries a message and a success never yields a
// non-finite number.
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/tool/x_inverse_polish_tool.h"
#include <QHash>
#include <QString>
#include <cmath>
#include <cstddef>
#include <cstdint>

using qav::core::XBaseEntity;
using qav::core::XInfo;
using qav::core::XInversePolishTool;

namespace {

// Sub-entities as a window type hands them over: "l0" with a "length", a deleted "l1" before a
// live one; every other property of theirs fails to read.
struct XFuzzEntities
{
    XFuzzEntities()
    {
        l0.setProperty("length", 1250.5);
        deleted.SetEntityDel();
        l1.SetEntityState(2);
    }
    XBaseEntity l0{QStringLiteral("l0")};
    XBaseEntity deleted{QStringLiteral("l1")};
    XBaseEntity l1{QStringLiteral("l1")};
    const QVector<XBaseEntity*> list{&l0, &deleted, &l1};
};

const QVector<XBaseEntity*>& Entities()
{
    static XFuzzEntities entities;
    return entities.list;
}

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
    QVariant result;
    XInfo info;
    const bool ok = XInversePolishTool::BeginResult(text, Variables(), Entities(), result, info);
    if (!ok && info.GetIsEmpty())
        __builtin_trap(); // a failure without a message
    if (ok && !IsFiniteResult(result))
        __builtin_trap(); // a non-finite number reported as success
    const QVariant evaluated = result;

    QVector<QVariant> sequence;
    XInversePolishTool::FormulaToInversePolish(text, sequence);
    XInfo sequenceInfo;
    XInversePolishTool::BeginCalculateInversePolish(sequence, result, sequenceInfo);

    QString replaced;
    XInversePolishTool::ReplaceOperate(text, QStringLiteral("[W]"), QStringLiteral("12"), replaced);
    // A parameter renamed in the text reads the same value under its new name, and renaming it
    // back gives the text back (unless the text already used the new name).
    const QString renamedName = QStringLiteral("高度");
    if (!text.contains(renamedName)) {
        const QString renamed = XInversePolishTool::ReplaceOperand(text, QStringLiteral("W"), renamedName);
        if (XInversePolishTool::ReplaceOperand(renamed, renamedName, QStringLiteral("W")) != text)
            __builtin_trap();
        QHash<QString, QVariant> renamedVariables = Variables();
        renamedVariables.insert(renamedName, renamedVariables.take(QStringLiteral("W")));
        QVariant renamedResult;
        XInfo renamedInfo;
        const bool renamedOk =
            XInversePolishTool::BeginResult(renamed, renamedVariables, Entities(), renamedResult, renamedInfo);
        if (renamedOk != ok || (ok && renamedResult != evaluated))
            __builtin_trap(); // the rename and the evaluator disagree on what names W
    }
    XInversePolishTool::GetEquation(text);
    XInversePolishTool::GetEquationName(text);
    return 0;
}
