// Formula language of window types: tables, conversion to reverse Polish order and substitution.
#include "api_cpp/tool/x_inverse_polish_tool.h"
#include "api_cpp/tool/x_inverse_polish_tool_lexicon.h"
#include "api_cpp/tool/x_entity_vector_formula_source.h"
#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>

namespace qav::core {

namespace inverse_polish {

const QHash<QString, TokenClass>& TokenClasses()
{
    static const QHash<QString, TokenClass> classes = [] {
        QHash<QString, TokenClass> map;
        map.insert(QStringLiteral(","), {Kind::Comma, 0});
        for (int op = 0; op < OpCount; ++op)
            map.insert(QString::fromLatin1(kOperators[op].text), {Kind::Operator, quint8(op)});
        for (int fn = 0; fn < FnCount; ++fn)
            map.insert(QString::fromLatin1(kFunctions[fn].name), {Kind::Function, quint8(fn)});
        for (int index = 0; index < int(std::size(kConstants)); ++index)
            map.insert(QString::fromLatin1(kConstants[index].name), {Kind::Constant, quint8(index)});
        return map;
    }();
    return classes;
}

// The texts that conversion copies into every token list are kept per thread: copies of one shared
// string would make threads evaluating side by side contend for its reference count.
const QString& OperatorText(int op)
{
    static thread_local const QVector<QString> texts = [] {
        QVector<QString> list;
        for (const OperatorInfo& info : kOperators)
            list.append(QString::fromLatin1(info.text));
        return list;
    }();
    return texts.at(op);
}

const QString& FunctionName(int fn)
{
    static thread_local const QVector<QString> names = [] {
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

Element MakeElement(const QVariant& value)
{
    Element element{value, {}};
    if (value.userType() == QMetaType::QString)
        element.token = Classify(*static_cast<const QString*>(value.constData()));
    return element;
}

} // namespace inverse_polish

using namespace inverse_polish;

namespace {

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

// What the character at index i is to the conversion: a character of an operand, the argument
// separator ",", or else the operator that starts there (i then points at its last character).
// This alone decides where an operand ends, for the conversion and for a rename of operands.
constexpr int kOperandCharacter = -1;
constexpr int kArgumentSeparator = -2;
int SeparatorAt(const QString& expression, int& i)
{
    if (expression.at(i) == QLatin1Char(','))
        return kArgumentSeparator;
    return OperatorAt(expression, i);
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
            const int start = i;
            const int what = SeparatorAt(expression_, i);
            if (what == kOperandCharacter)
                buffer_ += expression_.at(i);
            else if (what == kArgumentSeparator)
                Comma();
            else
                Operator(what, start);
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

class NoEntities : public XFormulaEntitySource
{
public:
    bool ReadEntityProperty(const QString&, const QString&, XInfo&) const override { return false; }
};

bool EvaluateProgram(const Program& program, const QHash<QString, QVariant>& variables,
                     const XFormulaEntitySource& entities, QVariant& result, XInfo& info)
{
    // A call with more arguments than its function takes would quietly leave values behind.
    if (!program.excessCall.isEmpty()) {
        info.Append(XLanguageContentType(10165));
        info.Append(QStringLiteral(":") + program.excessCall);
        return false;
    }
    return Evaluate(program, variables, entities, result, info);
}

// The evaluation of a text not found by its object: found by its characters, or converted. Apart,
// so that the room for a program used once is set up only here.
Q_NEVER_INLINE bool EvaluateAcquired(ProgramCache& cache, const QString& expression,
                                     const QHash<QString, QVariant>& variables,
                                     const XFormulaEntitySource& entities, QVariant& result, XInfo& info)
{
    std::optional<Program> owned;
    return EvaluateProgram(cache.Acquire(expression, owned), variables, entities, result, info);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Converted formulas, kept per thread.

namespace inverse_polish {

void Compile(const QString& expression, Program& program)
{
    QVector<QString> tokens;
    program.excessCall = Converter(expression, tokens).Run();
    program.tokens = tokens.size();
    program.steps.reserve(tokens.size());
    program.code.reserve(size_t(tokens.size()));
    for (const QString& token : qAsConst(tokens)) {
        Step step;
        step.token = Classify(token);
        step.value = QVariant(token);
        Code code;
        code.code = step.token.code;
        switch (step.token.kind) {
        case Kind::Operand: {
            // A number written in the formula is read once; names and anything else are read
            // when used.
            code.numeric = token.at(0).isDigit() && TextToNumber(token, code.number);
            code.op = Code::Operand;
            code.name = token;
            const int dot = token.indexOf(QLatin1Char('.'));
            if (dot > 0) {
                step.entityName = token.left(dot);
                step.propertyName = token.mid(dot + 1);
                code.op = Code::Dotted;
                code.place = program.propertyReads++;
                program.dotted.push_back(int(program.code.size()));
            }
            break;
        }
        case Kind::Comma: break;
        case Kind::Constant: code.op = Code::Constant; break;
        case Kind::Operator: code.op = Code::OfOperator(code.code); break;
        case Kind::Function: code.op = Code::Function; break;
        case Kind::OpenCall: code.op = Code::OpenCall; break;
        }
        code.step = program.steps.size();
        program.steps.append(step);
        // A separator does nothing.
        if (step.token.kind != Kind::Comma)
            program.code.push_back(std::move(code));
    }
    for (Code& code : program.code)
        code.value = &program.steps.at(code.step).value;
}

// Each thread keeps its own programs: threads evaluating side by side share no lock and no
// reference count. The cache is bounded: texts longer than a formula of a window type are used
// once without being kept, and a full cache starts over, unless an evaluation of this thread still
// reads one of its programs (a property read may evaluate formulas in turn): then the new program
// too is used once without being kept.

namespace {
// The thread's cache is reached through a plain pointer of the thread, set on its first use: a
// pointer needs no construction on access, and the initial-exec model reads it without calling
// into the dynamic loader (the library is linked, not loaded later, and a pointer takes next to
// nothing of the static thread-local room). The cache itself is owned by a thread-local object
// that ends it with the thread.
#if defined(__GNUC__) && !defined(_WIN32)
__attribute__((tls_model("initial-exec")))
#endif
thread_local ProgramCache* threadCache = nullptr;

struct ThreadCacheOwner
{
    std::unique_ptr<ProgramCache> cache;
    ~ThreadCacheOwner() { threadCache = nullptr; }
};

ProgramCache& MakeThreadCache()
{
    static thread_local ThreadCacheOwner owner;
    owner.cache = std::make_unique<ProgramCache>();
    threadCache = owner.cache.get();
    return *threadCache;
}
} // namespace

ProgramCache& ProgramCache::OfThread()
{
    ProgramCache* cache = threadCache;
    return cache ? *cache : MakeThreadCache();
}

const Program& ProgramCache::Acquire(const QString& expression, std::optional<Program>& owned)
{
    if (const Program* recent = FindRecent(expression))
        return *recent;
    Recent* set = SetOf(expression);
    const auto found = programs_.constFind(expression);
    if (found != programs_.constEnd()) {
        Remember(set, expression, *found);
        return *found;
    }
    // A text is kept from its second evaluation on: texts evaluated once (made up as they go)
    // cost no more than their conversion.
    const uint hash = qHash(expression);
    uint& seen = seen_[hash % SEEN];
    const bool again = seen == hash;
    seen = hash;
    if (!again || expression.size() > LONGEST || (programs_.size() >= LIMIT && depth_ > 1)) {
        Compile(expression, owned.emplace());
        return *owned;
    }
    if (programs_.size() >= LIMIT) {
        for (Recent& recent : recent_)
            recent = Recent();
        programs_.clear();
    }
    // The key is kept as long as the program: a text on characters it does not own is copied.
    Program& program = programs_[OwnsCharacters(expression) ? expression : QString(expression.constData(), expression.size())];
    Compile(expression, program);
    Remember(set, expression, program);
    return program;
}

void ProgramCache::Remember(Recent* set, const QString& expression, const Program& program)
{
    if (expression.isEmpty() || !OwnsCharacters(expression))
        return;
    set[1] = std::move(set[0]);
    set[0].text = expression;
    set[0].program = &program;
}

} // namespace inverse_polish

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
    for (const ConstantInfo& info : kConstants)
        map.insert(QString::fromLatin1(info.name), info.value);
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
    return Evaluate(elements, result, info);
}

bool XInversePolishTool::BeginResult(const QString& expression, const QHash<QString, QVariant>& variables,
                                     QVariant& result, XInfo& info)
{
    static const NoEntities none;
    return BeginResult(expression, variables, none, result, info);
}

bool XInversePolishTool::BeginResult(const QString& expression, const QHash<QString, QVariant>& variables,
                                     const QVector<XBaseEntity*>& entities, QVariant& result, XInfo& info)
{
    const XEntityVectorFormulaSource source(entities);
    return BeginResult(expression, variables, source, result, info);
}

bool XInversePolishTool::BeginResult(const QString& expression, const QHash<QString, QVariant>& variables,
                                     const XFormulaEntitySource& entities, QVariant& result, XInfo& info)
{
    // The conversion of an expression depends on its text alone: a text seen before is not
    // converted again. Names are substituted on every call, as variables and entities change.
    // A text passed again is found without reading its characters (an empty one never is).
    ProgramCache& cache = ProgramCache::OfThread();
    const ProgramCache::Use use(cache);
    if (const Program* program = cache.FindRecent(expression))
        return EvaluateProgram(*program, variables, entities, result, info);
    if (expression.isEmpty()) {
        result = QVariant(0);
        return true;
    }
    return EvaluateAcquired(cache, expression, variables, entities, result, info);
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

QString XInversePolishTool::ReplaceOperand(const QString& expression, const QString& oldName, const QString& newName)
{
    if (oldName.isEmpty())
        return expression;
    QString out;
    out.reserve(expression.size());
    int operandStart = 0;
    const auto takeOperand = [&](int end) {
        const QStringRef operand = expression.midRef(operandStart, end - operandStart);
        if (operand == oldName)
            out += newName;
        else
            out += operand;
    };
    for (int i = 0; i < expression.size(); ++i) {
        const int start = i;
        if (SeparatorAt(expression, i) == kOperandCharacter)
            continue;
        takeOperand(start);
        out += expression.midRef(start, i - start + 1);
        operandStart = i + 1;
    }
    takeOperand(expression.size());
    return out;
}

bool XInversePolishTool::IsNameCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

bool XInversePolishTool::IsName(const QString& text)
{
    if (text.isEmpty() || text.at(0).isDigit())
        return false;
    // Name characters are operand characters of the conversion: the text is one operand.
    if (!std::all_of(text.cbegin(), text.cend(), &IsNameCharacter))
        return false;
    return Classify(text).kind == Kind::Operand;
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
