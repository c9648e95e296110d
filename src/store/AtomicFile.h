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
        FolderFlush,
        // An append to a file of lines (the change history), which is not
        // replaced whole: a failing one writes half its bytes first.
        Append
    };

    // Called before each step (before every Append for Write); a non-zero
    // errno value makes that step fail as the system would have failed it (a
    // failing Write writes half the bytes first, as a full disk does). Lets
    // tests walk every way a save can fail, or stop a save at any step.
    using FaultHook = std::function<int(Step)>;
    static void SetFaultHook(FaultHook hook);
    // What the hook says of `step`, for the store's other writers.
    static int InjectedFault(Step step);

    // What a symbolic link at the path means. The data file may be kept
    // elsewhere through a link of the user's; the program's own helper files
    // in a shared folder are never written through one, since a sync engine
    // carries links over from other machines.
    enum class Links
    {
        Follow,
        Refuse
    };

    explicit AtomicFile(const QString& path, Links links = Links::Follow);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Each returns false once any step has failed; ErrorString says which
    // and why, and the temporary file is gone by then. Open refuses, before
    // anything is written, a target that is not a regular file (a FIFO, a
    // device, a folder), a link to nothing, and a file without write
    // permission (whoever runs the program: root included).
    bool Open();
    bool Append(const char* data, std::size_t size);
    // True once the new content is in the target's place. A failure to flush
    // the folder after that leaves the content there but perhaps not yet
    // durable: Commit still returns true, and NotDurable says why.
    bool Commit();
    const QString& ErrorString() const { return m_error; }
    const QString& NotDurable() const { return m_notDurable; }

    // Open, one Append and Commit. `notDurable` gets NotDurable() when given.
    static bool Write(const QString& path, std::string_view bytes, QString* error = nullptr,
                      Links links = Links::Follow, QString* notDurable = nullptr);

    // The temporary files are named "~<target>.<pid>-<n>.tmp", which sync
    // engines are told to (or by themselves) leave alone; a kill can
    // leave one behind, which this deletes in a later run: every temporary
    // of the target whose process no longer runs.
    static void RemoveStaleTemporaries(const QString& path);

    static const char* StepName(Step step);

private:
    bool Fail(Step step, int code);
    bool Refuse(const QString& reason);

    // What the target is, found before anything is written.
    mode_t m_mode = 0;
    uid_t m_owner = 0;
    gid_t m_group = 0;
    bool m_exists = false;
    QString m_refusal;
    QByteArray m_target;
    QByteArray m_temporary;
    int m_fd = -1;
    bool m_failed = false;
    bool m_wrote = false;
    QString m_error;
    QString m_notDurable;
};
