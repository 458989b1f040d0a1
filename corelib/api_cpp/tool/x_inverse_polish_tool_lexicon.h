// Shared by the conversion and the evaluation of formulas: the language's tables and token kinds.
#pragma once
#include "api_cpp/other/x_info.h"
#include "api_cpp/tool/x_formula_entity_source.h"
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVector>
#include <optional>
#include <vector>

namespace qav::core::inverse_polish {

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

inline constexpr OperatorInfo kOperators[OpCount] = {
    {"(", 10}, {")", 10}, {"~", 9}, {"*", 8}, {"/", 8}, {"%", 8}, {"+", 7}, {"-", 7},
    {"<", 6}, {"<=", 6}, {">=", 6}, {">", 6}, {"==", 5}, {"!=", 5}, {"&&", 4}, {"||", 4}};

struct FunctionInfo
{
    const char* name;
    int arity;
};

inline constexpr FunctionInfo kFunctions[FnCount] = {
    {"f_aa", 2}, {"f_abs", 1}, {"f_ah", 2}, {"f_al", 2}, {"f_alca", 2}, {"f_atan", 1},
    {"f_ca", 2}, {"f_ca2", 2}, {"f_cl", 2}, {"f_clah", 2}, {"f_clca", 2}, {"f_cos", 1},
    {"f_d_2d", 4}, {"f_d_3d", 6}, {"f_if", 3}, {"f_pl", 3}, {"f_pow", 2}, {"f_r", 2},
    {"f_round_up", 1}, {"f_sin", 1}, {"f_sqrt", 1}, {"f_tan", 1}, {"f_to_radian", 1},
    {"fvx_cad", 4}, {"fvy_cad", 4}};

struct ConstantInfo
{
    const char* name;
    double value;
};

inline constexpr ConstantInfo kConstants[] = {{"C_PI", 3.141592653589793}};

// What a token text means to the evaluator.
enum class Kind : quint8 { Operand, Comma, Function, Operator, Constant, OpenCall };

struct TokenClass
{
    Kind kind = Kind::Operand;
    quint8 code = 0;
};

// The token texts the evaluator knows, derived once from the tables; a hash so that telling
// operands from names of the language costs one lookup per token.
const QHash<QString, TokenClass>& TokenClasses();
const QString& OperatorText(int op);
const QString& FunctionName(int fn);
// The function of that name, or -1.
int FunctionCode(const QString& text);
TokenClass Classify(const QString& text);

// One element of a reverse Polish sequence with what its text means.
struct Element
{
    QVariant value;
    TokenClass token;
};

// A sequence element; a text is classified, any other value is an operand.
Element MakeElement(const QVariant& value);

// A text's number: a C-locale decimal number, blanks around it allowed; infinities and NaN are
// no numbers.
bool TextToNumber(const QString& text, double& number);

// Runs the elements on a value stack (the evaluation of BeginCalculateInversePolish).
bool Evaluate(const QVector<Element>& elements, QVariant& result, XInfo& info);

// One token of a converted formula: its text as a value, and for an operand "entity.property"
// the two names.
struct Step
{
    TokenClass token;
    QVariant value; // the text
    // Of an operand with a "." after its first character.
    QString entityName;
    QString propertyName;
};

// A step as the evaluation runs it, decided once when the formula is converted: which value to
// push, or which operator or function to apply (separators do nothing and have none). An operand
// of a converted formula keeps here what finds the variable of its name fast, and what it read of
// that variable last; these parts change between evaluations of the formula on its thread. All
// that an evaluation reads of a step is in its entry, one after the other.
struct Code
{
    enum Op : quint8 {
        Operand,  // a program's operand: the variable of its name, or else its text
        Dotted,   // an operand read before the evaluation (`place`: its place among them)
        Literal,  // a value as it stands
        Constant, // `code`: the constant
        Operator, // `code`: the operator, one without a step of its own below
        Function, // `code`: the function
        OpenCall, // a call whose ")" is missing
        // The operators that compute numbers in place, each its own step (`code`: the operator).
        Negate, Add, Subtract, Multiply, Divide, Less, LessEqual, GreaterEqual, Greater, Equal, NotEqual,
        And, Or
    };
    // The step of an operator.
    static Op OfOperator(int op)
    {
        switch (op) {
        case OpNeg: return Negate;
        case OpAdd: return Add;
        case OpSub: return Subtract;
        case OpMul: return Multiply;
        case OpDiv: return Divide;
        case OpLt: return Less;
        case OpLe: return LessEqual;
        case OpGe: return GreaterEqual;
        case OpGt: return Greater;
        case OpEq: return Equal;
        case OpNe: return NotEqual;
        case OpAnd: return And;
        case OpOr: return Or;
        default: return Operator;
        }
    }
    Op op = Literal;
    quint8 code = 0;
    bool numeric = false; // the value is a number, known ahead: a number written in the formula
    mutable bool readOk = false;
    int step = 0;   // of a program: the step it comes from
    int place = -1; // of a dotted operand: its place among them
    double number = 0;               // of a numeric value
    const QVariant* value = nullptr; // the value as it stands: the step's text, an element
    // The name a variable may have; takes the characters of the variable it names, when one does,
    // so that the table's key compares with it without reading characters.
    mutable QString name;
    // The text a variable of this name held when last read as a number, and that number: a
    // variable evaluated again with the same text is not read again.
    mutable QString readText;
    mutable double readNumber = 0;
};

// A formula converted to reverse Polish order and classified, ready for substitution and
// evaluation: the steps as the evaluation runs them, and the tokens they come from. excessCall
// names the first call given more arguments than its function takes. Built in place and never
// copied: the code refers to the values of the steps.
struct Program
{
    std::vector<Code> code;
    int tokens = 0;
    int propertyReads = 0; // dotted operands
    std::vector<int> dotted; // their code entries, in their order
    QString excessCall;
    QVector<Step> steps;
};

// True when the text holds its characters in an allocation of its own. A text on characters it
// does not own (QString::fromRawData) or a literal can store none without reallocating: its capacity
// is 0. Only such a text is kept to be recognised by its characters' address: raw characters may be
// changed or freed under the same address once their owner's texts are gone.
inline bool OwnsCharacters(const QString& text) { return text.capacity() >= text.size(); }

// True when `text` is on the very characters of `kept`, a text kept that owns its characters: while
// it is kept no other text can come to have them, and nothing changes them in place (a write to a
// text that shares them copies them first), so the two texts are equal without reading them.
inline bool SameCharacters(const QString& kept, const QString& text)
{
    return kept.constData() == text.constData() && kept.size() == text.size();
}

// Evaluates a program: the dotted operands are read first, in their order (a variable of their
// name, or else the property of a sub-entity, whose failure ends the evaluation before it starts);
// every other variable is found when the evaluation reaches its operand.
bool Evaluate(const Program& program, const QHash<QString, QVariant>& variables,
              const XFormulaEntitySource& entities, QVariant& result, XInfo& info);

// Converts an expression into its program.
void Compile(const QString& expression, Program& program);

// The program of an expression as this thread last converted it, converting it when it is new.
// A program stays valid while an evaluation of the thread is running (counted by Use).
class ProgramCache
{
public:
    // The cache of the calling thread.
    static ProgramCache& OfThread();

    // An evaluation of this thread, from its start to its end: kept programs are dropped only while
    // none runs.
    class Use
    {
    public:
        explicit Use(ProgramCache& cache) : cache_(cache) { ++cache_.depth_; }
        ~Use() { --cache_.depth_; }
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

    private:
        ProgramCache& cache_;
    };

    // The program that this text object found when it was passed last, if it is passed again.
    const Program* FindRecent(const QString& expression)
    {
        const Recent* set = SetOf(expression);
        if (set[0].program && SameCharacters(set[0].text, expression))
            return set[0].program;
        if (set[1].program && SameCharacters(set[1].text, expression))
            return set[1].program;
        return nullptr;
    }
    // The program of the expression; `owned` receives one that could not be kept (the cache full
    // while an evaluation on this thread is still running).
    const Program& Acquire(const QString& expression, std::optional<Program>& owned);

    static constexpr int LIMIT = 1024;  // programs kept
    static constexpr int LONGEST = 256; // characters of a text that is kept

private:
    // The programs last acquired by the text object a caller keeps and passes again: found by
    // the address of the text's characters, which cannot change while this slot shares them,
    // without hashing the text.
    struct Recent
    {
        QString text;
        const Program* program = nullptr;
    };
    // Twice as many as programs are kept, in sets of two (the one found last first), so that the
    // formulas of a window type, passed again and again, find their slots; the address of the
    // text's characters is spread over the sets by a multiplicative hash (they are not read).
    static constexpr int SET_BITS = 10;
    static constexpr int RECENT = 2 << SET_BITS;
    Recent* SetOf(const QString& expression)
    {
        const quint64 address = quint64(quintptr(expression.constData()));
        return recent_ + 2 * ((address * Q_UINT64_C(0x9E3779B97F4A7C15)) >> (64 - SET_BITS));
    }
    void Remember(Recent* set, const QString& expression, const Program& program);

    QHash<QString, Program> programs_;
    Recent recent_[RECENT];
    // Hashes of texts evaluated once, by their low bits.
    static constexpr uint SEEN = 4096;
    uint seen_[SEEN] = {};
    int depth_ = 0;
};

} // namespace qav::core::inverse_polish
