// Shared by the conversion and the evaluation of formulas: the language's tables and token kinds.
#pragma once
#include "api_cpp/other/x_info.h"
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

// What the evaluation reads of one element: its meaning and its value, held by the caller (a
// sequence, a converted formula, a variable table or a property read).
struct Input
{
    // What is known of the value as a number ahead of the evaluation.
    enum Numeric : quint8 { Unknown, Number };
    TokenClass token;
    Numeric numeric = Unknown;
    int name = -1; // of a program's operand: its name among the program's names
    const QVariant* value = nullptr;
    double number = 0; // the value as a number, when known to be one
};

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

// An operand of a converted formula that a variable may stand for, with what finds the variable
// fast; the parts that change are kept between evaluations of the formula on its thread.
struct Name
{
    mutable QString text; // takes the characters of the variable it names, when one does
    // The text a variable of this name held when last read as a number, and that number: a
    // variable evaluated again with the same text is not read again.
    mutable QString readText;
    mutable double readNumber = 0;
    // The hash of the text with the seed of the table it was last looked up in, and its bucket
    // for that table's bucket count: a name is hashed once, not on every look-up.
    mutable uint hash = 0;
    mutable uint seed = 0;
    mutable int buckets = 0;
    mutable uint bucket = 0;
    int index = 0; // of its step
    int dotted = -1; // of an operand with a "." after its first character: its place among them
    mutable bool hashed = false;
    mutable bool readOk = false;
};

// A formula converted to reverse Polish order and classified, ready for substitution and
// evaluation: what the evaluation reads of each step while no variable or property stands for
// it, and the operands that one may stand for. excessCall names the first call given more
// arguments than its function takes. Built in place and never copied: the inputs refer to the
// values of the steps.
struct Program
{
    QVector<Step> steps;
    std::vector<Input> inputs;
    std::vector<Name> names;
    QString excessCall;
    int propertyReads = 0; // dotted operands
};

// The data of a text, which identifies its characters while the text shares them.
inline const QStringData* DataOf(const QString& text) { return const_cast<QString&>(text).data_ptr(); }

// Makes input read the variable of that name when the table has one (false when not).
bool Substitute(const Name& name, const QHash<QString, QVariant>& variables, Input& input);
// Records in input what the evaluation needs of the value read for the operand as a number.
void ReadValue(const Name& name, const QVariant& value, Input& input);

// Evaluates a program, finding each variable when its operand is reached; `dotted` holds what the
// dotted operands read, in their order, read before the evaluation.
bool Evaluate(const Program& program, const QHash<QString, QVariant>& variables, const Input* dotted,
              QVariant& result, XInfo& info);

// Converts an expression into its program.
void Compile(const QString& expression, Program& program);

// The program of an expression as this thread last converted it, converting it when it is new.
// The reference stays valid until the thread's next call of ReleaseProgram at depth 0.
class ProgramCache
{
public:
    // The cache of the calling thread.
    static ProgramCache& OfThread();
    // The program of the expression; `owned` receives one that could not be kept (the cache full
    // while an evaluation on this thread is still running).
    const Program& Acquire(const QString& expression, std::optional<Program>& owned);
    void Release() { --depth_; }

    static constexpr int LIMIT = 1024;  // programs kept
    static constexpr int LONGEST = 256; // characters of a text that is kept

private:
    // The programs last acquired by the text object a caller keeps and passes again: found by
    // the text's data, which cannot change while this slot shares it, without hashing the text.
    struct Recent
    {
        QString text;
        const Program* program = nullptr;
    };
    // As many as programs are kept, so that the formulas of a window type, passed again and again,
    // find their slots; the data address is spread over the slots by a multiplicative hash.
    static constexpr int RECENT_BITS = 10;
    static constexpr int RECENT = 1 << RECENT_BITS;
    Recent& RecentOf(const QString& expression)
    {
        const quint64 address = quint64(quintptr(expression.constData()));
        return recent_[(address * Q_UINT64_C(0x9E3779B97F4A7C15)) >> (64 - RECENT_BITS)];
    }
    void Remember(Recent& slot, const QString& expression, const Program& program);

    QHash<QString, Program> programs_;
    Recent recent_[RECENT];
    // Hashes of texts evaluated once, by their low bits.
    static constexpr uint SEEN = 4096;
    uint seen_[SEEN] = {};
    int depth_ = 0;
};

} // namespace qav::core::inverse_polish

Q_DECLARE_TYPEINFO(qav::core::inverse_polish::Input, Q_PRIMITIVE_TYPE);
