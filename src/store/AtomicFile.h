#pragma once

#include <QString>
#include <functional>
#include <string_view>

// Replaces a file so that a crash, a kill or a power cut at any instant leaves
// either the old or the new content on disk, never a mix or an empty file:
// the bytes go to a temporary file beside the target, are flushed to disk,
// renamed over the target, and the folder entry is flushed as well.
class AtomicFile
{
public:
    enum class Step
    {
        Open,
        Write,
        Flush,
        Close,
        Rename,
        FolderFlush
    };

    // Called before each step; a non-zero errno value makes that step fail as
    // the system would have failed it (a failing Write writes half the bytes
    // first, as a full disk does). Lets tests walk every way a save can fail.
    using FaultHook = std::function<int(Step)>;
    static void SetFaultHook(FaultHook hook);

    // The temporary files are named "<target>.tmp-<pid>-<n>"; a kill can
    // leave one behind, which RemoveStaleTemporaries of a later run deletes.
    static bool Write(const QString& path, std::string_view bytes, QString* error = nullptr);

    // Deletes temporaries of the target left by processes that no longer run.
    static void RemoveStaleTemporaries(const QString& path);

    static const char* StepName(Step step);
};
