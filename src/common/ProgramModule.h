#pragma once

#include <QString>
#include <initializer_list>

// A module of the program (a shared library loaded at its first use, so that
// what it links costs nothing before): looked for in `firstFolder` when one
// is set, then beside the code that loads it, then in ../lib/clockmark
// beside that, as installed. Loaded once and kept for the life of the
// process: Qt keeps references into a module once it has made something.
struct ProgramModule
{
    void* handle = nullptr;
    // Why no module could be loaded; empty when one was.
    QString error;

    // The symbol's address; nullptr when the module is not loaded.
    void* Symbol(const char* name) const;
};

// The first copy of `fileName` that loads and exports every one of `symbols`.
// `context` is the translation context of the "not found" message.
ProgramModule LoadProgramModule(const char* fileName, const QString& firstFolder,
                                std::initializer_list<const char*> symbols, const char* context);
