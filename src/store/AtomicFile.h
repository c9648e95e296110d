#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <string_view>
#include <sys/types.h>

// Replaces a file so that a crash, a kill or a power cut at any instant leaves
// either the old or the new content on disk, never a mix or an empty file:
// the bytes go to a temporary file beside the target, are flushed to disk,
// renamed over the target, and the folder entry is flushed as well.
//
// The bytes may come in pieces (Open, Append as often as needed, Commit), so
// that a document is written out as it is serialised, without a copy of the
// whole in memory. A replacement not committed is discarded with its
// temporary file.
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

    // Called before each step (before every Append for Write); a non-zero
    // errno value makes that step fail as the system would have failed it (a
    // failing Write writes half the bytes first, as a full disk does). Lets
    // tests walk every way a save can fail, or stop a save at any step.
    using FaultHook = std::function<int(Step)>;
    static void SetFaultHook(FaultHook hook);

    explicit AtomicFile(const QString& path);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Each returns false once any step has failed; ErrorString says which
    // and why, and the temporary file is gone by then.
    bool Open();
    bool Append(const char* data, std::size_t size);
    bool Commit();
    const QString& ErrorString() const { return m_error; }

    // Open, one Append and Commit.
    static bool Write(const QString& path, std::string_view bytes, QString* error = nullptr);

    // The temporary files are named "~<target>.<pid>-<n>.tmp", which sync
    // engines are told to (or by themselves) leave alone; a kill can
    // leave one behind, which this deletes in a later run: every temporary
    // of the target whose process no longer runs.
    static void RemoveStaleTemporaries(const QString& path);

    static const char* StepName(Step step);

private:
    bool Fail(Step step, int code);

    QByteArray m_target;
    QByteArray m_temporary;
    mode_t m_mode = 0;
    int m_fd = -1;
    bool m_failed = false;
    bool m_wrote = false;
    QString m_error;
};
