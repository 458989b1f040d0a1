// Formula language of window types: tables, conversion, name substitution and stack evaluation.
#include "api_cpp/tool/x_inverse_polish_tool.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include <QSet>
#include <QVarLengthArray>
#include <algorithm>
#include <climits>
#include <cstring>
#include <cmath>

namespace qav::core {

namespace {

// Operators, in the order of their precedence table.
enum Op : quint8 { OpOpen, OpClose, OpNeg, OpMul, OpDiv, OpMod, OpAdd, OpSub,
                   OpLt, OpLe, OpGe, OpGt, OpEq, OpNe, OpAnd, OpOr, OpCount };

// Functions, in the order of IPFunction.
enum Fn : quint8 { FnAa, FnAbs, FnAh, FnAl, FnAlca, FnAtan, FnCa, FnCa2, FnCl, FnClah, FnClca, FnCos,
                   FnD2d, FnD3d, FnIf, FnPl, FnPow, FnR, FnRoundUp, FnSin, FnSqrt, FnTan,
                   FnToRadian, FnVxCad, FnVyCad, FnCount };

struct OperatorInfo
{
    const char* text;
    int precedence;
};

const OperatorInfo kOperators[OpCount] = {
    {"(", 10}, {")", 10}, {"~", 9}, {"*", 8}, {"/", 8}, {"%", 8}, {"+", 7}, {"-", 7},
    {"<", 6}, {"<=", 6}, {">=", 6}, {">", 6}, {"==", 5}, {"!=", 5}, {"&&", 4}, {"||", 4}};

struct FunctionInfo
{
    const char* name;
    int arity;
};

const FunctionInfo kFunctions[FnCount] = {
    {"f_aa", 2}, {"f_abs", 1}, {"f_ah", 2}, {"f_al", 2}, {"f_alca", 2}, {"f_atan", 1},
    {"f_ca", 2}, {"f_ca2", 2}, {"f_cl", 2}, {"f_clah", 2}, {"f_clca", 2}, {"f_cos", 1},
    {"f_d_2d", 4}, {"f_d_3d", 6}, {"f_if", 3}, {"f_pl", 3}, {"f_pow", 2}, {"f_r", 2},
    {"f_round_up", 1}, {"f_sin", 1}, {"f_sqrt", 1}, {"f_tan", 1}, {"f_to_radian", 1},
    {"fvx_cad", 4}, {"fvy_cad", 4}};

const double kPi = 3.141592653589793;

// What a token text means to the evaluator.
enum class Kind : quint8 { Operand, Comma, Function, Operator, Constant, OpenCall };

struct TokenClass
{
    Kind kind = Kind::Operand;
    quint8 code = 0;
};

// The token texts the evaluator knows, derived once from the tables; a hash so that telling
// operands from names of the language costs one lookup per token.
const QHash<QString, TokenClass>& TokenClasses()
{
    static const QHash<QString, TokenClass> classes = [] {
        QHash<QString, TokenClass> map;
        map.insert(QStringLiteral(","), {Kind::Comma, 0});
        for (int op = 0; op < OpCount; ++op)
            map.insert(QString::fromLatin1(kOperators[op].text), {Kind::Operator, quint8(op)});
        for (int fn = 0; fn < FnCount; ++fn)
            map.insert(QString::fromLatin1(kFunctions[fn].name), {Kind::Function, quint8(fn)});
        int index = 0;
        for (auto it = XInversePolishTool::IPConstant.constBegin();
             it != XInversePolishTool::IPConstant.constEnd(); ++it)
            map.insert(it.key(), {Kind::Constant, quint8(index++)});
        return map;
    }();
    return classes;
}

const QString& OperatorText(int op)
{
    static const QVector<QString> texts = [] {
        QVector<QString> list;
        for (const OperatorInfo& info : kOperators)
            list.append(QString::fromLatin1(info.text));
        return list;
    }();
    return texts.at(op);
}

const QString& FunctionName(int fn)
{
    static const QVector<QString> names = [] {
        QVector<QString> list;
        for (const FunctionInfo& info : kFunctions)
            list.append(QString::fromLatin1(info.name));
        return list;
    }();
    return names.at(fn);
}

int FunctionCode(const QString& text)
{
    if (text.isEmpty() || text.at(0) != QLatin1Char('f'))
        return -1;
    const auto it = TokenClasses().constFind(text);
    return it != TokenClasses().constEnd() && it->kind == Kind::Function ? it->code : -1;
}

TokenClass Classify(const QString& text)
{
    const QHash<QString, TokenClass>& classes = TokenClasses();
    const auto it = classes.constFind(text);
    if (it != classes.constEnd())
        return *it;
    // "f_sin(" is the bracket entry of a call whose ")" never came.
    if (text.size() > 1 && text.endsWith(QLatin1Char('(')) && FunctionCode(text.chopped(1)) >= 0)
        return {Kind::OpenCall, 0};
    return {};
}

// ---------------------------------------------------------------------------------------------
// Conversion to reverse Polish order.

struct StackEntry
{
    QString text;
    int precedence = 0; // 0 for an entry that is not an operator
    bool open = false;  // the entry holds "(": a bracket or the start of a call
    int commas = 0;     // argument separators met directly inside an open entry
};

// The operator that starts at index i, taking a following "=" or a doubled "|"/"&" with it
// (i then points at the second character); -1 for an operand character.
int OperatorAt(const QString& expression, int& i)
{
    const ushort c = expression.at(i).unicode();
    const ushort next = i + 1 < expression.size() ? expression.at(i + 1).unicode() : 0;
    auto pair = [&i](int op) { ++i; return op; };
    switch (c) {
    case '(': return OpOpen;
    case ')': return OpClose;
    case '~': return OpNeg;
    case '*': return OpMul;
    case '/': return OpDiv;
    case '%': return OpMod;
    case '+': return OpAdd;
    case '-': return OpSub;
    case '<': return next == '=' ? pair(OpLe) : OpLt;
    case '>': return next == '=' ? pair(OpGe) : OpGt;
    case '=': return next == '=' ? pair(OpEq) : -1;
    case '!': return next == '=' ? pair(OpNe) : -1;
    case '|': return next == '|' ? pair(OpOr) : -1;
    case '&': return next == '&' ? pair(OpAnd) : -1;
    default: return -1;
    }
}

// A "-" at index i negates when it starts the expression or follows an operator other than ")",
// a two-character operator, or ",".
bool IsNegation(const QString& expression, int i)
{
    if (i == 0)
        return true;
    const ushort before = expression.at(i - 1).unicode();
    if (before < 128 && std::strchr("(~*/%+-<>,", char(before)) && before != 0)
        return true;
    if (i < 2)
        return false;
    const QStringRef two = expression.midRef(i - 2, 2);
    for (const char* pair : {"<=", ">=", "==", "!=", "&&", "||"}) {
        if (two == QLatin1String(pair))
            return true;
    }
    return false;
}

class Converter
{
public:
    Converter(const QString& expression, QVector<QString>& output)
        : expression_(expression), output_(output) {}

    // Runs the conversion; returns the first function called with more arguments than it takes.
    QString Run()
    {
        for (int i = 0; i < expression_.size(); ++i) {
            if (expression_.at(i) == QLatin1Char(',')) {
                Comma();
                continue;
            }
            const int start = i;
            const int op = OperatorAt(expression_, i);
            if (op < 0) {
                buffer_ += expression_.at(i);
                continue;
            }
            Operator(op, start);
        }
        output_.reserve(output_.size() + stack_.size() + 1);
        FlushBuffer();
        while (!stack_.isEmpty())
            PopToOutput();
        return excessCall_;
    }

private:
    void FlushBuffer()
    {
        if (!buffer_.isEmpty()) {
            output_.append(buffer_);
            buffer_.clear();
        }
    }

    void PopToOutput() { output_.append(stack_.takeLast().text); }

    void Push(const QString& text, int precedence, bool open)
    {
        StackEntry entry;
        entry.text = text;
        entry.precedence = precedence;
        entry.open = open;
        stack_.append(entry);
    }

    void Comma()
    {
        FlushBuffer();
        while (!stack_.isEmpty() && !stack_.last().open)
            PopToOutput();
        if (!stack_.isEmpty())
            ++stack_.last().commas;
        output_.append(OperatorComma());
    }

    static const QString& OperatorComma()
    {
        static const QString comma(QStringLiteral(","));
        return comma;
    }

    void Operator(int op, int index)
    {
        // A function name waits in the buffer for its "(".
        if (!buffer_.isEmpty() && FunctionCode(buffer_) < 0)
            FlushBuffer();
        if (op == OpSub && index == 0) {
            Push(OperatorText(OpNeg), kOperators[OpNeg].precedence, false);
            return;
        }
        if (stack_.isEmpty() || op == OpOpen) {
            const QString text = buffer_.isEmpty() ? OperatorText(op) : buffer_ + OperatorText(op);
            Push(text, buffer_.isEmpty() ? kOperators[op].precedence : 0, op == OpOpen);
            buffer_.clear();
            return;
        }
        if (op == OpClose) {
            CloseBracket();
            return;
        }
        if (op == OpSub && IsNegation(expression_, index))
            op = OpNeg;
        const int precedence = kOperators[op].precedence;
        while (!stack_.isEmpty() && !stack_.last().open && stack_.last().precedence >= precedence)
            PopToOutput();
        Push(OperatorText(op), precedence, false);
    }

    void CloseBracket()
    {
        while (!stack_.isEmpty() && !stack_.last().open)
            PopToOutput();
        if (stack_.isEmpty()) {
            // A ")" without its "(": left in the sequence, where the evaluator rejects it.
            output_.append(OperatorText(OpClose));
            return;
        }
        const StackEntry entry = stack_.takeLast();
        if (entry.text.size() <= 1)
            return;
        const QString name = entry.text.chopped(1);
        output_.append(name);
        const int fn = FunctionCode(name);
        if (fn >= 0 && excessCall_.isEmpty() && entry.commas + 1 > kFunctions[fn].arity)
            excessCall_ = name;
    }

    const QString& expression_;
    QVector<QString>& output_;
    QVector<StackEntry> stack_;
    QString buffer_;
    QString excessCall_;
};

// ---------------------------------------------------------------------------------------------
// Evaluation.

struct Element
{
    QVariant value;
    TokenClass token;
};

Element MakeElement(const QVariant& value)
{
    Element element{value, {}};
    if (value.userType() == QMetaType::QString)
        element.token = Classify(*static_cast<const QString*>(value.constData()));
    return element;
}

// A number text: a C-locale decimal number, blanks around it allowed; infinities and NaN are no
// numbers, so that a non-finite value can never enter a computation.
bool TextToNumber(const QString& text, double& number)
{
    bool ok = false;
    number = text.toDouble(&ok);
    return ok && std::isfinite(number);
}

bool ToNumber(const QVariant& value, double& number)
{
    switch (value.userType()) {
    case QMetaType::Double: number = *static_cast<const double*>(value.constData()); break;
    case QMetaType::Int: number = *static_cast<const int*>(value.constData()); return true;
    case QMetaType::QString: return TextToNumber(*static_cast<const QString*>(value.constData()), number);
    default: {
        bool ok = false;
        number = value.toDouble(&ok);
        if (!ok)
            return false;
    }
    }
    return std::isfinite(number);
}

// "%" works on ints: a number rounds to the nearest integer, halves upward; a text must be an
// integer literal.
bool ToRemainderInt(const QVariant& value, int& number)
{
    bool ok = false;
    switch (value.userType()) {
    case QMetaType::Int: number = *static_cast<const int*>(value.constData()); return true;
    case QMetaType::QString: number = static_cast<const QString*>(value.constData())->toInt(&ok); return ok;
    case QMetaType::Double:
    case QMetaType::Float: {
        const double rounded = std::floor(value.toDouble() + 0.5);
        if (!std::isfinite(rounded) || rounded < double(INT_MIN) || rounded > double(INT_MAX))
            return false;
        number = int(rounded);
        return true;
    }
    default: number = value.toInt(&ok); return ok;
    }
}

// Truth value of "&&" and "||": a number is true when not 0; a text is false when empty, "0" or
// "false" in any letter case.
bool IsTrue(const QVariant& value)
{
    double number = 0;
    if (ToNumber(value, number))
        return number != 0;
    const QString text = value.toString();
    return !(text.isEmpty() || text == QLatin1String("0")
             || text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
}

// Condition of "f_if": a number counts as 0 within 0.01; the texts "true" and "True" are true.
bool IsConditionTrue(const QVariant& value)
{
    double number = 0;
    if (ToNumber(value, number))
        return !XGeometricTool::GetDoubleEqual(number, 0, 2);
    bool ok = false;
    if (value.toInt(&ok) != 0 && ok)
        return true;
    const QString text = value.toString();
    return text == QLatin1String("true") || text == QLatin1String("True");
}

QString NumberText(double number) { return QString::number(number, 'g', 6); }

class Evaluator
{
public:
    explicit Evaluator(XInfo& info) : info_(info) {}

    bool Run(const QVector<Element>& elements, QVariant& result)
    {
        if (elements.isEmpty()) {
            info_.Append(XLanguageContentType(10028));
            return false;
        }
        stack_.reserve(elements.size());
        for (const Element& element : elements) {
            if (!Step(element))
                return false;
        }
        if (stack_.size() != 1)
            return FailLeftOver();
        result = stack_.first();
        return true;
    }

private:
    bool Step(const Element& element)
    {
        switch (element.token.kind) {
        case Kind::Comma: return true;
        case Kind::Function: return RunFunction(element.token.code);
        case Kind::Operator: return RunOperator(element.token.code);
        case Kind::Constant:
            stack_.append(QVariant(std::next(XInversePolishTool::IPConstant.constBegin(),
                                             element.token.code).value()));
            return true;
        case Kind::OpenCall:
            // The call's ")" is missing: name the unclosed call.
            info_.Append(element.value.toString());
            return false;
        case Kind::Operand: break;
        }
        stack_.append(element.value);
        return true;
    }

    // A formula that leaves no value or several (stray separators, extra arguments) computes
    // nothing: say so and list what was left.
    bool FailLeftOver()
    {
        info_.Append(XLanguageContentType(10028));
        if (!stack_.isEmpty()) {
            QStringList texts;
            for (const QVariant& value : qAsConst(stack_))
                texts.append(value.toString());
            info_.Append(QStringLiteral(":") + texts.join(QLatin1Char(',')));
        }
        return false;
    }

    bool FailNotNumeric(const QString& text)
    {
        info_.Append(text);
        info_.Append(XLanguageContentType(10092));
        return false;
    }

    // A result that is infinite or not a number is never handed on as a value.
    bool FailOutOfRange(const QString& name, std::initializer_list<double> arguments)
    {
        QStringList texts;
        for (double argument : arguments)
            texts.append(NumberText(argument));
        info_.Append(name);
        info_.Append(XLanguageContentType(10165));
        info_.Append(QStringLiteral(":") + texts.join(QLatin1Char(',')));
        return false;
    }

    bool PushDouble(double value, const QString& name, std::initializer_list<double> arguments)
    {
        if (!std::isfinite(value))
            return FailOutOfRange(name, arguments);
        stack_.append(QVariant(value));
        return true;
    }

    bool PushInt(bool value)
    {
        stack_.append(QVariant(value ? 1 : 0));
        return true;
    }

    bool RunOperator(int op)
    {
        switch (op) {
        case OpNeg: return Negate();
        case OpOpen:
        case OpClose:
            // A bracket left over from an unbalanced expression.
            info_.Append(OperatorText(op));
            return false;
        default: break;
        }
        if (stack_.size() < 2) {
            info_.Append(OperatorText(op) + QStringLiteral("运算需要两个参数"));
            return false;
        }
        const QVariant right = stack_.takeLast();
        const QVariant left = stack_.takeLast();
        switch (op) {
        case OpAdd:
        case OpSub:
        case OpMul:
        case OpDiv: return Arithmetic(op, left, right);
        case OpMod: return Remainder(left, right);
        case OpLt:
        case OpLe:
        case OpGe:
        case OpGt: return PushInt(Compare(op, left, right));
        case OpEq: return PushInt(Equal(left, right));
        case OpNe: return PushInt(!Equal(left, right));
        case OpAnd: return PushInt(IsTrue(left) && IsTrue(right));
        case OpOr: return PushInt(IsTrue(left) || IsTrue(right));
        default: return false;
        }
    }

    bool Negate()
    {
        if (stack_.isEmpty()) {
            info_.Append(QStringLiteral("取反运算需要一个参数"));
            return false;
        }
        const QVariant value = stack_.takeLast();
        double number = 0;
        if (!ToNumber(value, number))
            return FailNotNumeric(value.toString());
        stack_.append(QVariant(number * -1));
        return true;
    }

    bool Arithmetic(int op, const QVariant& left, const QVariant& right)
    {
        double l = 0;
        double r = 0;
        if (!ToNumber(right, r))
            return FailNotNumeric(right.toString());
        if (!ToNumber(left, l))
            return FailNotNumeric(left.toString());
        double value = 0;
        switch (op) {
        case OpAdd: value = l + r; break;
        case OpSub: value = l - r; break;
        case OpMul: value = l * r; break;
        default:
            if (std::fabs(r) <= 1e-12)
                return FailDivideByZero(right);
            value = l / r;
        }
        return PushDouble(value, OperatorText(op), {l, r});
    }

    bool FailDivideByZero(const QVariant& right)
    {
        info_.Append(right.toString());
        info_.Append(XLanguageContentType(1253));
        info_.SetError();
        return false;
    }

    bool Remainder(const QVariant& left, const QVariant& right)
    {
        int l = 0;
        int r = 0;
        if (!ToRemainderInt(right, r))
            return FailNotNumeric(right.toString());
        if (!ToRemainderInt(left, l))
            return FailNotNumeric(left.toString());
        if (r == 0)
            return FailDivideByZero(right);
        // INT_MIN % -1 overflows; every remainder by -1 is 0.
        stack_.append(QVariant(r == -1 ? 0 : l % r));
        return true;
    }

    // Numbers compare exactly; otherwise both sides are lists of texts separated by ",".
    static bool Compare(int op, const QVariant& left, const QVariant& right)
    {
        double l = 0;
        double r = 0;
        if (ToNumber(left, l) && ToNumber(right, r)) {
            switch (op) {
            case OpLt: return l < r;
            case OpLe: return l <= r;
            case OpGe: return l >= r;
            default: return l > r;
            }
        }
        const QStringList leftParts = left.toString().split(QLatin1Char(','));
        const QStringList rightParts = right.toString().split(QLatin1Char(','));
        switch (op) {
        case OpLt: return leftParts.size() < rightParts.size();
        case OpGt: return leftParts.size() > rightParts.size();
        case OpLe: return AllPartsIn(leftParts, rightParts);
        default: return AllPartsIn(rightParts, leftParts);
        }
    }

    static bool AllPartsIn(const QStringList& parts, const QStringList& in)
    {
        const QSet<QString> known(in.begin(), in.end());
        return std::all_of(parts.begin(), parts.end(),
                           [&known](const QString& part) { return known.contains(part); });
    }

    // Numbers are equal within 0.01; anything else only as the same text. "!=" is its negation.
    static bool Equal(const QVariant& left, const QVariant& right)
    {
        double l = 0;
        double r = 0;
        if (ToNumber(left, l) && ToNumber(right, r))
            return XGeometricTool::GetDoubleEqual(l, r, 2);
        return left.toString() == right.toString();
    }

    bool RunFunction(int fn);
    bool Compute(int fn, const double* a);
    bool ComputeArc(int fn, const double* a);
    bool ComputeRadius(int fn, double chord, double archHeight, double& radius);
    bool FailAngleOfPost(double angle);

    QVector<QVariant> stack_;
    XInfo& info_;
};

bool Evaluator::RunFunction(int fn)
{
    const QString& name = FunctionName(fn);
    const int arity = kFunctions[fn].arity;
    if (stack_.isEmpty()) {
        info_.Append(name);
        info_.Append(XLanguageContentType(10283));
        return false;
    }
    if (stack_.size() < arity) {
        info_.Append(XLanguageContentType(10283));
        info_.Append(QStringLiteral(":") + name);
        return false;
    }
    const int first = stack_.size() - arity;
    if (fn == FnIf) {
        const QVariant chosen = IsConditionTrue(stack_.at(first)) ? stack_.at(first + 1) : stack_.at(first + 2);
        stack_.resize(first);
        stack_.append(chosen);
        return true;
    }
    double arguments[6] = {};
    for (int i = 0; i < arity; ++i) {
        if (!ToNumber(stack_.at(first + i), arguments[i])) {
            info_.Append(name);
            info_.Append(XLanguageContentType(10092));
            return false;
        }
    }
    stack_.resize(first);
    return Compute(fn, arguments);
}

bool Evaluator::Compute(int fn, const double* a)
{
    const QString& name = FunctionName(fn);
    switch (fn) {
    case FnSin: return PushDouble(std::sin(XGeometricTool::AngleToRadian(a[0])), name, {a[0]});
    case FnCos: return PushDouble(std::cos(XGeometricTool::AngleToRadian(a[0])), name, {a[0]});
    case FnTan: return PushDouble(std::tan(XGeometricTool::AngleToRadian(a[0])), name, {a[0]});
    case FnAtan: return PushDouble(XGeometricTool::RadianToAngle(std::atan(a[0])), name, {a[0]});
    case FnAbs: return PushDouble(std::fabs(a[0]), name, {a[0]});
    case FnSqrt: return PushDouble(std::sqrt(a[0]), name, {a[0]});
    case FnToRadian: return PushDouble(XGeometricTool::AngleToRadian(a[0]), name, {a[0]});
    case FnPow: return PushDouble(std::pow(a[0], a[1]), name, {a[0], a[1]});
    case FnRoundUp: {
        const double up = std::ceil(a[0]);
        if (up < double(INT_MIN) || up > double(INT_MAX))
            return FailOutOfRange(name, {a[0]});
        stack_.append(QVariant(int(up)));
        return true;
    }
    case FnD2d:
        return PushDouble(XGeometricTool::GetDistance3D(a[0], a[1], 0, a[2], a[3], 0), name,
                          {a[0], a[1], a[2], a[3]});
    case FnD3d:
        return PushDouble(XGeometricTool::GetDistance3D(a[0], a[1], a[2], a[3], a[4], a[5]), name,
                          {a[0], a[1], a[2], a[3], a[4], a[5]});
    case FnVxCad:
    case FnVyCad: {
        const QVector2D point = XGeometricTool::GetPointByLine(a[0], a[1], a[2], a[3]);
        const float value = fn == FnVxCad ? point.x() : point.y();
        if (!std::isfinite(value))
            return FailOutOfRange(name, {a[0], a[1], a[2], a[3]});
        stack_.append(QVariant(value));
        return true;
    }
    case FnPl: {
        const double angle = a[0];
        if (!(angle > 0 && angle < 180))
            return FailAngleOfPost(angle);
        const double halfPost = a[1] / 2;
        double value = a[2];
        if (qFuzzyCompare(angle, 90.0))
            value = a[2];
        else if (angle < 90)
            value = a[2] / std::sin(XGeometricTool::AngleToRadian(angle))
                - halfPost / std::tan(XGeometricTool::AngleToRadian(angle));
        else
            value = halfPost / std::tan(XGeometricTool::AngleToRadian(180 - angle))
                + a[2] / std::cos(XGeometricTool::AngleToRadian(angle - 90));
        return PushDouble(value, name, {a[0], a[1], a[2]});
    }
    default: return ComputeArc(fn, a);
    }
}

// The arc functions: chords, arc lengths, centre angles, radii and arch heights.
bool Evaluator::ComputeArc(int fn, const double* a)
{
    const QString& name = FunctionName(fn);
    double value = 0;
    switch (fn) {
    case FnCl: value = XGeometricTool::GetChordLength(a[0], a[1]); break;
    case FnAl: value = XGeometricTool::GetArcLengthByCL(a[0], a[1]); break;
    case FnCa: value = XGeometricTool::RadianToAngle(XGeometricTool::GetCenterAngleByAL(a[0], a[1])); break;
    case FnClca: value = XGeometricTool::GetChordLengthByCA(XGeometricTool::AngleToRadian(a[0]), a[1]); break;
    case FnAlca: value = XGeometricTool::GetArcLength(a[1], a[0]); break;
    case FnAa: value = XGeometricTool::GetArcuateArea(a[0], a[1]); break;
    case FnClah:
        if (!XGeometricTool::GetChordLengthByAH(a[0], a[1], value, info_))
            return false;
        break;
    case FnAh:
        if (!XGeometricTool::GetArchHeight(a[0], a[1], value, info_))
            return false;
        break;
    case FnR:
        if (!ComputeRadius(fn, a[0], a[1], value))
            return false;
        break;
    case FnCa2: {
        double radius = 0;
        if (!ComputeRadius(fn, a[0], a[1], radius))
            return false;
        const double arcLength = XGeometricTool::GetArcLengthByCL(a[0], radius);
        value = XGeometricTool::RadianToAngle(arcLength / std::fabs(radius));
        break;
    }
    default: return false;
    }
    return PushDouble(value, name, {a[0], a[1]});
}

// The radius from chord and arch height; the geometric tool reports an arch height above half
// the chord, and a zero chord or arch height (a straight line has no radius) is reported here.
bool Evaluator::ComputeRadius(int fn, double chord, double archHeight, double& radius)
{
    radius = XGeometricTool::GetRadius(chord, archHeight, info_);
    if (info_.GetIsFunResult())
        return true;
    if (std::fabs(chord) <= 1e-12 || std::fabs(archHeight) <= 1e-12) {
        info_.Append(XLanguageContentType(10153));
        info_.Append(QStringLiteral(":") + FunctionName(fn));
    }
    return false;
}

bool Evaluator::FailAngleOfPost(double angle)
{
    info_.Append(XLanguageContentType(10165));
    info_.Append(QStringLiteral("0＜"));
    info_.Append(XLanguageContentType(565));
    info_.Append(QStringLiteral("＞180"));
    info_.Append(QStringLiteral(":"));
    info_.Append(XLanguageContentType(1129));
    info_.Append(QStringLiteral(":") + NumberText(angle));
    info_.Append(QStringLiteral(":f_pl"));
    return false;
}

// ---------------------------------------------------------------------------------------------
// Name substitution.

class NoEntities : public XFormulaEntitySource
{
public:
    bool ReadEntityProperty(const QString&, const QString&, XInfo&) const override { return false; }
};

// Replaces an operand by the value of the variable of that name or, for "entity.property", by
// the property of the first live sub-entity of that name. A value is always an operand: a value
// text such as "+" or "," never changes the structure of the formula. False when a found entity
// cannot give the property.
bool Substitute(Element& element, const QHash<QString, QVariant>& variables,
                const XFormulaEntitySource& entities, XInfo& info)
{
    const QString text = element.value.toString();
    const auto variable = variables.constFind(text);
    if (variable != variables.constEnd()) {
        element.value = *variable;
        return true;
    }
    const int dot = text.indexOf(QLatin1Char('.'));
    if (dot <= 0)
        return true;
    const QString entityName = text.left(dot);
    const QString propertyName = text.mid(dot + 1);
    if (!entities.ReadEntityProperty(entityName, propertyName, info))
        return true;
    if (!info.GetIsFunResult()) {
        info.Append(QStringLiteral("在") + entityName + QStringLiteral("图元中获取") + propertyName
                    + QStringLiteral("属性值失败!"));
        info.SetIsFunResult(false);
        return false;
    }
    element.value = info.GetParam(QStringLiteral("value"));
    return true;
}

bool IsBracketEntry(const Element& element)
{
    if (element.token.kind == Kind::OpenCall)
        return true;
    return element.token.kind == Kind::Operator
        && (element.token.code == OpOpen || element.token.code == OpClose);
}

} // namespace

// ---------------------------------------------------------------------------------------------

const QMap<QString, int> XInversePolishTool::IPOperator = XInversePolishTool::InitIPOperator();
const QMap<QString, double> XInversePolishTool::IPConstant = XInversePolishTool::InitIPConstant();
const QList<QString> XInversePolishTool::IPFunction = XInversePolishTool::InitIPFunction();

QMap<QString, int> XInversePolishTool::InitIPOperator()
{
    QMap<QString, int> map;
    for (const OperatorInfo& info : kOperators)
        map.insert(QString::fromLatin1(info.text), info.precedence);
    return map;
}

QMap<QString, double> XInversePolishTool::InitIPConstant()
{
    QMap<QString, double> map;
    map.insert(QStringLiteral("C_PI"), kPi);
    return map;
}

QList<QString> XInversePolishTool::InitIPFunction()
{
    QList<QString> list;
    for (const FunctionInfo& info : kFunctions)
        list.append(QString::fromLatin1(info.name));
    std::sort(list.begin(), list.end());
    return list;
}

void XInversePolishTool::FormulaToInversePolish(const QString& expression, QVector<QVariant>& sequence)
{
    QVector<QString> tokens;
    Converter(expression, tokens).Run();
    sequence.reserve(sequence.size() + tokens.size());
    for (const QString& token : qAsConst(tokens))
        sequence.append(QVariant(token));
}

bool XInversePolishTool::BeginCalculateInversePolish(const QVector<QVariant>& sequence, QVariant& result,
                                                     XInfo& info)
{
    QVector<Element> elements;
    elements.reserve(sequence.size());
    for (const QVariant& value : sequence)
        elements.append(MakeElement(value));
    return Evaluator(info).Run(elements, result);
}

bool XInversePolishTool::BeginResult(const QString& expression, const QHash<QString, QVariant>& variables,
                                     QVariant& result, XInfo& info)
{
    static const NoEntities none;
    return BeginResult(expression, variables, none, result, info);
}

bool XInversePolishTool::BeginResult(const QString& expression, const QHash<QString, QVariant>& variables,
                                     const XFormulaEntitySource& entities, QVariant& result, XInfo& info)
{
    if (expression.isEmpty()) {
        result = QVariant(0);
        return true;
    }
    QVector<QString> tokens;
    const QString excessCall = Converter(expression, tokens).Run();
    if (!excessCall.isEmpty()) {
        info.Append(XLanguageContentType(10165));
        info.Append(QStringLiteral(":") + excessCall);
        return false;
    }
    QVector<Element> elements;
    elements.reserve(tokens.size());
    for (const QString& token : qAsConst(tokens)) {
        Element element{QVariant(token), Classify(token)};
        if (element.token.kind == Kind::Operand && !Substitute(element, variables, entities, info))
            return false;
        elements.append(element);
    }
    if (elements.size() == 1) {
        const Element& only = elements.first();
        // A lone bracket is an unbalanced expression, a lone constant is its value; any other
        // single token is the result as it stands, without evaluation.
        if (IsBracketEntry(only)) {
            info.Append(only.value.toString());
            return false;
        }
        if (only.token.kind == Kind::Constant)
            return Evaluator(info).Run(elements, result);
        result = only.value;
        return true;
    }
    return Evaluator(info).Run(elements, result);
}

QString XInversePolishTool::GetEquation(const QString& formula)
{
    const int equals = formula.indexOf(QLatin1Char('='));
    if (equals < 0 || equals == formula.size() - 1)
        return QString();
    return formula.mid(equals + 1);
}

QString XInversePolishTool::GetEquationName(const QString& formula)
{
    const int equals = formula.indexOf(QLatin1Char('='));
    if (equals <= 0)
        return QString();
    return formula.left(equals);
}

void XInversePolishTool::ReplaceOperate(const QString& formula, const QString& oldName,
                                        const QString& newName, QString& out)
{
    QString buffer;
    bool bracket = false;
    auto flush = [&] {
        if (!buffer.isEmpty())
            out += buffer == oldName ? newName : buffer;
        buffer.clear();
    };
    auto isWord = [](QChar c) {
        const ushort u = c.unicode();
        return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_';
    };
    for (int i = 0; i < formula.size(); ++i) {
        const QChar c = formula.at(i);
        if (isWord(c)) {
            buffer += c;
            if (i == formula.size() - 1)
                flush();
        } else if (c == QLatin1Char('[')) {
            bracket = true;
            flush();
        } else if (c == QLatin1Char(']') && bracket) {
            buffer = QLatin1Char('[') + buffer + QLatin1Char(']');
            flush();
        } else {
            flush();
            out += c;
        }
    }
}

} // namespace qav::core
