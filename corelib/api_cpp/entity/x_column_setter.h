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
