// Fields of the process-wide state holders, declared once. A holder names its fields in one list
// macro of entries FIELD(type, name, default) and expands it with HOLDER_FIELDS inside its struct;
// that gives the members with their defaults, kFieldCount, and ForEachField, which calls
// visit("name", field) for each field in list order (the state dump walks the holders this way).
//
//     #define EXAMPLE_FIELDS(FIELD) FIELD(int, level, 1) FIELD(PriceTable, prices, {0, 1000})
//     struct ExampleHolder { HOLDER_FIELDS(EXAMPLE_FIELDS) };
//
// The default takes the rest of the entry, so it may contain commas; a type with a comma needs an
// alias (using PriceTable = std::array<int, 2>).
#pragma once

#define HOLDER_FIELD_MEMBER(type, name, ...) type name = __VA_ARGS__;
#define HOLDER_FIELD_VISIT(type, name, ...) visit(#name, name);
#define HOLDER_FIELD_COUNT(type, name, ...) +1

#define HOLDER_FIELDS(LIST)                                        \
    LIST(HOLDER_FIELD_MEMBER)                                      \
    static constexpr int kFieldCount = 0 LIST(HOLDER_FIELD_COUNT); \
    template <class Visitor>                                       \
    void ForEachField(Visitor&& visit) {                           \
        LIST(HOLDER_FIELD_VISIT)                                   \
    }                                                              \
    template <class Visitor>                                       \
    void ForEachField(Visitor&& visit) const {                     \
        LIST(HOLDER_FIELD_VISIT)                                   \
    }
