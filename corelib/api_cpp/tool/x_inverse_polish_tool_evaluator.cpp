// Evaluation of formulas in reverse Polish order: the value stack, operators and functions.
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/tool/x_inverse_polish_tool_lexicon.h"
#include <QSet>
#include <QVarLengthArray>
#include <QStringList>
#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <vector>

namespace qav::core::inverse_polish {

namespace {

// A number text: a C-locale decimal number, blanks around it allowed; infinities and NaN are no
// numbers, so that a non-finite value can never enter a computation.
// Plain decimals of up to 15 digits ("12", "-2.5") are read here: the digits make an exact
// integer and the division by an exact power of ten rounds once, so the value is the correctly
// rounded one that the full conversion gives. Anything else is left to the full conversion.
bool PlainDecimal(const QString& text, double& number)
{
    static constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const int size = text.size();
    if (size == 0 || size > 17)
        return false;
    const QChar* c = text.constData();
    int i = 0;
    const bool negative = c[0] == QLatin1Char('-');
    if (negative)
        i = 1;
    qint64 digits = 0;
    int count = 0;
    int point = -1; // digits after the point
    bool before = false;
    for (; i < size; ++i) {
        const ushort u = c[i].unicode();
        if (u >= '0' && u <= '9') {
            digits = digits * 10 + (u - '0');
            ++count;
            if (point >= 0)
                ++point;
            else
                before = true;
        } else if (u == '.' && point < 0) {
            point = 0;
        } else {
            return false;
        }
    }
    if (!before || point == 0 || count > 15)
        return false;
    const double value = point > 0 ? double(digits) / kPowers[point] : double(digits);
    number = negative ? -value : value;
    return true;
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

// A value on the evaluation stack. Computed numbers are kept as numbers (they stand for the
// variants the formula language gives them: a double, an int, a float); an element's value is
// referred to where its owner keeps it, with its number when the owner read it in advance. A
// variant is made only where one is needed: for texts, messages and the result. Every kind but
// Ref holds its value as a finite double (an int or a float exactly), so that the operators over
// numbers read one field whatever the kind.
struct Value
{
    enum Kind : quint8 { Ref, RefNumber, Double, Int, Float };
    const QVariant* ref; // Ref and RefNumber
    double number;       // all but Ref
    Kind kind;

    Value() = default;
    explicit Value(double value) : ref(nullptr), number(value), kind(Double) {}
    // Ints and floats are made by name, never taken for doubles.
    explicit Value(int) = delete;
    explicit Value(float) = delete;
    explicit Value(bool) = delete;
    explicit Value(const Code& code) { Set(code); }
    static Value Integer(int value) { return Value(double(value), Int); }
    static Value Single(float value) { return Value(double(value), Float); }

    // The evaluation writes the values it pushes field by field: a value built aside and copied
    // over would be read back in one piece right after it was written in several, which the
    // processor cannot hand on from its store buffer.
    void Set(const Code& code)
    {
        ref = code.value;
        number = code.number;
        kind = code.numeric ? RefNumber : Ref;
    }
    void Set(double value, Kind valueKind = Double)
    {
        ref = nullptr;
        number = value;
        kind = valueKind;
    }

    bool IsNumber() const { return kind != Ref; }

    QVariant ToVariant() const
    {
        switch (kind) {
        case Double: return QVariant(number);
        case Int: return QVariant(int(number));
        case Float: return QVariant(float(number));
        default: return *ref;
        }
    }
    // The same as `result = ToVariant()`, written in place where the variant allows it.
    void SetVariant(QVariant& result) const
    {
        switch (kind) {
        case Double: result.setValue(number); break;
        case Int: result.setValue(int(number)); break;
        case Float: result.setValue(float(number)); break;
        default: result = *ref; break;
        }
    }
    QString ToString() const { return ToVariant().toString(); }

private:
    Value(double value, Kind valueKind) : ref(nullptr), number(value), kind(valueKind) {}
};

// The evaluation stack: never deeper than the elements evaluated, so its room is set once.
class ValueStack
{
public:
    void reserve(int count)
    {
        if (count > LOCAL) {
            heap_.reset(new Value[size_t(count)]);
            data_ = heap_.get();
        }
    }
    int size() const { return size_; }
    bool isEmpty() const { return size_ == 0; }
    void append(const Value& value) { data_[size_++] = value; }
    const Value& at(int index) const { return data_[index]; }
    Value* data() { return data_; }
    const Value& first() const { return data_[0]; }
    const Value& last() const { return data_[size_ - 1]; }
    void removeLast() { --size_; }
    void resize(int size) { size_ = size; }
    const Value* begin() const { return data_; }
    const Value* end() const { return data_ + size_; }

private:
    static constexpr int LOCAL = 32;
    Value local_[LOCAL];
    std::unique_ptr<Value[]> heap_;
    Value* data_ = local_;
    int size_ = 0;
};

bool ToNumber(const Value& value, double& number)
{
    if (value.kind == Value::Ref)
        return ToNumber(*value.ref, number);
    number = value.number;
    return true;
}

bool ToRemainderInt(const Value& value, int& number)
{
    switch (value.kind) {
    case Value::Int: number = int(value.number); return true;
    case Value::Double:
    case Value::Float: {
        const double rounded = std::floor(value.number + 0.5);
        if (!std::isfinite(rounded) || rounded < double(INT_MIN) || rounded > double(INT_MAX))
            return false;
        number = int(rounded);
        return true;
    }
    default: return ToRemainderInt(*value.ref, number);
    }
}

bool IsTrue(const Value& value)
{
    double number = 0;
    if (ToNumber(value, number))
        return number != 0;
    return IsTrue(value.ToVariant());
}

bool IsConditionTrue(const Value& value)
{
    double number = 0;
    if (ToNumber(value, number))
        return !XGeometricTool::GetDoubleEqual(number, 0, 2);
    return IsConditionTrue(value.ToVariant());
}

// The number of a variable's text, read once while the variable keeps the same text: the text
// slot shares its characters, which therefore cannot change (texts on characters they do not own
// are always read).
void ReadNumber(const Code& name, const QString& text, Value& value)
{
    if (!SameCharacters(name.readText, text)) {
        name.readOk = TextToNumber(text, name.readNumber);
        if (OwnsCharacters(text))
            name.readText = text;
        else
            name.readText.clear();
        if (!name.readOk)
            return;
    } else if (!name.readOk) {
        return;
    }
    value.kind = Value::RefNumber;
    value.number = name.readNumber;
}

// The variable table as a program's names find their variables in it: each look-up finds the name
// as it is in the table now, so a variable added, removed or renamed since is seen as it is.
class Table
{
public:
    explicit Table(const QHash<QString, QVariant>& table) : table_(table.isEmpty() ? nullptr : &table) {}
    // A table with no variables.
    Table() = default;

    const QVariant* Find(const Code& name) const
    {
        if (!table_)
            return nullptr;
        const auto variable = table_->constFind(name.name);
        if (variable == table_->constEnd())
            return nullptr;
        // The same text, on the table's characters: the next look-up compares no characters.
        if (name.name.constData() != variable.key().constData())
            name.name = variable.key();
        return &variable.value();
    }

private:
    const QHash<QString, QVariant>* table_ = nullptr;
};

// The value of a variable (or a read property) for its operand, with its number when it is one,
// read here where the variant is at hand: ints and finite doubles as they are, texts through the
// operand's last reading.
inline void ReadVariable(const Code& name, const QVariant& variable, Value& value)
{
    value.ref = &variable;
    value.kind = Value::Ref;
    switch (variable.userType()) {
    case QMetaType::Int:
        value.kind = Value::RefNumber;
        value.number = *static_cast<const int*>(variable.constData());
        break;
    case QMetaType::Double: {
        const double number = *static_cast<const double*>(variable.constData());
        if (std::isfinite(number)) {
            value.kind = Value::RefNumber;
            value.number = number;
        }
        break;
    }
    case QMetaType::QString: ReadNumber(name, *static_cast<const QString*>(variable.constData()), value); break;
    default: break;
    }
}

// The value an operand of a program stands for: its variable, or else its text.
inline void ReadOperand(const Table& table, const Code& name, Value& value)
{
    if (const QVariant* variable = table.Find(name))
        ReadVariable(name, *variable, value);
    else
        value.Set(name);
}

bool IsBracketEntry(const TokenClass& token)
{
    if (token.kind == Kind::OpenCall)
        return true;
    return token.kind == Kind::Operator && (token.code == OpOpen || token.code == OpClose);
}

class Evaluator
{
public:
    explicit Evaluator(XInfo& info) : info_(info) {}

    // Runs the steps. Values are pushed and numbers computed on the stack in place here; anything
    // else (a text, a function, a failure) is done by the operations below, on the stack's own
    // terms.
    bool Run(const Code* code, const Code* end, int tokens, const Table& table, const Value* dotted, QVariant& result)
    {
        if (tokens == 0) {
            info_.Append(XLanguageContentType(10028));
            return false;
        }
        stack_.reserve(tokens);
        Value* const base = stack_.data();
        Value* top = base; // past the last value
        for (; code != end; ++code) {
            switch (code->op) {
            case Code::Operand: ReadOperand(table, *code, *top++); continue;
            case Code::Dotted: *top++ = dotted[code->place]; continue;
            case Code::Literal: top++->Set(*code); continue;
            case Code::Constant: top++->Set(kConstants[code->code].value); continue;
            case Code::Negate:
                if (top != base && top[-1].IsNumber()) {
                    top[-1].Set(top[-1].number * -1);
                    continue;
                }
                break;
            case Code::Add:
                if (Numbers(base, top) && Computed(top[-2].number + top[-1].number, top))
                    continue;
                break;
            case Code::Subtract:
                if (Numbers(base, top) && Computed(top[-2].number - top[-1].number, top))
                    continue;
                break;
            case Code::Multiply:
                if (Numbers(base, top) && Computed(top[-2].number * top[-1].number, top))
                    continue;
                break;
            case Code::Divide:
                if (Numbers(base, top) && std::fabs(top[-1].number) > 1e-12
                    && Computed(top[-2].number / top[-1].number, top))
                    continue;
                break;
            case Code::Less:
                if (Numbers(base, top)) {
                    Truth(top[-2].number < top[-1].number, top);
                    continue;
                }
                break;
            case Code::LessEqual:
                if (Numbers(base, top)) {
                    Truth(top[-2].number <= top[-1].number, top);
                    continue;
                }
                break;
            case Code::GreaterEqual:
                if (Numbers(base, top)) {
                    Truth(top[-2].number >= top[-1].number, top);
                    continue;
                }
                break;
            case Code::Greater:
                if (Numbers(base, top)) {
                    Truth(top[-2].number > top[-1].number, top);
                    continue;
                }
                break;
            case Code::Equal:
                if (Numbers(base, top)) {
                    Truth(XGeometricTool::GetDoubleEqual(top[-2].number, top[-1].number, 2), top);
                    continue;
                }
                break;
            case Code::NotEqual:
                if (Numbers(base, top)) {
                    Truth(!XGeometricTool::GetDoubleEqual(top[-2].number, top[-1].number, 2), top);
                    continue;
                }
                break;
            case Code::And:
                if (Numbers(base, top)) {
                    Truth(top[-2].number != 0 && top[-1].number != 0, top);
                    continue;
                }
                break;
            case Code::Or:
                if (Numbers(base, top)) {
                    Truth(top[-2].number != 0 || top[-1].number != 0, top);
                    continue;
                }
                break;
            default: break;
            }
            // Everything else, and an operator over numbers that fails, on the stack's own terms:
            // nothing was changed, and the operation computes the same values and says what fails.
            stack_.resize(int(top - base));
            if (!Apply(*code))
                return false;
            top = base + stack_.size();
        }
        stack_.resize(int(top - base));
        if (stack_.size() != 1)
            return FailLeftOver();
        stack_.first().SetVariant(result);
        return true;
    }

private:
    bool Apply(const Code& code)
    {
        switch (code.op) {
        case Code::Function: return RunFunction(code.code);
        case Code::OpenCall:
            // The call's ")" is missing: name the unclosed call.
            info_.Append(code.value->toString());
            return false;
        default: return RunOperator(code.code);
        }
    }

    // The two values on top are numbers.
    static bool Numbers(const Value* base, const Value* top)
    {
        return top - base >= 2 && top[-2].IsNumber() && top[-1].IsNumber();
    }

    // An arithmetic operator's result in place of its operands, when it is in range.
    static bool Computed(double value, Value*& top)
    {
        if (!std::isfinite(value))
            return false;
        top[-2].Set(value);
        --top;
        return true;
    }

    // A comparison's or a logical operator's result, the int 1 or 0, in place of its operands.
    static void Truth(bool value, Value*& top)
    {
        top[-2].Set(value ? 1.0 : 0.0, Value::Int);
        --top;
    }

    Value Pop()
    {
        const Value value = stack_.last();
        stack_.removeLast();
        return value;
    }

    // A formula that leaves no value or several (stray separators, extra arguments) computes
    // nothing: say so and list what was left.
    bool FailLeftOver()
    {
        info_.Append(XLanguageContentType(10028));
        if (!stack_.isEmpty()) {
            QStringList texts;
            for (const Value& value : stack_)
                texts.append(value.ToString());
            info_.Append(QStringLiteral(":") + texts.join(QLatin1Char(',')));
        }
        return false;
    }

    bool FailNotNumeric(const Value& value)
    {
        info_.Append(value.ToString());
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

    // `name` gives the name of the operation for the message, only when there is one.
    template <typename Name>
    bool PushDouble(double value, Name name, std::initializer_list<double> arguments)
    {
        if (!std::isfinite(value))
            return FailOutOfRange(name(), arguments);
        stack_.append(Value(value));
        return true;
    }

    bool PushInt(bool value)
    {
        stack_.append(Value::Integer(value ? 1 : 0));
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
        const Value right = Pop();
        const Value left = Pop();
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
        const Value value = Pop();
        double number = 0;
        if (!ToNumber(value, number))
            return FailNotNumeric(value);
        stack_.append(Value(number * -1));
        return true;
    }

    bool Arithmetic(int op, const Value& left, const Value& right)
    {
        double l = 0;
        double r = 0;
        if (!ToNumber(right, r))
            return FailNotNumeric(right);
        if (!ToNumber(left, l))
            return FailNotNumeric(left);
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
        return PushDouble(value, [op] { return OperatorText(op); }, {l, r});
    }

    bool FailDivideByZero(const Value& right)
    {
        info_.Append(right.ToString());
        info_.Append(XLanguageContentType(1253));
        info_.SetError();
        return false;
    }

    bool Remainder(const Value& left, const Value& right)
    {
        int l = 0;
        int r = 0;
        if (!ToRemainderInt(right, r))
            return FailNotNumeric(right);
        if (!ToRemainderInt(left, l))
            return FailNotNumeric(left);
        if (r == 0)
            return FailDivideByZero(right);
        // INT_MIN % -1 overflows; every remainder by -1 is 0.
        stack_.append(Value::Integer(r == -1 ? 0 : l % r));
        return true;
    }

    // Numbers compare exactly; otherwise both sides are lists of texts separated by ",".
    static bool Compare(int op, const Value& left, const Value& right)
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
        const QStringList leftParts = left.ToString().split(QLatin1Char(','));
        const QStringList rightParts = right.ToString().split(QLatin1Char(','));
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
    static bool Equal(const Value& left, const Value& right)
    {
        double l = 0;
        double r = 0;
        if (ToNumber(left, l) && ToNumber(right, r))
            return XGeometricTool::GetDoubleEqual(l, r, 2);
        return left.ToString() == right.ToString();
    }

    bool RunFunction(int fn);
    bool Compute(int fn, const double* a);
    bool ComputeArc(int fn, const double* a);
    bool ComputeRadius(int fn, double chord, double archHeight, double& radius);
    bool FailAngleOfPost(double angle);

    ValueStack stack_;
    XInfo& info_;
};

bool Evaluator::RunFunction(int fn)
{
    const int arity = kFunctions[fn].arity;
    if (stack_.isEmpty()) {
        info_.Append(FunctionName(fn));
        info_.Append(XLanguageContentType(10283));
        return false;
    }
    if (stack_.size() < arity) {
        info_.Append(XLanguageContentType(10283));
        info_.Append(QStringLiteral(":") + FunctionName(fn));
        return false;
    }
    const int first = stack_.size() - arity;
    if (fn == FnIf) {
        const Value chosen = IsConditionTrue(stack_.at(first)) ? stack_.at(first + 1) : stack_.at(first + 2);
        stack_.resize(first);
        stack_.append(chosen);
        return true;
    }
    double arguments[6] = {};
    for (int i = 0; i < arity; ++i) {
        if (!ToNumber(stack_.at(first + i), arguments[i])) {
            info_.Append(FunctionName(fn));
            info_.Append(XLanguageContentType(10092));
            return false;
        }
    }
    stack_.resize(first);
    return Compute(fn, arguments);
}

bool Evaluator::Compute(int fn, const double* a)
{
    const auto name = [fn] { return FunctionName(fn); };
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
            return FailOutOfRange(name(), {a[0]});
        stack_.append(Value::Integer(int(up)));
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
            return FailOutOfRange(name(), {a[0], a[1], a[2], a[3]});
        stack_.append(Value::Single(value));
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
    const auto name = [fn] { return FunctionName(fn); };
    double value = 0;
    switch (fn) {
    case FnCl: value = XGeometricTool::GetChordLength(a[0], a[1]); break;
    case FnAl:
        // The geometric tool answers 0 for a chord that does not fit the circle; a formula must
        // not take that for an arc length.
        if (!(std::fabs(a[1]) > 1e-12 && std::fabs(a[0]) < 2 * std::fabs(a[1]) + 0.01))
            return FailOutOfRange(name(), {a[0], a[1]});
        value = XGeometricTool::GetArcLengthByCL(a[0], a[1]);
        break;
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

} // namespace

bool TextToNumber(const QString& text, double& number)
{
    if (PlainDecimal(text, number))
        return true;
    bool ok = false;
    number = text.toDouble(&ok);
    return ok && std::isfinite(number);
}


namespace {

// The value a property read left in info, as GetParam gives it (a read leaves few parameters: they
// are compared for equality, cheaper than ordering them). Null when there is none.
const QVariant* ReadValueParameter(XInfo& info)
{
    static const QString key = QStringLiteral("value");
    const QMap<QString, QVariant>& params = info.GetParamsMap();
    if (params.size() > 8) {
        const auto it = params.constFind(key);
        return it != params.constEnd() ? &it.value() : nullptr;
    }
    for (auto it = params.constBegin(); it != params.constEnd(); ++it) {
        if (it.key() == key)
            return &it.value();
    }
    return nullptr;
}

// The evaluation of a program that reads properties or is one token.
bool EvaluateReading(const Program& program, const Table& table, const XFormulaEntitySource& entities,
                     QVariant& result, XInfo& info)
{
    // Read property values stay here for the evaluation; reserved, so they never move.
    QVarLengthArray<QVariant, 4> properties;
    QVarLengthArray<Value, 4> dotted(program.propertyReads);
    if (program.propertyReads > 0) {
        properties.reserve(program.propertyReads);
        for (const int index : program.dotted) {
            const Code& name = program.code[size_t(index)];
            Value& value = dotted[name.place];
            if (const QVariant* variable = table.Find(name)) {
                ReadVariable(name, *variable, value);
                continue;
            }
            value.Set(name);
            const Step& step = program.steps.at(name.step);
            if (!entities.ReadEntityProperty(step.entityName, step.propertyName, info))
                continue;
            if (!info.GetIsFunResult()) {
                info.Append(QStringLiteral("在") + step.entityName + QStringLiteral("图元中获取") + step.propertyName
                            + QStringLiteral("属性值失败!"));
                info.SetIsFunResult(false);
                return false;
            }
            if (const QVariant* read = ReadValueParameter(info))
                properties.append(*read);
            else
                properties.append(info.GetParam(QStringLiteral("value"))); // says that there is none
            ReadVariable(name, properties.last(), value);
        }
    }
    if (program.tokens == 1) {
        // A lone operand is the value it stands for and a lone bracket an unbalanced expression,
        // both without evaluation; a lone constant is its value. Any other single token is the
        // result as it stands.
        const Step& only = program.steps.front();
        if (only.token.kind == Kind::Operand) {
            const Code& name = program.code.front();
            Value value;
            if (name.op == Code::Dotted)
                value = dotted[name.place];
            else
                ReadOperand(table, name, value);
            result = *value.ref;
            return true;
        }
        if (IsBracketEntry(only.token)) {
            info.Append(only.value.toString());
            return false;
        }
        if (only.token.kind != Kind::Constant) {
            result = only.value;
            return true;
        }
    }
    const Code* code = program.code.data();
    return Evaluator(info).Run(code, code + program.code.size(), program.tokens, table, dotted.constData(), result);
}

} // namespace

bool Evaluate(const Program& program, const QHash<QString, QVariant>& variables,
              const XFormulaEntitySource& entities, QVariant& result, XInfo& info)
{
    const Table table(variables);
    if (program.propertyReads > 0 || program.tokens == 1)
        return EvaluateReading(program, table, entities, result, info);
    const Code* code = program.code.data();
    return Evaluator(info).Run(code, code + program.code.size(), program.tokens, table, nullptr, result);
}

bool Evaluate(const QVector<Element>& elements, QVariant& result, XInfo& info)
{
    std::vector<Code> code;
    code.reserve(size_t(elements.size()));
    for (const Element& element : elements) {
        Code step;
        step.code = element.token.code;
        step.value = &element.value;
        switch (element.token.kind) {
        case Kind::Operand: step.op = Code::Literal; break;
        case Kind::Comma: continue;
        case Kind::Constant: step.op = Code::Constant; break;
        case Kind::Operator: step.op = Code::OfOperator(step.code); break;
        case Kind::Function: step.op = Code::Function; break;
        case Kind::OpenCall: step.op = Code::OpenCall; break;
        }
        code.push_back(std::move(step));
    }
    return Evaluator(info).Run(code.data(), code.data() + code.size(), elements.size(), Table(), nullptr, result);
}

} // namespace qav::core::inverse_polish
