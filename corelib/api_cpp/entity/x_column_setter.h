// The one definition of a column setter that entity sources use for their plain columns.
#pragma once

// Defines `Class& Class::Setter(Type value)`, which writes the column through SetColumnValue (so the
// change is recorded for undo and state) and returns the entity for chained calls.
#define X_COLUMN_SETTER(Class, Setter, Type, field, column)                                                     \
    Class& Class::Setter(Type value)                                                                            \
    {                                                                                                           \
        SetColumnValue(field, column, value);                                                                   \
        return *this;                                                                                           \
    }

// Defines `void Class::Setter(Type* value)` for a linked record the entity owns: a different record
// replaces (and frees) the one held, and the link's id column follows it (the null marker for none).
// Passing the record already held changes nothing.
#define X_OWNED_LINK_SETTER(Class, Setter, Type, field, IdSetter)                                                \
    void Class::Setter(Type* value)                                                                             \
    {                                                                                                           \
        if (value == field)                                                                                     \
            return;                                                                                             \
        delete field;                                                                                           \
        field = value;                                                                                          \
        IdSetter(value ? value->GetId() : qav::core::NULL_STRING);                                              \
    }
