// Formula evaluation: evaluations per second of a window type's formula set on one core.
#include "api_cpp/tool/x_inverse_polish_tool.h"
#include <QHash>
#include <QStringList>
#include <chrono>
#include <cstdio>

using qav::core::XFormulaEntitySource;
using qav::core::XInfo;
using qav::core::XInversePolishTool;

namespace {

// Sub-entities found by name through a hash, as a window type indexes its sub-entity list.
class BenchEntities : public XFormulaEntitySource
{
public:
    explicit BenchEntities(int count)
    {
        for (int i = 0; i < count; ++i)
            lengths_.insert(QStringLiteral("l%1").arg(i), 500.0 + i);
    }

    bool ReadEntityProperty(const QString& entityName, const QString& propertyName,
                            XInfo& info) const override
    {
        const auto it = lengths_.constFind(entityName);
        if (it == lengths_.constEnd())
            return false;
        const bool known = propertyName == QLatin1String("length");
        info.SetIsFunResult(known);
        if (known)
            info.AppendParam(QStringLiteral("value"), *it);
        return true;
    }

private:
    QHash<QString, double> lengths_;
};

QHash<QString, QVariant> Parameters()
{
    QHash<QString, QVariant> variables;
    const char* names[] = {"W", "H", "KD", "DM", "XM", "HD", "NCKD", "GAP", "SASH", "MULLION"};
    for (int i = 0; i < 10; ++i)
        variables.insert(QString::fromLatin1(names[i]), QString::number(40 + i * 7));
    variables.insert(QStringLiteral("W"), 1500);
    variables.insert(QStringLiteral("H"), 1800.0);
    // Temporary variables that earlier formulas of the list leave behind.
    for (int i = 0; i < 60; ++i)
        variables.insert(QStringLiteral("t%1").arg(i), double(i) * 3.5);
    return variables;
}

// 150 simple formulas: a parameter or two with one or two operators.
QStringList SimpleFormulas()
{
    const QStringList shapes = {"W-KD*2", "H-DM*2+GAP", "(W-MULLION)/2", "t%1+KD", "W/2", "H-XM",
                                "t%1*2-HD", "KD+DM", "W-2*GAP", "(H-KD)/3"};
    QStringList formulas;
    for (int i = 0; i < 150; ++i)
        formulas.append(shapes.at(i % shapes.size()).contains(QLatin1String("%1"))
                            ? shapes.at(i % shapes.size()).arg(i % 60)
                            : shapes.at(i % shapes.size()));
    return formulas;
}

// 150 formulas as a window type mixes them: arithmetic, conditions, arc functions and
// properties of sub-entities.
QStringList TypicalFormulas()
{
    const QStringList shapes = {
        "W-KD*2", "f_if(W>1000,2,1)", "(H-KD*2)/2+f_cl(l%1.length,1200)", "l%1.length-NCKD*2",
        "f_round_up((W-MULLION)/600)", "f_r(W,150)", "f_al(W-KD,f_r(W,150))", "t%1*2+DM",
        "f_if(H>=1800&&W<2000,H/2,H/3)", "f_pl(60,MULLION,KD)", "f_sqrt(f_pow(W,2)+f_pow(H,2))",
        "(l%1.length+GAP)%2", "f_sin(30)*l%1.length", "H-XM", "C_PI*W/180"};
    QStringList formulas;
    for (int i = 0; i < 150; ++i) {
        QString shape = shapes.at(i % shapes.size());
        if (shape.contains(QLatin1String("%1")))
            shape = shape.arg(i % 40);
        formulas.append(shape);
    }
    return formulas;
}

void Measure(const char* title, const QStringList& formulas, const QHash<QString, QVariant>& variables,
             const XFormulaEntitySource& entities)
{
    // Check once that every formula evaluates.
    int failures = 0;
    for (const QString& formula : formulas) {
        QVariant result;
        XInfo info;
        if (!XInversePolishTool::BeginResult(formula, variables, entities, result, info)) {
            ++failures;
            std::printf("  failed: %s: %s\n", qPrintable(formula), qPrintable(info.GetInfo()));
        }
    }
    qint64 evaluations = 0;
    double checksum = 0;
    const auto start = std::chrono::steady_clock::now();
    double seconds = 0;
    while (seconds < 1.0) {
        for (const QString& formula : formulas) {
            QVariant result;
            XInfo info;
            XInversePolishTool::BeginResult(formula, variables, entities, result, info);
            checksum += result.toDouble();
        }
        evaluations += formulas.size();
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    std::printf("%-44s %10.0f formulas/s  %8.1f window types/s  (%d failing, checksum %.3g)\n", title,
                evaluations / seconds, evaluations / seconds / formulas.size(), failures, checksum);
}

} // namespace

int main()
{
    const QHash<QString, QVariant> variables = Parameters();
    const BenchEntities entities(40);
    std::printf("Formula evaluation on one core, %d formulas per window type\n", 150);
    Measure("simple formulas with parameters", SimpleFormulas(), variables, entities);
    Measure("typical mix (functions, conditions, entities)", TypicalFormulas(), variables, entities);
    return 0;
}
