// Formula evaluation: evaluations per second of a window type's formula set on one core, for
// formulas evaluated again with unchanged texts and for texts met for the first time, against
// muParser on the same formulas, parsing every time and parsing once; and the same formulas as a
// window type holds them, evaluated through the window type's own evaluation.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_straight_line_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_param_entity.h"
#include "api_cpp/other/x_log_rules.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/tool/x_inverse_polish_tool.h"
#include "x_bench_quick.h"
#include <QCoreApplication>
#include <QHash>
#include <QLoggingCategory>
#include <QStringList>
#include <algorithm>
#include <muParser.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

using qav::core::XFormulaEntitySource;
using qav::core::XGeometricTool;
using qav::core::XInfo;
using qav::core::XInversePolishTool;

namespace {

constexpr int ENTITIES = 40;
// Runs of every measurement, and the seconds each rate is measured for.
const int RUNS = qav::bench::Sized(5, 1);
const double RUN_SECONDS = qav::bench::Sized(0.4, 0.02);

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

// Texts met once: the formulas of the list, each with a number of its own added, `count` in all.
QStringList NewTexts(const QStringList& formulas, int count)
{
    QStringList texts;
    texts.reserve(count);
    for (int i = 0; i < count; ++i)
        texts.append(formulas.at(i % formulas.size()) + QLatin1Char('+') + QString::number(i));
    return texts;
}

double Seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Evaluations per second of `evaluate` over the list, repeated for a second.
template <typename F>
double Rate(int size, F evaluate)
{
    qint64 evaluations = 0;
    const auto start = std::chrono::steady_clock::now();
    double seconds = 0;
    while (seconds < RUN_SECONDS) {
        for (int i = 0; i < size; ++i)
            evaluate(i);
        evaluations += size;
        seconds = Seconds(start);
    }
    return evaluations / seconds;
}

// The formulas that fail, and in `sum` the sum of the results of one evaluation of each (every
// digit printed: the same evaluator gives the same sum on any machine).
int Failures(const QStringList& formulas, const QHash<QString, QVariant>& variables,
             const XFormulaEntitySource& entities, double& sum)
{
    int failures = 0;
    sum = 0;
    for (const QString& formula : formulas) {
        QVariant result;
        XInfo info;
        if (!XInversePolishTool::BeginResult(formula, variables, entities, result, info)) {
            ++failures;
            std::printf("  failed: %s: %s\n", qPrintable(formula), qPrintable(info.GetInfo()));
        }
        sum += result.toDouble();
    }
    return failures;
}

// ---- muParser, with the functions, the constant, "%" and the names of the formula language

double IfThen(double c, double a, double b) { return !XGeometricTool::GetDoubleEqual(c, 0, 2) ? a : b; }
double Chord(double l, double r) { return XGeometricTool::GetChordLength(l, r); }
double ArcByChord(double c, double r) { return XGeometricTool::GetArcLengthByCL(c, r); }
double Radius(double c, double h) { return (c * c) / (8 * h) + h / 2; }
double RoundUp(double x) { return std::ceil(x); }
double Sine(double a) { return std::sin(XGeometricTool::AngleToRadian(a)); }
double Power(double x, double n) { return std::pow(x, n); }
double Root(double x) { return std::sqrt(x); }
double Remainder(double l, double r) { return double(int(std::floor(l + 0.5)) % int(std::floor(r + 0.5))); }
double Post(double a, double w, double k)
{
    if (a < 90)
        return k / std::sin(XGeometricTool::AngleToRadian(a)) - (w / 2) / std::tan(XGeometricTool::AngleToRadian(a));
    return (w / 2) / std::tan(XGeometricTool::AngleToRadian(180 - a)) + k / std::cos(XGeometricTool::AngleToRadian(a - 90));
}

class MuWorld
{
public:
    explicit MuWorld(const QHash<QString, QVariant>& variables)
    {
        for (auto it = variables.constBegin(); it != variables.constEnd(); ++it)
            values_.push_back({it.key().toStdString(), it.value().toDouble()});
        for (int i = 0; i < ENTITIES; ++i)
            values_.push_back({"l" + std::to_string(i) + ".length", 500.0 + i});
    }

    std::unique_ptr<mu::Parser> MakeParser()
    {
        auto parser = std::make_unique<mu::Parser>();
        parser->DefineNameChars("0123456789_abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.");
        for (auto& value : values_)
            parser->DefineVar(value.first, &value.second);
        parser->DefineConst("C_PI", 3.141592653589793);
        parser->DefineFun("f_if", IfThen);
        parser->DefineFun("f_cl", Chord);
        parser->DefineFun("f_al", ArcByChord);
        parser->DefineFun("f_r", Radius);
        parser->DefineFun("f_round_up", RoundUp);
        parser->DefineFun("f_sin", Sine);
        parser->DefineFun("f_pow", Power);
        parser->DefineFun("f_sqrt", Root);
        parser->DefineFun("f_pl", Post);
        parser->DefineOprt("%", Remainder, mu::prMUL_DIV);
        return parser;
    }

private:
    std::vector<std::pair<std::string, double>> values_;
};

// The evaluator before it kept converted formulas, against muParser in the same runs (medians of
// three runs on the development machine): muParser parsing once evaluated the unchanged formulas
// this many times as fast, and the evaluator evaluated new texts this many times as fast as
// muParser parsing every time. With the goal for the first ratio: the evaluator reads Qt's public
// interface only, and a gain that would need Qt's private layouts is given up.
struct Today
{
    double onceOverUnchanged;
    double newOverEveryTime;
    double goalOnceOverUnchanged;
};
constexpr Today TODAY_SIMPLE{66.6, 4.07, 5.0};
constexpr Today TODAY_TYPICAL{58.8, 4.32, 6.0};

// One run's rates, formulas per second.
struct Rates
{
    double repeated = 0;    // unchanged texts
    double fresh = 0;       // texts met once
    double muEveryTime = 0; // muParser parsing every time
    double muOnce = 0;      // muParser parsing once
};

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

Rates MeasureOnce(const QStringList& formulas, const QStringList& texts, int& next,
                  const QHash<QString, QVariant>& variables, const XFormulaEntitySource& entities, MuWorld& mu,
                  double& checksum, double& muCheck)
{
    Rates rates;
    const int size = formulas.size();
    // Unchanged texts, evaluated again and again as a window type's evaluation does.
    rates.repeated = Rate(size, [&](int i) {
        QVariant result;
        XInfo info;
        XInversePolishTool::BeginResult(formulas.at(i), variables, entities, result, info);
        checksum += result.toDouble();
    });
    // Texts met once (each run its own part of them, so that no text is met twice).
    qint64 fresh = 0;
    const auto start = std::chrono::steady_clock::now();
    while (next < texts.size()) {
        QVariant result;
        XInfo info;
        XInversePolishTool::BeginResult(texts.at(next++), variables, entities, result, info);
        checksum += result.toDouble();
        ++fresh;
        if ((fresh & 1023) == 0 && Seconds(start) > RUN_SECONDS)
            break;
    }
    rates.fresh = fresh / Seconds(start);

    std::vector<std::string> muTexts;
    for (const QString& formula : formulas)
        muTexts.push_back(formula.toStdString());
    const std::unique_ptr<mu::Parser> shared = mu.MakeParser();
    rates.muEveryTime = Rate(size, [&](int i) {
        shared->SetExpr(muTexts[size_t(i)]);
        muCheck += shared->Eval();
    });
    std::vector<std::unique_ptr<mu::Parser>> parsers;
    for (const std::string& text : muTexts) {
        parsers.push_back(mu.MakeParser());
        parsers.back()->SetExpr(text);
        parsers.back()->Eval();
    }
    rates.muOnce = Rate(size, [&](int i) { muCheck += parsers[size_t(i)]->Eval(); });
    return rates;
}

// Median rate of the unchanged texts.
double Measure(const char* title, const QStringList& formulas, const QHash<QString, QVariant>& variables,
             const XFormulaEntitySource& entities, MuWorld& mu, const Today& today)
{
    std::printf("%s\n", title);
    double sum = 0;
    const int failures = Failures(formulas, variables, entities, sum);
    std::printf("  results of one evaluation of each formula: sum %.17g\n", sum);
    double checksum = 0;
    double muCheck = 0;
    const QStringList texts = NewTexts(formulas, qav::bench::Sized(2000000, 2000));
    // The runs alternate the evaluator and muParser, so that a busy machine slows both alike;
    // every figure is the median of the runs, each ratio the median of the runs' ratios.
    std::vector<double> repeated, fresh, muEveryTime, muOnce, onceOverUnchanged, newOverEveryTime;
    int next = 0;
    for (int run = 0; run < RUNS; ++run) {
        const Rates rates = MeasureOnce(formulas, texts, next, variables, entities, mu, checksum, muCheck);
        repeated.push_back(rates.repeated);
        fresh.push_back(rates.fresh);
        muEveryTime.push_back(rates.muEveryTime);
        muOnce.push_back(rates.muOnce);
        onceOverUnchanged.push_back(rates.muOnce / rates.repeated);
        newOverEveryTime.push_back(rates.fresh / rates.muEveryTime);
    }
    const int size = formulas.size();
    std::printf("  unchanged texts   %11.0f formulas/s  %8.1f window types/s  (%d failing, checksum %.6g)\n",
                Median(repeated), Median(repeated) / size, failures, checksum);
    std::printf("  new texts         %11.0f formulas/s\n", Median(fresh));
    std::printf("  muParser, parsing every time %11.0f formulas/s, parsing once %11.0f formulas/s (checksum %.6g)\n",
                Median(muEveryTime), Median(muOnce), muCheck);
    const double once = Median(onceOverUnchanged);
    const double fresher = Median(newOverEveryTime);
    std::printf("  muParser parsing once against unchanged texts: %.2fx (goal <= %g; before the change %.1fx)\n",
                once, today.goalOnceOverUnchanged, today.onceOverUnchanged);
    std::printf("  unchanged texts: %.1fx the rate before the change, by muParser parsing once (goal >= %.1f)\n",
                today.onceOverUnchanged / once, today.onceOverUnchanged / today.goalOnceOverUnchanged);
    std::printf("  new texts against muParser parsing every time: %.2fx, %.2fx the rate before the change (goal >= 1)\n",
                fresher, fresher / today.newOverEveryTime);
    return Median(repeated);
}

// The typical formulas as a window type holds them ("var_<n>=<formula>"), with the bench's
// parameters as the window type's parameters and its entities as straight lines of the same
// lengths, evaluated by BeginProperty: the evaluation the window type editor and a door/window
// instance run. Prints formulas per second and the ratio against the evaluator on the same
// unchanged texts handed over directly (`direct`); the rest is the window type's own work per
// formula (the target's parameter or property set, the material parameters looked up, the result
// signalled) and per evaluation (the parameter table gathered).
void MeasureWindowType(const QStringList& formulas, const QHash<QString, QVariant>& variables, double direct)
{
    using namespace qav::entity::doorwindow;
    std::printf("the typical mix as a window type's formulas, evaluated by the window type\n");
    qav::entity::customer::XEnterpriseEntity enterprise;
    XDoorWindowEntity doorWindow;
    doorWindow.SetEnterpriseEntity(&enterprise);
    auto* wt = new XWindowTypeEntity(QStringLiteral("ent"), QStringLiteral("bench"), QString());
    doorWindow.SetWindowTypeEntity(wt);
    for (auto it = variables.constBegin(); it != variables.constEnd(); ++it)
        wt->AppendParam(new XWindowTypeParamEntity(wt->GetId(), it.key(), it.value().toDouble(), QString()));
    for (int i = 0; i < ENTITIES; ++i) {
        auto* line = new XStraightLineEntity(wt->GetId(), QVector3D(), QVector3D(500 + i, 0, 0));
        line->SetName(QStringLiteral("l%1").arg(i));
        wt->AppendSub(line);
    }
    for (int i = 0; i < formulas.size(); ++i)
        wt->AppendFormula(QStringLiteral("var_%1=").arg(i) + formulas.at(i), false);
    {
        XInfo info;
        wt->BeginProperty(info);
        if (!info.GetIsFunResult())
            std::printf("  failed: %s\n", qPrintable(info.GetInfo()));
    }
    // As the program runs it, its debug lines built and then dropped by the program's log handler,
    // and once more with the debug lines off, to show what building them costs.
    for (const bool debugLines : {true, false}) {
        if (debugLines)
            QLoggingCategory::setFilterRules(QString());
        else
            qav::core::XLogDebugOff();
        std::vector<double> rates;
        for (int run = 0; run < RUNS; ++run) {
            qint64 evaluations = 0;
            const auto start = std::chrono::steady_clock::now();
            double seconds = 0;
            while (seconds < RUN_SECONDS) {
                XInfo info;
                wt->BeginProperty(info);
                evaluations += formulas.size();
                seconds = Seconds(start);
            }
            rates.push_back(evaluations / seconds);
        }
        const double rate = Median(rates);
        std::printf("  %-24s %11.0f formulas/s  %8.1f window types/s  %.2fx the unchanged texts handed over directly\n",
                    debugLines ? "debug lines built" : "debug lines off", rate, rate / formulas.size(), rate / direct);
    }
    std::printf("  (the window type's own work per formula and per evaluation comes on top of the evaluator's;\n"
                "  a text made anew for each evaluation would be looked up again by its characters each time)\n");
    qav::core::XLogDebugOff();
}

// The program's log handler drops debug lines once they are built; the others go on as Qt prints them.
QtMessageHandler qtHandler = nullptr;
void DropDebugLines(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtDebugMsg)
        qtHandler(type, context, message);
}

} // namespace

int main(int argc, char** argv)
{
    qtHandler = qInstallMessageHandler(DropDebugLines);
    QCoreApplication app(argc, argv);
    const QHash<QString, QVariant> variables = Parameters();
    const BenchEntities entities(ENTITIES);
    MuWorld mu(variables);
    std::printf("Formula evaluation on one core, %d formulas per window type, medians of %d runs\n", 150, RUNS);
    Measure("simple formulas with parameters", SimpleFormulas(), variables, entities, mu, TODAY_SIMPLE);
    const double direct =
        Measure("typical mix (functions, conditions, entities)", TypicalFormulas(), variables, entities, mu, TODAY_TYPICAL);
    MeasureWindowType(TypicalFormulas(), variables, direct);
    return 0;
}
