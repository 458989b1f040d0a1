// Shared by the conversion and the evaluation of formulas: the language's tables and token kinds.
#pragma once
#include "api_cpp/other/x_info.h"
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVector>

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

// Runs the elements on a value stack (the evaluation of BeginCalculateInversePolish).
bool Evaluate(const QVector<Element>& elements, QVariant& result, XInfo& info);

} // namespace qav::core::inverse_polish
